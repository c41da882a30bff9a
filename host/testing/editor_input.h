// Answers for the editor queued from C++, and the editor brought back to a fresh state.
//
//   trlvtest::EditorInput input;          // a fresh editor reading from this queue
//   input << "LINE" << "0,0" << "10,0" << "";
//   trlvtest::runCommands();              // "Command:" until the queue is empty
//
// A prompt that finds the queue empty fails the test with the prompt it was waiting on, and
// gets a cancel: a test never hangs on missing input.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "ed/editor.h"
#include "ed/input_feed.h"
#include "ed/script_runner.h"

namespace trlvtest {

class EditorInput {
 public:
  // Resets the editor (feeds, initget, running commands, system variables, LISP functions,
  // module command groups, graphics log, transcript) and installs this queue as its input.
  EditorInput();
  ~EditorInput();
  EditorInput(const EditorInput&) = delete;
  EditorInput& operator=(const EditorInput&) = delete;

  // One answer, as one line of an input script.
  EditorInput& operator<<(std::string line);
  // Several lines of script text.
  EditorInput& script(std::string_view text);
  bool empty() const { return m_feed.empty(); }
  // The prompts that found the queue empty.
  int dryPrompts() const { return m_dry; }
  // When set, an empty queue is expected: no test failure (tests of the run-out path).
  void expectToRunDry(bool expected = true) { m_expectDry = expected; }

 private:
  trlvhost::ScriptFeed m_feed;
  std::optional<trlvhost::FeedScope> m_scope;  // installed after the editor was reset
  int m_dry = 0;
  bool m_expectDry = false;
};

// Runs the Command: prompt until the queue is empty.
trlvhost::ScriptOutcome runCommands();

// The transcript since the editor was reset.
const std::string& transcriptText();

}  // namespace trlvtest
