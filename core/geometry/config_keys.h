// Named values of the configuration file trlvDconfig.cfg: lines "NAME=value". The program
// reads NUM_INF_VANI (an integer), STR_INF_VANI (a text) and PATHCATALOG (a folder).
#pragma once

#include <cstdio>
#include <string>
#include <vector>

namespace trlv {

// [main thread] The integer of the first line that is the name (letter case counts), an
// equal sign and an integer; -1 when the file or such a line is missing.
int readConfigInt(const char* name);

// [main thread] The rest of the first line that begins with the name and an equal sign and
// has at least one character after it, spaces kept; false when none.
bool readConfigString(const char* name, std::string& value);

// The same lookups over lines already read.
int configIntIn(const std::vector<std::string>& lines, const char* name);
bool configStringIn(const std::vector<std::string>& lines, const char* name, std::string& value);

// Reads one line of at most maxBytes bytes from the file into line, without its line end
// (LF or CRLF) and as UTF-8 (Latin-1 converted); false at the end of the file. A longer
// line comes in pieces.
bool readTextLine(std::FILE* file, std::string& line, std::size_t maxBytes);

}  // namespace trlv
