// The editor's state: the stack of input feeds, the pending acedInitGet, the last keyword
// answer, the commands running (for CMDNAMES and cancels) and the break key.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ed/input_feed.h"
#include "ed/keywords.h"

class AcEdCommand;

namespace trlvhost {

struct InitGetState {
  int flags = 0;
  std::string keywordText;
  KeywordList keywords;
};

struct RunningCommand {
  std::string globalName;
  int flags = 0;
  bool transparent = false;  // entered with "'" inside another command
  bool cancelled = false;
};

class Editor {
 public:
  // Feeds: prompts read from the top one. The editor does not own them: a FeedScope puts one
  // on the stack for as long as it lives, so none stays on it after its owner is gone.
  InputFeed* topFeed() const { return m_feeds.empty() ? nullptr : m_feeds.back(); }
  // The feed under the given one (the user's input below acedCommand's arguments).
  InputFeed* feedBelow(const InputFeed* feed) const;
  // The bottom feed: the input script or the queue of a test.
  InputFeed* userFeed() const { return m_feeds.empty() ? nullptr : m_feeds.front(); }

  // The feed the last answer came from, and whether it was the user's: where a refused answer
  // is reported. Forgotten when that feed leaves the stack.
  void noteRead(InputFeed* feed, bool fromUser) { m_lastRead = {feed, fromUser}; }
  InputFeed* lastReadFeed() const { return m_lastRead.feed; }
  bool lastReadFromUser() const { return m_lastRead.fromUser; }

  void setInitGet(int flags, const char* keywordList);
  // The flags and keywords for this prompt; the next prompt has none unless set again.
  InitGetState takeInitGet();

  // The answer acedGetInput gives from now on; it replaces a block name left by acdbEntMake,
  // since the latest input wins.
  void setLastInput(std::string text);
  const std::optional<std::string>& lastInput() const { return m_lastInput; }

  std::vector<RunningCommand>& commands() { return m_commands; }
  // Marks the innermost running command as cancelled (a prompt answered cancel).
  void noteCancel();

  // The input ran out while a command was running: the outermost command's name.
  void noteInputEnded();
  const std::optional<std::string>& inputEndedIn() const { return m_inputEndedIn; }
  void clearInputEnded() { m_inputEndedIn.reset(); }
  bool inTransparentCommand() const;

  // A command that stays open between acedCommand calls, as the platform's dimensioning mode
  // does: the next call's arguments answer it instead of "Command:". It is kept with the depth
  // of the command stack it ran at; the command around it closes it when it ends.
  void keepOpenAcrossCalls(const AcEdCommand& command) { m_openCommand = {&command, m_commands.size()}; }
  const AcEdCommand* openAcrossCalls() const { return m_openCommand.command; }
  void closeOpenCommand() { m_openCommand = OpenCommand(); }
  // Closes the open command when it ran inside a command of the given depth or deeper.
  void closeOpenCommandDeeperThan(std::size_t depth);

  // A step of the user's input failed and said so (an unknown command, a LISP error, a
  // command that could not do its work): the run of the input fails, naming the first.
  void noteFailedStep(std::string what) { m_failedSteps.push_back(std::move(what)); }
  const std::vector<std::string>& failedSteps() const { return m_failedSteps; }

  void pressBreak() { m_breakPressed = true; }
  // True once after the break key was pressed.
  bool takeBreak();

  // Counts prompts asked after the input ended; a command that keeps asking is stopped.
  void notePromptWithoutInput(std::string_view prompt);
  void noteInput() { m_promptsWithoutInput = 0; }

  // The host's dialog driver receives lines starting with '>' that meet a prompt; false when
  // the line failed the dialog script.
  using DialogLineHandler = std::function<bool(const std::string& line)>;
  void setDialogLineHandler(DialogLineHandler handler) { m_dialogLines = std::move(handler); }
  const DialogLineHandler& dialogLineHandler() const { return m_dialogLines; }

  // Back to a fresh editor (tests): no feeds, no initget, no commands, no break.
  void reset();

 private:
  friend class FeedScope;
  struct OpenCommand {
    const AcEdCommand* command = nullptr;
    std::size_t depth = 0;
  };
  struct LastRead {
    InputFeed* feed = nullptr;
    bool fromUser = true;
  };
  void pushFeed(InputFeed* feed) { m_feeds.push_back(feed); }
  void popFeed(InputFeed* feed);

  std::vector<InputFeed*> m_feeds;
  LastRead m_lastRead;
  OpenCommand m_openCommand;
  InitGetState m_initGet;
  std::optional<std::string> m_lastInput;
  std::vector<RunningCommand> m_commands;
  std::optional<std::string> m_inputEndedIn;
  std::vector<std::string> m_failedSteps;
  bool m_breakPressed = false;
  int m_promptsWithoutInput = 0;
  DialogLineHandler m_dialogLines;
};

Editor& editor();

// The feed on top of the editor's stack while the scope lives.
class FeedScope {
 public:
  explicit FeedScope(InputFeed& feed) : m_feed(feed) { editor().pushFeed(&feed); }
  ~FeedScope() { editor().popFeed(&m_feed); }
  FeedScope(const FeedScope&) = delete;
  FeedScope& operator=(const FeedScope&) = delete;

 private:
  InputFeed& m_feed;
};

// Host-internal: the next line of the input when it starts with the marker (">" for the
// dialog driver's actions while a dialog runs), taken from the input; nothing otherwise.
std::optional<std::string> takeInputLineStartingWith(std::string_view marker);

// Host-internal: the answer the next acedGetInput gives (the name of an anonymous block made
// by acdbEntMake).
void setPendingInput(std::string text);

}  // namespace trlvhost
