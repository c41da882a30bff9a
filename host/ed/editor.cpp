// The editor's state.
#include "ed/editor.h"

#include <algorithm>

#include "ads/pending_input.h"
#include "ed/editor_fault.h"

namespace trlvhost {
namespace {
// A command that asks this many times after its input ended would never stop.
constexpr int kMaxPromptsWithoutInput = 1000;
}  // namespace

void Editor::popFeed(InputFeed* feed) {
  auto it = std::find(m_feeds.begin(), m_feeds.end(), feed);
  // Looks for the feed instead of dropping the top one, so a FeedScope that outlives reset() finds
  // nothing to remove and does no harm.
  if (it != m_feeds.end()) m_feeds.erase(it);
  if (m_lastRead.feed == feed) m_lastRead = LastRead{nullptr, false};
}

InputFeed* Editor::feedBelow(const InputFeed* feed) const {
  auto it = std::find(m_feeds.begin(), m_feeds.end(), feed);
  // The bottom feed and a feed that is not on the stack both give null.
  if (it == m_feeds.end() || it == m_feeds.begin()) return nullptr;
  return *(it - 1);
}

void Editor::setInitGet(int flags, const char* keywordList) {
  m_initGet.flags = flags;
  m_initGet.keywordText = keywordList == nullptr ? "" : keywordList;
  m_initGet.keywords = KeywordList(m_initGet.keywordText);
}

InitGetState Editor::takeInitGet() {
  InitGetState state = std::move(m_initGet);
  // Moving alone would not clear the state: flags is a plain int, keeps its value when moved from,
  // and would govern the next prompt as well.
  m_initGet = InitGetState();
  return state;
}

void Editor::noteCancel() {
  if (!m_commands.empty()) m_commands.back().cancelled = true;
}

void Editor::noteInputEnded() {
  // The first report stands until clearInputEnded(); later ones do not replace the name.
  if (!m_commands.empty() && !m_inputEndedIn) m_inputEndedIn = m_commands.front().globalName;
}

bool Editor::inTransparentCommand() const {
  return std::any_of(m_commands.begin(), m_commands.end(),
                     [](const RunningCommand& c) { return c.transparent; });
}

void Editor::closeOpenCommandDeeperThan(std::size_t depth) {
  // An open command kept at depth 2 is closed for a depth of 1 and left open for a depth of 2.
  if (m_openCommand.command != nullptr && m_openCommand.depth > depth) closeOpenCommand();
}

bool Editor::takeBreak() {
  const bool pressed = m_breakPressed;
  m_breakPressed = false;
  return pressed;
}

void Editor::notePromptWithoutInput(std::string_view prompt) {
  // 999 prompts in a row pass and the 1000th raises the fault; noteInput() starts the count again.
  if (++m_promptsWithoutInput < kMaxPromptsWithoutInput) return;
  editorFault("a command keeps asking after its input ended, at the prompt \"" +
              std::string(prompt) + "\"");
}

void Editor::setLastInput(std::string text) {
  takePendingInputAnswer();
  m_lastInput = std::move(text);
}

// The dialog line handler is deliberately not cleared: it is installed once by a static
// initializer, and nothing would install it again.
void Editor::reset() {
  m_feeds.clear();
  m_lastRead = LastRead();
  m_openCommand = OpenCommand();
  m_initGet = InitGetState();
  m_lastInput.reset();
  m_commands.clear();
  m_inputEndedIn.reset();
  m_failedSteps.clear();
  m_breakPressed = false;
  m_promptsWithoutInput = 0;
}

Editor& editor() {
  static Editor instance;
  return instance;
}

std::optional<std::string> takeInputLineStartingWith(std::string_view marker) {
  InputFeed* feed = editor().topFeed();
  // Only the top feed is asked, so a marked line waiting in a feed below it is not taken.
  return feed == nullptr ? std::nullopt : feed->takeLineStartingWith(marker);
}

void setPendingInput(std::string text) { editor().setLastInput(std::move(text)); }

}  // namespace trlvhost
