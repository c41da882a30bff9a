// The line cursor of a loaded definition file.
#include "objects/definitions/definition_lines.h"

#include <strings.h>

namespace trlv {

// Turns a file's text into pieces and serves them through one shared cursor. splitDefinitionText
// builds the pieces; readDefinitionLine consumes whole pieces, nextDefinitionChar single
// characters, and both move the same cursorLine and cursorPos, so the order in which they are
// called decides what each one sees. findSection is a loop over readDefinitionLine in keyword
// mode.
std::vector<std::string> splitDefinitionText(const std::string& text) {
  std::vector<std::string> pieces;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t newline = text.find('\n', start);
    bool hasNewline = newline != std::string::npos;
    std::size_t end = hasNewline ? newline : text.size();
    std::string line = text.substr(start, end - start);
    if (hasNewline && !line.empty() && line.back() == '\r') line.pop_back();
    std::size_t taken = 0;
    // The newline counts towards the limit: 257 characters and a newline make 258, so the text
    // goes out as one piece and the newline alone as the next.
    while (line.size() - taken + (hasNewline ? 1 : 0) > kDefinitionLinePiece) {
      pieces.push_back(line.substr(taken, kDefinitionLinePiece));
      taken += kDefinitionLinePiece;
    }
    pieces.push_back(line.substr(taken) + (hasNewline ? "\n" : ""));
    start = hasNewline ? newline + 1 : text.size();
  }
  return pieces;
}

const std::string* readDefinitionLine(std::string& out, std::size_t maxChars,
                                      DefinitionLines& lines, bool wholeLine) {
  if (atEndOfLines(lines)) return nullptr;
  // cursorPos is not consulted: after a partial read by nextDefinitionChar the line is still
  // copied from its first character.
  const std::string& line = lines.lines[lines.cursorLine];
  std::string_view text = line;
  if (!text.empty() && text.back() == '\n') text.remove_suffix(1);
  text = text.substr(0, maxChars);
  if (!wholeLine) text = text.substr(0, text.find(' '));
  out.assign(text);
  ++lines.cursorLine;
  lines.cursorPos = 0;
  return &line;
}

int nextDefinitionChar(DefinitionLines& lines) {
  // A loop, not a single step, so that empty pieces are passed over too.
  while (!atEndOfLines(lines) && lines.cursorPos >= lines.lines[lines.cursorLine].size()) {
    ++lines.cursorLine;
    lines.cursorPos = 0;
  }
  if (atEndOfLines(lines)) return -1;
  // The cast keeps bytes above 127 positive, so that none can be mistaken for the -1 of the end.
  return static_cast<unsigned char>(lines.lines[lines.cursorLine][lines.cursorPos++]);
}

bool atEndOfLines(const DefinitionLines& lines) {
  return lines.cursorLine >= lines.lines.size();
}

int findSection(std::string_view keyword, DefinitionLines& lines, bool fromStart) {
  if (fromStart) {
    lines.cursorLine = 0;
    lines.cursorPos = 0;
  }
  std::string word;
  while (readDefinitionLine(word, kKeywordChars, lines, false) != nullptr) {
    // Equal sizes are required, so that VAR does not stop at a line whose first word only begins
    // with VAR.
    if (word.size() == keyword.size() &&
        strncasecmp(word.c_str(), keyword.data(), keyword.size()) == 0) {
      return 1;
    }
  }
  return 0;
}

}  // namespace trlv
