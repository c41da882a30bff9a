// The icon-menu items of the four menu files: each macro, typed as its answers, opens the
// menu with its title and one cell per name.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "object_script_fixture.h"

namespace {

using trlvtest::count;
using trlvtest::expectContains;
using trlvtest::expectLacks;
using trlvtest::runObjects;

struct MenuItem {
  std::string label;
  std::vector<std::string> answers;  // after the command name
};

// The items of the menu file whose macro runs CMD_TRV_S, each with its answers (";" is Enter).
std::vector<MenuItem> iconMenuItems(const std::string& file) {
  std::ifstream in(std::string(TRLV_SUPPORT_DIR) + "/" + file);
  std::vector<MenuItem> items;
  const std::string command = "^C^C_CMD_TRV_S;";
  std::string line;
  while (std::getline(in, line)) {
    const auto at = line.find(command);
    if (at == std::string::npos) continue;
    MenuItem item{line.substr(0, line.find('=')), {}};
    std::istringstream answers(line.substr(at + command.size()));
    for (std::string answer; std::getline(answers, answer, ';');) item.answers.push_back(answer);
    items.push_back(item);
  }
  return items;
}

TEST(IconMenuItemsScript, EachMacroGivesTheGridTheNamesAndTheTitleInOrder) {
  for (const char* file : {"TRLV10.CUIX", "TRLV13.CUIX", "TRLVLT10.CUIX", "TRLVLT13.CUIX"}) {
    SCOPED_TRACE(file);
    const std::vector<MenuItem> items = iconMenuItems(file);
    ASSERT_FALSE(items.empty());
    for (const MenuItem& item : items) {
      SCOPED_TRACE(item.label);
      ASSERT_GE(item.answers.size(), 3u);
      const int cells = std::stoi(item.answers[0]) * std::stoi(item.answers[1]);
      ASSERT_EQ(static_cast<int>(item.answers.size()), cells + 3);
      std::string script = "CMD_TRV_S\n";
      for (const std::string& answer : item.answers) script += answer + "\n";
      const auto run = runObjects({}, script + "> cancel\n");
      expectContains(run.transcript, "[dialog 105 \"" + item.answers.back() + "\"]");
      // The menu's pictures: one a cell and the selection frame.
      const std::string menu = run.transcript.substr(run.transcript.find("[dialog 105"));
      EXPECT_EQ(count(menu, " picture bitmap "), cells + 1) << menu;
      expectLacks(run.transcript, "Syntax error");
    }
  }
}

}  // namespace
