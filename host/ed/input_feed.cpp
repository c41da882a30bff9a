// The input script as a feed of answers.
#include "ed/input_feed.h"

#include <strings.h>

namespace trlvhost {

// Splits script text into a queue of lines and hands them out one at a time as answers. A line is
// classified only when next() takes it, so a remainder returned through pushFront() is classified
// afresh. Comment lines stay queued until a read reaches them, which is why empty() scans the
// lines instead of testing the deque.
Answer Answer::ofText(std::string text) {
  Answer a;
  a.kind = Kind::Text;
  a.text = std::move(text);
  return a;
}

Answer Answer::of(Kind kind) {
  Answer a;
  a.kind = kind;
  return a;
}

bool isCommentLine(std::string_view line) {
  const std::string_view t = trimBlanks(line);
  return !t.empty() && t.front() == ';';
}

namespace {
bool equalsNoCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && strncasecmp(a.data(), b.data(), a.size()) == 0;
}
}  // namespace

Answer classifyScriptLine(std::string_view line) {
  const std::string_view t = trimBlanks(line);
  if (t.empty()) return Answer::of(Answer::Kind::Enter);
  if (equalsNoCase(t, "*cancel*")) return Answer::of(Answer::Kind::Cancel);
  if (equalsNoCase(t, "*break*")) return Answer::of(Answer::Kind::Break);
  return Answer::ofText(std::string(t));
}

// Editors that save UTF-8 may start the file with a byte-order mark: it is no input.
ScriptFeed::ScriptFeed(std::string_view scriptText) { appendText(withoutByteOrderMark(scriptText)); }

void ScriptFeed::appendText(std::string_view scriptText) {
  while (!scriptText.empty()) {
    const auto eol = scriptText.find('\n');
    std::string_view line = scriptText.substr(0, eol);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    m_lines.emplace_back(line);
    // The last piece needs no newline. The loop must stop here: npos + 1 wraps to 0, so nothing
    // would be removed and it would never end. "a\n" gives one line, while "a\n\n" gives "a" and
    // an empty line, which reads as Enter.
    if (eol == std::string_view::npos) break;
    scriptText.remove_prefix(eol + 1);
  }
}

void ScriptFeed::skipComments() {
  while (!m_lines.empty() && isCommentLine(m_lines.front())) m_lines.pop_front();
}

bool ScriptFeed::empty() const {
  for (const std::string& line : m_lines) {
    if (!isCommentLine(line)) return false;
  }
  return true;
}

Answer ScriptFeed::next(std::string_view prompt) {
  skipComments();
  if (m_lines.empty()) {
    if (m_onDry) m_onDry(prompt);
    return Answer::of(Answer::Kind::EndOfInput);
  }
  std::string line = std::move(m_lines.front());
  m_lines.pop_front();
  return classifyScriptLine(line);
}

std::optional<std::string> ScriptFeed::takeLineStartingWith(std::string_view marker) {
  skipComments();
  if (m_lines.empty()) return std::nullopt;
  const std::string_view t = trimBlanks(m_lines.front());
  // The size test comes first because a string_view has no terminator to stop the comparison.
  if (t.size() < marker.size() || strncasecmp(t.data(), marker.data(), marker.size()) != 0) {
    return std::nullopt;
  }
  // Copied before the pop, since t points into the front line.
  std::string line(t);
  m_lines.pop_front();
  return line;
}

}  // namespace trlvhost
