// The command table of the tests and the transcript helpers.
#include "module_support.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace trlvtest {

// Reads the expected commands from a text file, four fields to a row parted by white space,
// passing over empty lines and those starting with #, and cuts the start-up notice off a
// transcript. A missing file is recorded as a failure and gives an empty table.
std::vector<CommandEntry> commandTable(bool light) {
  std::ifstream file(std::string(TRLV_TEST_DATA_DIR) + "/command_table.txt");
  EXPECT_TRUE(file.good()) << "tests/data/command_table.txt is missing";
  std::vector<CommandEntry> rows;
  std::string line;
  while (std::getline(file, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    CommandEntry row;
    fields >> row.position >> row.globalName >> row.localName >> row.flags;
    // Both bounds belong to the range: the light edition loses 139 and 168 but keeps 138 and 169.
    const bool fullOnly = row.position >= kFirstFullOnly && row.position <= kLastFullOnly;
    if (!light || !fullOnly) rows.push_back(row);
  }
  return rows;
}

std::string afterNotice(const std::string& transcript) {
  const std::string last = "[dialog 348 ended: OK]\n";
  const std::size_t at = transcript.find(last);
  return at == std::string::npos ? transcript : transcript.substr(at + last.size());
}

}  // namespace trlvtest
