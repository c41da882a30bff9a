// The shell's command line: tralvo [options] [DRAWING].
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace trlvhost::shell {

// The --module value that loads no module.
inline constexpr const char* kNoModule = "none";

struct ShellOptions {
  std::string module = "trlv2013";
  std::optional<std::string> script;  // "-" reads standard input
  std::optional<std::string> save;    // .dxf or .dwg
  std::vector<std::string> supportFolders;
  std::optional<std::string> configFolder;
  std::optional<std::string> drawing;  // .dxf or .dwg; a new drawing without it
  bool help = false;
};

struct ParsedOptions {
  ShellOptions options;
  std::string error;  // what is wrong with the command line; empty when nothing is
  bool ok() const { return error.empty(); }
};

// Reads the arguments after the program name. Checks their form only (known options, values
// present, module names, drawing extensions); folders are checked when the session starts.
ParsedOptions parseOptions(const std::vector<std::string>& args);

// The text of --help.
const char* usageText();

}  // namespace trlvhost::shell
