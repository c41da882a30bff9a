// What the 3D wall settings dialog does around its work on the drawing: the current
// document locked for writing while entities are read or written, and around a button's
// action also the focus given to the main window and a redraw queued on the document.
#pragma once

#include "docapi.h"
#include "uiapi.h"

namespace trlv {

class DocumentLock {
 public:
  DocumentLock() : m_document(acDocManager->curDocument()) {
    if (m_document != nullptr && acDocManager->lockDocument(m_document) != Acad::eOk) m_document = nullptr;
  }
  ~DocumentLock() {
    if (m_document != nullptr) acDocManager->unlockDocument(m_document);
  }
  DocumentLock(const DocumentLock&) = delete;
  DocumentLock& operator=(const DocumentLock&) = delete;
  AcApDocument* document() const { return m_document; }

 private:
  AcApDocument* m_document;
};

// The picks of an action read the command line, which has the focus then.
struct MainWindowFocus {
  MainWindowFocus() { acedGetAcadFrame()->SetFocus(); }
};

// The focus is given first, then the document locked.
class DrawingAction : MainWindowFocus {
 public:
  DrawingAction() = default;
  ~DrawingAction() {
    if (m_lock.document() != nullptr) {
      acDocManager->sendStringToExecute(m_lock.document(), "_REDRAW\n", false, true, false);
    }
  }
  DrawingAction(const DrawingAction&) = delete;
  DrawingAction& operator=(const DrawingAction&) = delete;

 private:
  DocumentLock m_lock;
};

}  // namespace trlv
