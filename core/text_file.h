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

// Writes the text beside the file and moves it over the file, so that a failed write leaves
// the old file whole; false when it could not be written.
bool replaceTextFile(const std::string& path, const std::string& text);

// The text as UTF-8: unchanged when it is valid UTF-8, converted from Latin-1 otherwise.
std::string toUtf8(const std::string& bytes);

}  // namespace trlv
