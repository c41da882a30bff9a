// Joins the documents and the LISP functions to the module loader: drawing-load and -unload
// messages reach every loaded module, and a LISP call reaches the module that defined it.
#include "docapi.h"
#include "ed/lisp.h"
#include "rx/module_loader.h"

namespace trlvhost {
namespace {

void sendDrawingMessage(AcRx::AppMsgCode message, AcApDocument* /*doc*/) {
  // Every module gets the message; one that fails it has said why in the transcript.
  deliverAppMessage(message, nullptr);
}

void invokeDefiningModule(const void* module) {
  deliverAppMessage(AcRx::kInvkSubrMsg, const_cast<void*>(module));
}

const bool kModulesLinked = [] {
  setDrawingMessageHook(&sendDrawingMessage);
  setLispModuleLink({[] { return static_cast<const void*>(activeModule()); },
                     &invokeDefiningModule});
  return true;
}();

}  // namespace
}  // namespace trlvhost
