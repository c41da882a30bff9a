// System variables, the editor object with its reactors, and the documents with their
// manager and reactors.
//
// Reactors are not owned by what they are added to; notifications are synchronous, on the
// main thread, in the order reactors were added. A reactor may remove itself (or another)
// while it is notified: removed reactors get no further notification.
#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "dbapi.h"
#include "platformapi.h"

// ---- System variables -------------------------------------------------------------------
// Names are matched without regard to case. Integer variables travel as RTSHORT, reals as
// RTREAL, texts as RTSTR, points as RTPOINT (2D) or RT3DPOINT.

// [main thread] Fills result with the variable's type and value; a text is malloc'ed and
// belongs to the caller (free it, or release the resbuf with acutRelRb). RTNORM, or RTERROR
// when there is no such variable.
int acedGetVar(const char* sym, resbuf* result);
// [main thread] Sets the variable; sysVarWillChange and sysVarChanged bracket the change.
// RTNORM; RTERROR for an unknown or read-only variable (nothing printed, nothing changed);
// RTREJ for a value of the wrong type or out of the variable's range. RTSHORT and RTLONG are
// taken for reals; RTPOINT and RT3DPOINT for points (a 2D variable keeps x and y).
int acedSetVar(const char* sym, const resbuf* val);

// ---- The editor and its reactors --------------------------------------------------------

class AcEditorReactor : public AcRxObject {
  ACRX_DECLARE_MEMBERS(AcEditorReactor);

  // Command names are the global names as the user entered them, without the underscore.
  virtual void commandWillStart(const char* /*cmdStr*/) {}
  virtual void commandEnded(const char* /*cmdStr*/) {}
  virtual void commandCancelled(const char* /*cmdStr*/) {}
  // Variable names in upper case.
  virtual void sysVarWillChange(const char* /*varName*/) {}
  virtual void sysVarChanged(const char* /*varName*/, bool /*success*/) {}
  virtual void pickfirstModified() {}
};

// The host editor, the system registry entry "AcEditor".
class AcEditor : public AcRxObject {
  ACRX_DECLARE_MEMBERS(AcEditor);

  // [main thread] Adding a reactor twice keeps one entry; removing an absent one does nothing.
  void addReactor(AcEditorReactor* reactor);
  void removeReactor(AcEditorReactor* reactor);
};
#define acedEditor AcEditor::cast(acrxSysRegistry()->at("AcEditor"))

// ---- Documents ---------------------------------------------------------------------------

namespace AcAp {
enum DocLockMode {
  kNone = 0x00,
  kAutoWrite = 0x01,
  kNotLocked = 0x02,
  kWrite = 0x04,
  kProtectedAutoWrite = 0x14,
  kRead = 0x20,
  kXWrite = 0x40,
};
}  // namespace AcAp

// One open drawing. Owned by the document manager; valid until documentToBeDestroyed.
class AcApDocument : public AcRxObject {
  ACRX_DECLARE_MEMBERS(AcApDocument);

  AcDbDatabase* database() const { return m_database.get(); }
  // The drawing's full path; a new drawing's name ("Drawing1.dwg") until it is saved.
  const char* fileName() const { return m_fileName.c_str(); }
  // The file name without its folder.
  const char* docTitle() const;
  // The innermost lock held (kNotLocked when none); the host has one execution context, so
  // every lock is "mine".
  AcAp::DocLockMode myLockMode() const;
  AcAp::DocLockMode lockMode(bool includeMyLocks = true) const;

  // Host side: made by the host's document functions only.
  AcApDocument(std::unique_ptr<AcDbDatabase> database, std::string fileName);
  ~AcApDocument() override;
  void setFileName(std::string fileName) { m_fileName = std::move(fileName); }
  std::vector<AcAp::DocLockMode>& locks() { return m_locks; }
  // Command strings sent to the document, waiting for the current action to end.
  struct QueuedString {
    std::string text;
    bool echo = true;
  };
  std::deque<QueuedString>& queuedStrings() { return m_queued; }

 private:
  std::unique_ptr<AcDbDatabase> m_database;
  std::string m_fileName;
  std::vector<AcAp::DocLockMode> m_locks;
  std::deque<QueuedString> m_queued;
};

class AcApDocumentIterator {
 public:
  virtual ~AcApDocumentIterator() = default;
  virtual bool done() const = 0;
  virtual void step() = 0;
  virtual AcApDocument* document() = 0;
};

class AcApDocManagerReactor : public AcRxObject {
  ACRX_DECLARE_MEMBERS(AcApDocManagerReactor);

  virtual void documentCreated(AcApDocument* /*doc*/) {}
  virtual void documentBecameCurrent(AcApDocument* /*doc*/) {}
  virtual void documentToBeDestroyed(AcApDocument* /*doc*/) {}
};

// The document manager: the open documents, the current one and their locks.
class AcApDocManager : public AcRxObject {
  ACRX_DECLARE_MEMBERS(AcApDocManager);

  // [main thread] Null when no document is open.
  AcApDocument* curDocument() const;
  AcApDocument* mdiActiveDocument() const { return curDocument(); }
  int documentCount() const;
  // The documents in the order they were opened; the caller deletes the iterator.
  AcApDocumentIterator* newAcApDocumentIterator();
  // Makes doc current (documentBecameCurrent when it was not). eInvalidInput for a document
  // the manager does not hold.
  Acad::ErrorStatus setCurDocument(AcApDocument* doc, AcAp::DocLockMode mode = AcAp::kNone,
                                   bool activate = false);
  // Locks nest; kXWrite is refused (eLockViolation) while any lock is held, and any lock
  // while kXWrite is. unlockDocument releases the last lock; eNotApplicable when none.
  Acad::ErrorStatus lockDocument(AcApDocument* doc, AcAp::DocLockMode mode = AcAp::kWrite,
                                 const char* globalCmdName = nullptr,
                                 const char* localCmdName = nullptr, bool prompt = true);
  Acad::ErrorStatus unlockDocument(AcApDocument* doc);
  void addReactor(AcApDocManagerReactor* reactor);
  void removeReactor(AcApDocManagerReactor* reactor);
  // [main thread] Selects the resources dialogs and strings load from (AfxSetResourceHandle),
  // remembering the handle selected before; popResourceHandle selects the last remembered one
  // again. A pop with nothing pushed is a protocol error, named in the transcript.
  void pushResourceHandle(HINSTANCE resources);
  void popResourceHandle();
  // [main thread] Queues the string on the document as if typed at its command line ("\n"
  // ends a line): it runs when the current action ends (the command running, or the action
  // of a modeless dialog), once the document is current; without echo its prompts and
  // answers stay out of the transcript. eInvalidInput for a document the manager does not
  // hold or a null string.
  Acad::ErrorStatus sendStringToExecute(AcApDocument* doc, const char* str, bool activate = true,
                                        bool wrapUpInactiveDoc = false, bool echoString = true);
};

// [main thread] The host's document manager; never null.
AcApDocManager* acDocManagerPtr();
#define acDocManager acDocManagerPtr()

namespace trlvhost {

// Documents, host side: the shell and the tests open, switch and close drawings with these.
// Opens a document for db (taken; a new default drawing when null) named fileName ("" names
// a new drawing "DrawingN.dwg"): documentCreated, then it becomes current, then the
// drawing-load message goes to the modules (see setDrawingMessageHook).
AcApDocument* openDocument(std::unique_ptr<AcDbDatabase> db = nullptr, std::string fileName = "");
// Closes doc: the drawing-unload message, documentToBeDestroyed, the database goes, and when
// doc was current the first remaining document becomes current. eInvalidInput for a
// document the manager does not hold.
Acad::ErrorStatus closeDocument(AcApDocument* doc);
// Closes every document, the current one last.
void closeAllDocuments();
// Where kLoadDwgMsg and kUnloadDwgMsg go: the module loader installs its sender. Called
// after a document opened (it is current) and before one closes.
using DrawingMessageHook = void (*)(AcRx::AppMsgCode message, AcApDocument* doc);
void setDrawingMessageHook(DrawingMessageHook hook);

// System variables, host side.
// Sets a variable, read-only or not (ERRNO, CMDNAMES, DWGNAME, VERSION ...), with the type
// and range checks of acedSetVar but no notification. Same statuses otherwise.
int setSysVarInternal(const char* name, const resbuf& value);
int setSysVarInternal(const char* name, int value);
int setSysVarInternal(const char* name, const char* value);
// Makes a variable unknown (acedGetVar answers RTERROR) or known again, as hosts of other
// releases lack some; tests use it.
void setSysVarAvailable(const char* name, bool available);
// Puts every variable back to its default (the variables of every drawing too).
void resetSysVars();
// Drops the values a drawing keeps outside its header (its document is closing).
void forgetDrawingSysVars(const void* drawingKey);

// Editor notifications, fired by the editor around commands and by the host's setters.
// fireCommandWillStart also makes the command the last of CMDNAMES ("LINE'ZOOM" while a
// transparent ZOOM runs inside LINE); ended and cancelled take it off again.
void fireCommandWillStart(const char* cmdName);
void fireCommandEnded(const char* cmdName);
void fireCommandCancelled(const char* cmdName);
void fireSysVarWillChange(const char* varName);
void fireSysVarChanged(const char* varName, bool success);
void firePickfirstModified();
// Forgets every editor reactor and running command (a fresh host for the next test).
void resetEditorState();
// Runs the strings queued on the current document (sendStringToExecute), oldest first; the
// editor calls it at "Command:" and after the action of a modeless dialog between commands.
void runQueuedStrings();

}  // namespace trlvhost
