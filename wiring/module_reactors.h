// The module's reactors: the document-manager reactor that sets each drawing up as it becomes
// current, the database reactor shared by every open drawing, and the editor reactor.
//
// The notifications that repair what depends on an edited entity (object modified and erased,
// command will start and ended) go to the object engine, those on system variables to the
// display modes; the pick-first one, for the 3D wall settings dialog, does nothing until that
// dialog is built.
#pragma once

#include "dbapi.h"
#include "docapi.h"

namespace trlv {

class TRLVDocReactor : public AcApDocManagerReactor {
 public:
  void documentCreated(AcApDocument* doc) override;
  void documentBecameCurrent(AcApDocument* doc) override;
};

class trlvPrmtReactorDB : public AcDbDatabaseReactor {
 public:
  void objectModified(const AcDbDatabase* db, const AcDbObject* obj) override;
  void objectErased(const AcDbDatabase* db, const AcDbObject* obj, bool erased) override;
};

class trlvPrmtReactorED : public AcEditorReactor {
 public:
  void commandWillStart(const char* cmdStr) override;
  void commandEnded(const char* cmdStr) override;
  void sysVarChanged(const char* varName, bool success) override;
  void sysVarWillChange(const char* varName) override;
  void pickfirstModified() override;
};

// The reactors of the loaded module; null while they do not exist.
TRLVDocReactor* docReactor();
trlvPrmtReactorED* editorReactor();
// The one database reactor, shared by all drawings.
trlvPrmtReactorDB& databaseReactor();

// [main thread] Adds the database reactor to the database unless it holds it already.
void attachDatabaseReactor(AcDbDatabase* db);

// [main thread] Creates the document reactor and adds it to the document manager; then the
// database reactor joins every open drawing and the current document, when there is one, is
// set up as if it had just become current.
void createReactors();
// [main thread] Removes and deletes the document and editor reactors and takes the database
// reactor off every open drawing.
void deleteReactors();

}  // namespace trlv
