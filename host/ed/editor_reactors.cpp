// The host editor object (system registry entry "AcEditor"), its reactors and the helpers
// that fire the editor notifications. The command names also feed CMDNAMES.
#include <string>
#include <vector>

#include "docapi.h"
#include "ed/reactor_list.h"
#include "platform/host_text.h"
#include "rx/host_class.h"

TRLV_HOST_CLASS(AcEditorReactor, AcRxObject, "", nullptr)
TRLV_HOST_CLASS(AcEditor, AcRxObject, "", nullptr)

namespace trlvhost {
namespace {

ReactorList<AcEditorReactor>& editorReactors() {
  static ReactorList<AcEditorReactor> list;
  return list;
}

AcEditor& theEditor() {
  static AcEditor editor;
  return editor;
}

// The commands running now, the outermost first.
std::vector<std::string>& runningCommands() {
  static std::vector<std::string> names;
  return names;
}

std::string upperCase(const char* name) { return upperAscii(name != nullptr ? name : ""); }

void publishCommandNames() {
  std::string joined;
  for (const std::string& name : runningCommands()) {
    if (!joined.empty()) joined += "'";
    joined += name;
  }
  // CMDNAMES is always known and a text: the internal set cannot fail.
  setSysVarInternal("CMDNAMES", joined.c_str());
}

// Takes the innermost running command of that name off the list.
void commandLeft(const char* cmdName) {
  std::vector<std::string>& names = runningCommands();
  std::string name = upperCase(cmdName);
  for (auto it = names.rbegin(); it != names.rend(); ++it) {
    if (*it == name) {
      names.erase(std::next(it).base());
      break;
    }
  }
  publishCommandNames();
}

[[maybe_unused]] const bool kEditorRegistered =
    (acrxSysRegistry()->atPut("AcEditor", &theEditor()), true);

}  // namespace

void fireCommandWillStart(const char* cmdName) {
  runningCommands().push_back(upperCase(cmdName));
  publishCommandNames();
  editorReactors().notify([&](AcEditorReactor* r) { r->commandWillStart(cmdName); });
}

void fireCommandEnded(const char* cmdName) {
  editorReactors().notify([&](AcEditorReactor* r) { r->commandEnded(cmdName); });
  commandLeft(cmdName);
}

void fireCommandCancelled(const char* cmdName) {
  editorReactors().notify([&](AcEditorReactor* r) { r->commandCancelled(cmdName); });
  commandLeft(cmdName);
}

void fireSysVarWillChange(const char* varName) {
  editorReactors().notify([&](AcEditorReactor* r) { r->sysVarWillChange(varName); });
}

void fireSysVarChanged(const char* varName, bool success) {
  editorReactors().notify([&](AcEditorReactor* r) { r->sysVarChanged(varName, success); });
}

void firePickfirstModified() {
  editorReactors().notify([](AcEditorReactor* r) { r->pickfirstModified(); });
}

void resetEditorState() {
  editorReactors().clear();
  runningCommands().clear();
  publishCommandNames();
}

}  // namespace trlvhost

void AcEditor::addReactor(AcEditorReactor* reactor) { trlvhost::editorReactors().add(reactor); }
void AcEditor::removeReactor(AcEditorReactor* reactor) { trlvhost::editorReactors().remove(reactor); }
