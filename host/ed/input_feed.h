// Where answers come from: the input script (or the answers a test queued), and the arguments
// of acedCommand. The editor keeps a stack of feeds; prompts read from the top one.
#pragma once

#include "io/c_locale_number.h"

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "ed/answer.h"

namespace trlvhost {

class InputFeed {
 public:
  virtual ~InputFeed() = default;
  // The next answer for the prompt (shown for the message of a feed that runs dry).
  virtual Answer next(std::string_view prompt) = 0;
  // Puts back the rest of a line after the word a prompt took.
  virtual void pushFront(std::string line) = 0;
  // The next line when it starts with the marker, taken from the feed; nothing otherwise.
  virtual std::optional<std::string> takeLineStartingWith(std::string_view marker) = 0;
  // Whether the prompt and the answer of the next read go to the transcript.
  virtual bool echoes() const { return true; }
  // True for the user's own input (the script), where invalid answers are asked again.
  virtual bool isUserInput() const { return true; }
  // True when no answer is left.
  virtual bool exhausted() const = 0;
  // An answer of this feed was refused: code arguments stop here.
  virtual void refuse() {}
};

// Lines of an input script: one answer a line. Lines whose first non-blank character is ';'
// are comments and skipped; "" is Enter, "*cancel*" cancel, "*break*" the break key (any
// case). Other lines are Text with the surrounding blanks removed. A UTF-8 byte-order mark at
// the start of a script's text is dropped.
class ScriptFeed : public InputFeed {
 public:
  ScriptFeed() = default;
  explicit ScriptFeed(std::string_view scriptText);
  void appendLine(std::string line) { m_lines.push_back(std::move(line)); }
  void appendText(std::string_view scriptText);
  // Called with the prompt when an answer is asked of an empty feed.
  void setOnDry(std::function<void(std::string_view prompt)> onDry) { m_onDry = std::move(onDry); }
  bool empty() const;
  bool exhausted() const override { return empty(); }
  // The lines not read yet, comments included.
  const std::deque<std::string>& pending() const { return m_lines; }

  Answer next(std::string_view prompt) override;
  void pushFront(std::string line) override { m_lines.push_front(std::move(line)); }
  std::optional<std::string> takeLineStartingWith(std::string_view marker) override;

 private:
  void skipComments();
  std::deque<std::string> m_lines;
  std::function<void(std::string_view)> m_onDry;
};

// How a script line reads as an answer.
Answer classifyScriptLine(std::string_view line);
bool isCommentLine(std::string_view line);

}  // namespace trlvhost
