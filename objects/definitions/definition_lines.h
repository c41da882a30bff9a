// A loaded object definition file: its lines (included files expanded in place between
// their markers) and the one cursor through which every section parser reads.
//
// A line keeps its text as read, its newline included when it has one. Lines are pieces of
// at most kDefinitionLinePiece characters counting the newline, so a longer line of the
// file is seen by the parsers as several lines; writing them back joins them again.
#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace trlv {

inline constexpr std::size_t kDefinitionLinePiece = 257;
inline constexpr std::size_t kWholeLineChars = 258;  // what the parsers read of a whole line
inline constexpr std::size_t kKeywordChars = 124;    // what keyword mode reads of a line

// The markers of an include block. The begin marker is followed by the included file's full
// path; its character kIncludeChangedFlag is "1" once the block must be written back.
inline constexpr std::string_view kIncludeBeginMarker = ";QLV$2009560";
inline constexpr std::string_view kIncludeMarkerPrefix = ";QLV$200956";
inline constexpr std::string_view kIncludeEndMarker = ";QLV$200957";
inline constexpr std::size_t kIncludeChangedFlag = 11;

// Where an include block lies in the lines, and the include line it stands for, as read.
struct IncludeBlock {
  std::size_t end = 0;  // index of the end marker
  std::string includeLine;
};

struct DefinitionLines {
  std::string path;      // the file that was opened
  bool changed = false;  // a default was written: the file is rewritten when freed
  bool writable = true;  // false when an include could not be read: never written back
  std::vector<std::string> lines;
  std::map<std::size_t, IncludeBlock> includes;  // keyed by the index of the begin marker
  std::size_t cursorLine = 0;  // lines.size() is past the last line
  std::size_t cursorPos = 0;
};

// The pieces the text of a file reads as (CR LF taken as one newline).
std::vector<std::string> splitDefinitionText(const std::string& text);

// Copies the line at the cursor into out, without its newline and at most maxChars
// characters; in keyword mode (wholeLine false) the copy ends before its first space. Moves
// the cursor to the start of the next line. Returns the line read, or null (out untouched)
// past the last line.
const std::string* readDefinitionLine(std::string& out, std::size_t maxChars,
                                      DefinitionLines& lines, bool wholeLine);

// The next character of the lines read as one stream, newlines included; -1 past the end.
int nextDefinitionChar(DefinitionLines& lines);

bool atEndOfLines(const DefinitionLines& lines);

// Puts the cursor on the line after the first line (from the first line of the file when
// fromStart) whose first word equals the keyword without regard to case: 1; 0 when the lines
// end first.
int findSection(std::string_view keyword, DefinitionLines& lines, bool fromStart);

// True when the text begins with prefix, compared as written.
inline bool startsWith(std::string_view text, std::string_view prefix) {
  return text.substr(0, prefix.size()) == prefix;
}

}  // namespace trlv
