// What the module asks of the document manager between its own steps: the resource-handle
// stack that modeless dialogs are created under, and the command strings queued on a
// document that run when the current action ends.
#include <string>
#include <vector>

#include "docapi.h"
#include "ed/command_dispatch.h"
#include "ed/editor.h"
#include "ed/input_feed.h"
#include "transcript.h"

namespace trlvhost {
namespace {

std::vector<HINSTANCE>& resourceStack() {
  static std::vector<HINSTANCE> stack;
  return stack;
}

// A queued string's lines, read like typed ones; without echo nothing reaches the transcript.
class QueuedFeed : public ScriptFeed {
 public:
  QueuedFeed(std::string_view text, bool echo) : ScriptFeed(text), m_echo(echo) {}
  bool echoes() const override { return m_echo; }
  bool isUserInput() const override { return false; }

 private:
  bool m_echo;
};

}  // namespace

void runQueuedStrings() {
  AcApDocument* doc = acDocManager->curDocument();
  while (doc != nullptr && !doc->queuedStrings().empty()) {
    const AcApDocument::QueuedString queued = doc->queuedStrings().front();
    doc->queuedStrings().pop_front();
    QueuedFeed feed(queued.text, queued.echo);
    FeedScope scope(feed);
    while (runCommandPrompt()) {
    }
    doc = acDocManager->curDocument();
  }
}

}  // namespace trlvhost

void AcApDocManager::pushResourceHandle(HINSTANCE resources) {
  trlvhost::resourceStack().push_back(AfxGetResourceHandle());
  AfxSetResourceHandle(resources);
}

void AcApDocManager::popResourceHandle() {
  std::vector<HINSTANCE>& stack = trlvhost::resourceStack();
  if (stack.empty()) {
    trlvhost::transcript().write(
        "\n*** popResourceHandle: no resource handle was pushed\n");
    return;
  }
  AfxSetResourceHandle(stack.back());
  stack.pop_back();
}
