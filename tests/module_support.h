// Helpers of the tests that drive the built modules: the command table they must register
// (tests/data/command_table.txt), the four modules, and a shell transcript without the
// start-up notice the modules show as they load.
#pragma once

#include <string>
#include <vector>

namespace trlvtest {

struct CommandEntry {
  int position;
  std::string globalName;
  std::string localName;
  int flags;
};

// The first full-edition-only position and the last one.
constexpr int kFirstFullOnly = 139;
constexpr int kLastFullOnly = 168;

struct ModuleCase {
  const char* name;
  bool light;
};
inline constexpr ModuleCase kModules[] = {
    {"trlv2013", false}, {"trlv2010", false}, {"trlvlt2013", true}, {"trlvlt2010", true}};

// Every row of the table; with light, the rows the light edition registers.
std::vector<CommandEntry> commandTable(bool light = false);

// The transcript after the notice's last line (the whole text when there is none).
std::string afterNotice(const std::string& transcript);

}  // namespace trlvtest
