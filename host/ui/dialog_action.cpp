// The '>' line grammar of the dialog driver.
#include "ui/dialog_action.h"

#include <charconv>

#include "platform/host_text.h"

namespace trlvhost {

namespace {

// Turns a '>' line into a DialogAction and an action back into a line. A line is read from left to
// right: an optional dialog id or box name, the verb, a control id where the verb needs one, then
// an argument whose form depends on the verb. Each step takes its word off the front of a shared
// view, so the order of the steps is the grammar. The verb table serves both directions. A line
// that does not fit ends with a reason in *why and no action.
struct VerbRow {
  const char* word;
  DialogVerb verb;
  bool needsControl;
};

// parseDialogLine looks verbs up by word and describeAction by value, so a new verb needs a row
// here for both. The flag decides whether a control id must follow the verb.
const VerbRow verbRows[] = {
    {"set", DialogVerb::Set, true},        {"select", DialogVerb::Select, true},
    {"check", DialogVerb::Check, true},    {"uncheck", DialogVerb::Uncheck, true},
    {"click", DialogVerb::Click, true},    {"dblclick", DialogVerb::DblClick, true},
    {"key", DialogVerb::Key, true},        {"scroll", DialogVerb::Scroll, true},
    {"label", DialogVerb::Label, true},
    {"page", DialogVerb::Page, false},     {"ok", DialogVerb::Ok, false},
    {"cancel", DialogVerb::Cancel, false}, {"yes", DialogVerb::Yes, false},
    {"no", DialogVerb::No, false},         {"close", DialogVerb::Close, false},
};

const char* const boxNames[] = {"msgbox", "file", "color", "aci"};

// The whole word must be a number: "12a" is refused, although its start would parse. Negative
// numbers pass, so callers that need an index check the sign themselves.
std::optional<int> toInt(std::string_view word) {
  int value = 0;
  auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
  if (ec != std::errc() || end != word.data() + word.size() || word.empty()) return std::nullopt;
  return value;
}

// Cuts the next word off the front of `rest`. From " set 1078 300" it returns "set" and leaves "
// 1078 300"; the blank left in front is skipped by the next call. An empty word means the line is
// used up.
std::string_view nextWord(std::string_view& rest) {
  while (!rest.empty() && (rest.front() == ' ' || rest.front() == '\t')) rest.remove_prefix(1);
  std::size_t end = rest.find_first_of(" \t");
  std::string_view word = rest.substr(0, end);
  rest = end == std::string_view::npos ? std::string_view() : rest.substr(end);
  return word;
}

// Blanks at the start, and blanks or a line end's '\r' at the end.
std::string_view trimmed(std::string_view text) { return trimEnd(trimStart(text, " \t"), " \t\r"); }

// The argument of select and page: integers (indexes) or one text, quoted or not.
bool readChoice(std::string_view rest, DialogAction& action, std::string* why) {
  rest = trimmed(rest);
  if (rest.empty()) {
    *why = "expected an index or a text";
    return false;
  }
  if (rest.front() == '"') {
    // A single '"' is both the first and the last character, so the length is tested too before
    // the two quotes are cut off.
    if (rest.size() < 2 || rest.back() != '"') {
      *why = "unclosed quote";
      return false;
    }
    action.text = std::string(rest.substr(1, rest.size() - 2));
    action.byText = true;
    return true;
  }
  std::string_view scan = rest;
  std::vector<int> indexes;
  for (std::string_view word = nextWord(scan); !word.empty(); word = nextWord(scan)) {
    auto index = toInt(word);
    // One word that is no index turns the whole argument into a text: "2 Main" means the text "2
    // Main", not index 2. "-1" is taken as a text too. Numbers read so far sit in a local list and
    // are dropped.
    if (!index || *index < 0) {
      action.text = std::string(rest);
      action.byText = true;
      return true;
    }
    indexes.push_back(*index);
  }
  action.indexes = indexes;
  return true;
}

}  // namespace

std::optional<DialogAction> parseDialogLine(std::string_view line, std::string* why) {
  DialogAction action;
  action.line = std::string(trimmed(line));
  std::string_view rest = trimmed(line);
  if (rest.empty() || rest.front() != '>') {
    *why = "a dialog line starts with '>'";
    return std::nullopt;
  }
  // Only the '>' is removed. nextWord skips blanks, so ">ok" and "> ok" read the same.
  rest.remove_prefix(1);
  std::string_view word = nextWord(rest);
  // A number in front of the verb is the expected dialog's id. In "> 12 set 1078 300" the dialog
  // is 12, the control 1078 and the text "300".
  if (auto id = toInt(word)) {
    action.dialogId = *id;
    word = nextWord(rest);
  } else {
    for (const char* name : boxNames) {
      if (word == name) {
        action.dialogName = name;
        word = nextWord(rest);
      }
    }
  }
  const VerbRow* verb = nullptr;
  for (const VerbRow& row : verbRows) {
    if (word == row.word) verb = &row;
  }
  if (verb == nullptr) {
    *why = word.empty() ? "no action after '>'" : "unknown action " + std::string(word);
    return std::nullopt;
  }
  action.verb = verb->verb;
  if (verb->needsControl) {
    std::string_view idWord = nextWord(rest);
    auto id = toInt(idWord);
    if (!id) {
      *why = "expected a control id after " + std::string(verb->word);
      return std::nullopt;
    }
    action.control = *id;
    action.hasControl = true;
  }
  std::string_view argument = trimmed(rest);
  switch (action.verb) {
    case DialogVerb::Set:
    case DialogVerb::Key:
    case DialogVerb::Scroll:
      // "set" may come without a value, which gives an empty text; "key" and "scroll" may not.
      if (action.verb != DialogVerb::Set && argument.empty()) {
        *why = std::string(verb->word) + " needs a value";
        return std::nullopt;
      }
      action.text = std::string(argument);
      // Only "set" loses its quotes here. They allow a text with blanks at its ends, which
      // trimming would otherwise remove; for "key" and "scroll" quotes stay part of the text.
      if (action.verb == DialogVerb::Set && action.text.size() >= 2 && action.text.front() == '"' &&
          action.text.back() == '"') {
        action.text = action.text.substr(1, action.text.size() - 2);
      }
      return action;
    case DialogVerb::Label:
      // Without a text the edit is cancelled; "" types an empty label.
      action.byText = !argument.empty();
      action.text = std::string(argument);
      if (action.text.size() >= 2 && action.text.front() == '"' && action.text.back() == '"') {
        action.text = action.text.substr(1, action.text.size() - 2);
      }
      return action;
    case DialogVerb::Select:
    case DialogVerb::Page:
      if (!readChoice(argument, action, why)) return std::nullopt;
      return action;
    case DialogVerb::DblClick:
      // The row double-clicked is named as select names it; without one, the control itself.
      if (!argument.empty() && !readChoice(argument, action, why)) return std::nullopt;
      return action;
    case DialogVerb::Check:
    case DialogVerb::Uncheck:
    case DialogVerb::Click:
      // The item index is optional: "> check 1010" leaves the list empty, while "> check 1010 2"
      // stores 2.
      if (!argument.empty()) {
        auto item = toInt(argument);
        if (!item || *item < 0) {
          *why = "expected an item index after the control id";
          return std::nullopt;
        }
        action.indexes.push_back(*item);
      }
      return action;
    // The verbs left here, ok, cancel, yes, no and close, stand alone. Text behind them is
    // refused, not ignored.
    default:
      if (!argument.empty()) {
        *why = std::string(verb->word) + " takes nothing more";
        return std::nullopt;
      }
      return action;
  }
}

// A parsed action gives back its line as written. One built in code is put together in the order
// the parser reads: dialog, verb, control, argument. A select on control 5 with indexes 1 and 2
// becomes "> select 5 1 2".
std::string describeAction(const DialogAction& action) {
  if (!action.line.empty()) return action.line;
  std::string out = ">";
  if (action.dialogId) out += " " + std::to_string(*action.dialogId);
  if (!action.dialogName.empty()) out += " " + action.dialogName;
  for (const VerbRow& row : verbRows) {
    if (row.verb == action.verb) out += std::string(" ") + row.word;
  }
  if (action.hasControl) out += " " + std::to_string(action.control);
  // A text choice is quoted so that it reads back as a text; without quotes "12" would be taken
  // for an index.
  if (action.byText) {
    out += " \"" + action.text + "\"";
  } else if (!action.text.empty()) {
    out += " " + action.text;
  }
  for (int index : action.indexes) out += " " + std::to_string(index);
  return out;
}

}  // namespace trlvhost
