// Reading the module's 8-bit text files (catalogues, lists, definitions) line by line.
// Files are taken as UTF-8 when they are valid UTF-8, as Latin-1 otherwise, and given as
// UTF-8. A line longer than the reader's limit comes in pieces, each taken as a line, as the
// files' fixed-size line buffers have always read them.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace trlv {

// The lines of the file without their line ends (LF or CRLF), each at most maxLine bytes of
// the file; nullopt when the file cannot be opened.
std::optional<std::vector<std::string>> readTextLines(const std::string& path,
                                                      std::size_t maxLine);

// A file's lines as readTextLines gives them, with the bytes they came from, so that what a
// reader leaves alone can be written back as it was.
struct TextFileLines {
  std::string bytes;                   // the file as it is
  std::vector<std::string> lines;      // as readTextLines gives them
  std::vector<std::size_t> lineStart;  // per line: where its line of the file starts in bytes
  bool fromLatin1 = false;             // the file is not UTF-8: its lines were converted
  // The bytes from..to-1 of the file as UTF-8, converted as its lines were.
  std::string text(std::size_t from, std::size_t to) const;
  // The offset in bytes just after the line of the file that line is a piece of (its line
  // end included).
  std::size_t lineStop(std::size_t line) const;
};
std::optional<TextFileLines> readTextFileLines(const std::string& path, std::size_t maxLine);

// The bytes of the file as they are; nullopt when it cannot be opened.
std::optional<std::string> fileBytes(const std::string& path);

// The text as UTF-8: unchanged when it is valid UTF-8, converted from Latin-1 otherwise.
std::string toUtf8(const std::string& bytes);

}  // namespace trlv
