// Joins the documents to the module loader: every loaded module hears a drawing load and
// unload, as the platform sends kLoadDwgMsg and kUnloadDwgMsg, and a module loaded while
// drawings are open hears the load of each of them, each made current for it in turn.
#include <memory>
#include <vector>

#include "docapi.h"
#include "rx/module_loader.h"

namespace trlvhost {
namespace {

void sendDrawingMessage(AcRx::AppMsgCode message, AcApDocument* /*doc*/) {
  // A module that fails the message has said why in the transcript.
  deliverAppMessage(message, nullptr);
}

void loadOpenDrawings(AppId appId) {
  AcApDocManager* manager = acDocManagerPtr();
  AcApDocument* current = manager->curDocument();
  std::unique_ptr<AcApDocumentIterator> it(manager->newAcApDocumentIterator());
  std::vector<AcApDocument*> open;
  for (; !it->done(); it->step()) open.push_back(it->document());
  for (AcApDocument* doc : open) {
    manager->setCurDocument(doc);
    deliverAppMessage(AcRx::kLoadDwgMsg, appId);
  }
  if (current != nullptr) manager->setCurDocument(current);
}

const bool kDocumentsLinked = [] {
  setDrawingMessageHook(&sendDrawingMessage);
  setModuleLoadedHook(&loadOpenDrawings);
  return true;
}();

}  // namespace
}  // namespace trlvhost
