// System variables, the editor object with its reactors, and the documents with their
// manager and reactors.
//
// Reactors are not owned by what they are added to; notifications are synchronous, on the
// main thread, in the order reactors were added. A reactor may remove itself (or another)
// while it is notified: removed reactors get no further notification.
#pragma once

#include "adsapi.h"
#include "rxapi.h"

class AcDbDatabase;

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

namespace trlvhost {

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

}  // namespace trlvhost
