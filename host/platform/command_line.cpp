// Command line splitting.
#include "platform/command_line.h"

namespace trlvhost {

namespace {

// Splits a command line into arguments in one pass over a shared index. programName takes the
// first argument by its own simpler rules and leaves the index where it stopped; splitCommandLine
// reads the rest from there.
bool isBlank(char c) { return c == ' ' || c == '\t'; }

// The first argument: up to the first blank, or between quotes (no escapes), as the
// platform reads a program name.
std::string programName(std::string_view line, std::size_t& i) {
  std::string name;
  bool inQuotes = false;
  for (; i < line.size(); ++i) {
    char c = line[i];
    if (c == '"') {
      inQuotes = !inQuotes;
      continue;
    }
    if (isBlank(c) && !inQuotes) break;
    name += c;
  }
  return name;
}

}  // namespace

std::vector<std::string> splitCommandLine(std::string_view line) {
  std::vector<std::string> args;
  std::size_t i = 0;
  // Pushed even when the line is empty, so the result has at least one element.
  args.push_back(programName(line, i));
  for (;;) {
    while (i < line.size() && isBlank(line[i])) ++i;
    if (i >= line.size()) break;
    std::string arg;
    bool inQuotes = false;
    while (i < line.size() && (inQuotes || !isBlank(line[i]))) {
      std::size_t slashes = 0;
      while (i < line.size() && line[i] == '\\') {
        ++slashes;
        ++i;
      }
      if (i < line.size() && line[i] == '"') {
        // Three backslashes and a quote give one backslash and a literal quote.
        arg.append(slashes / 2, '\\');
        if (slashes % 2 == 1) {
          arg += '"';
          ++i;
        } else if (inQuotes && i + 1 < line.size() && line[i + 1] == '"') {
          arg += '"';
          i += 2;
        } else {
          inQuotes = !inQuotes;
          ++i;
        }
        continue;
      }
      arg.append(slashes, '\\');
      if (i < line.size() && (inQuotes || !isBlank(line[i]))) arg += line[i++];
    }
    // Reached for "" too, which makes an empty argument; an unclosed quote runs to the end of the
    // line.
    args.push_back(arg);
  }
  return args;
}

}  // namespace trlvhost
