// One answer for a prompt.
#include "ed/prompt_engine.h"

#include "ed/command_dispatch.h"
#include "ed/command_line.h"
#include "ed/editor.h"
#include "ed/lisp.h"

namespace trlvhost {
namespace {

// Takes the first word of a typed line; the rest is the next answer, as a space ends an
// answer on the platform's command line.
std::string takeFirstWord(InputFeed& feed, const std::string& text) {
  const auto blank = text.find_first_of(" \t");
  if (blank == std::string::npos) return text;
  const auto rest = text.find_first_not_of(" \t", blank);
  if (rest != std::string::npos) feed.pushFront(text.substr(rest));
  return text.substr(0, blank);
}

// Prompts of a transparent command start with ">>", as the platform shows them.
void showPrompt(std::string_view prompt) {
  if (!editor().inTransparentCommand()) {
    commandLineWrite(prompt);
    return;
  }
  std::string shown(prompt);
  const std::size_t at = shown.find_first_not_of('\n');
  shown.insert(at == std::string::npos ? shown.size() : at, ">>");
  commandLineWrite(shown);
}

// False when the line failed the dialog script: the input stops being read.
bool handDialogLine(const std::string& line) {
  const auto& handler = editor().dialogLineHandler();
  if (!handler) {
    commandLineWrite("\nNo dialog is open for \"" + line + "\".\n");
    return true;
  }
  return handler(line);
}

// The answer, noted as the last read of its feed: a LISP expression or a transparent command
// read from other feeds in between, and refuseAnswer must report to this one.
Answer answered(InputFeed* feed, bool fromUser, Answer a) {
  editor().noteRead(feed, fromUser);
  return a;
}

}  // namespace

Answer readAnswer(std::string_view prompt, const ReadOptions& options) {
  for (;;) {
    InputFeed* feed = editor().topFeed();
    const bool echo = feed == nullptr || feed->echoes();
    const bool fromUser = feed == nullptr || feed->isUserInput();
    if (echo) showPrompt(prompt);
    Answer a = feed == nullptr ? Answer::of(Answer::Kind::EndOfInput) : feed->next(prompt);
    switch (a.kind) {
      case Answer::Kind::EndOfInput:
        if (echo) endCommandLine();
        if (fromUser) editor().noteInputEnded();
        editor().notePromptWithoutInput(prompt);
        editor().noteCancel();
        return answered(feed, fromUser, a);
      case Answer::Kind::Cancel:
      case Answer::Kind::Break:
        editor().noteInput();
        if (echo) echoAnswer("*Cancel*");
        editor().noteCancel();
        return answered(feed, fromUser, a);
      case Answer::Kind::Text:
        break;
      default:
        editor().noteInput();
        if (echo) echoAnswer(a.text);
        return answered(feed, fromUser, a);
    }
    editor().noteInput();
    if (!fromUser) {
      if (echo) echoAnswer(a.text);
      return answered(feed, fromUser, a);
    }
    const char first = a.text.front();
    if (first == '>') {
      echoAnswer(a.text);
      if (handDialogLine(a.text)) continue;
      editor().noteCancel();
      return answered(feed, fromUser, Answer::of(Answer::Kind::Cancel));
    }
    if (first == '(') {
      echoAnswer(a.text);
      if (!options.lispAllowed) return answered(feed, fromUser, a);
      std::optional<Answer> value = lispAnswer(a.text);
      if (value) return answered(feed, fromUser, *value);
      continue;
    }
    if (first == '\'' && options.transparentAllowed) {
      const std::string word = takeFirstWord(*feed, a.text);
      echoAnswer(word);
      runTransparentCommand(word.substr(1));
      continue;
    }
    if (!options.spacesAllowed) a.text = takeFirstWord(*feed, a.text);
    echoAnswer(a.text);
    return answered(feed, fromUser, a);
  }
}

bool refuseAnswer(std::string_view message) {
  commandLineWrite("\n");
  commandLineWrite(message);
  commandLineWrite("\n");
  if (editor().lastReadFromUser()) return true;
  if (InputFeed* feed = editor().lastReadFeed()) feed->refuse();
  editor().noteCancel();
  return false;
}

}  // namespace trlvhost
