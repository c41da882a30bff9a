// Joins the documents to the module loader: every loaded module hears a drawing load and
// unload, as the platform sends kLoadDwgMsg and kUnloadDwgMsg.
#include "docapi.h"
#include "rx/module_loader.h"

namespace trlvhost {
namespace {

void sendDrawingMessage(AcRx::AppMsgCode message, AcApDocument* /*doc*/) {
  // A module that fails the message has said why in the transcript.
  deliverAppMessage(message, nullptr);
}

const bool kDocumentsLinked = [] {
  setDrawingMessageHook(&sendDrawingMessage);
  return true;
}();

}  // namespace
}  // namespace trlvhost
