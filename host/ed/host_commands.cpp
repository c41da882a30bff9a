// Registration of the host's own commands.
#include "ed/host_commands.h"

#include <string>

#include "ed/command_stack.h"
#include "ed/editor_fault.h"

namespace trlvhost {

// Constructing the object is what registers the command, under kHostCommandGroup. Any status other
// than eOk ends the process through editorFault, so a constructed HostCommand implies a registered
// command.
HostCommand::HostCommand(const char* globalName, const char* localName, int flags,
                         AcRxFunctionPtr function) {
  AcEdCommandStack& stack = commandStack();
  const Acad::ErrorStatus es =
      stack.addCommand(kHostCommandGroup, globalName, localName, flags, function);
  if (es != Acad::eOk) {
    editorFault(std::string("the host command ") + globalName + " cannot be registered");
  }
}

}  // namespace trlvhost
