// The command table: its size and flags in each edition, names that never collide, and the
// naming exceptions.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "core/commands/command_table.h"
#include "core/fullonly/full_command_table.h"

namespace trlv {
namespace {

// Joins the rows in the registrar's order, so the menu row is last in both editions and
// rows.back() can stand for it.
std::vector<CommandRow> edition(bool light) {
  std::vector<CommandRow> rows(sharedCommandRows().begin(), sharedCommandRows().end());
  // The two calls must return views of the same storage, because their iterators have to form one
  // range.
  if (!light) rows.insert(rows.end(), fullOnlyCommandRows().begin(), fullOnlyCommandRows().end());
  rows.push_back(menuCommandRow());
  return rows;
}

std::string upper(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), ::toupper);
  return text;
}

TEST(CommandTable, EachEditionHasItsCountsOfCommandsAndFlags) {
  struct Case {
    const char* name;
    bool light;
    int total;
    int modal;
    int transparent;
    int pickSet;
  };
  // The three flag counts add up to the total (151 + 8 + 10 = 169, 123 + 7 + 9 = 139), so no row
  // may carry another flag combination. A new command changes the total and one flag count, in
  // both cases if its row is shared.
  const Case cases[] = {{"full", false, 169, 151, 8, 10}, {"light", true, 139, 123, 7, 9}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<CommandRow> rows = edition(c.light);
    EXPECT_EQ(static_cast<int>(rows.size()), c.total);
    // Compares the whole flag word, not single bits: a modal row given one more flag drops out of
    // the modal count.
    auto flagged = [&](int flags) {
      return std::count_if(rows.begin(), rows.end(),
                           [&](const CommandRow& r) { return r.flags == flags; });
    };
    EXPECT_EQ(flagged(ACRX_CMD_MODAL), c.modal);
    EXPECT_EQ(flagged(ACRX_CMD_TRANSPARENT), c.transparent);
    EXPECT_EQ(flagged(ACRX_CMD_USEPICKSET | ACRX_CMD_REDRAW), c.pickSet);
    EXPECT_STREQ(rows.back().globalName, "TRALVOMENU");
  }
  EXPECT_STREQ(fullOnlyCommandRows().front().globalName, "TRLVOVERLSTATE");
  EXPECT_STREQ(fullOnlyCommandRows().back().globalName, "TRLVDEFMATPOV");
}

TEST(CommandTable, NoTwoNamesCollideAndLocalNamesFollowTheRule) {
  // Global and local names share one upper-cased set, so a local name may not equal another
  // command's global name either, whatever the case.
  std::set<std::string> names;
  std::set<AcRxFunctionPtr> handlers;
  for (const CommandRow& row : edition(false)) {
    SCOPED_TRACE(row.globalName);
    EXPECT_TRUE(names.insert(upper(row.globalName)).second);
    // A name used for both roles goes in once; a second insert would report it as colliding with
    // itself.
    if (std::string(row.localName) != row.globalName) {
      EXPECT_TRUE(names.insert(upper(row.localName)).second);
    }
    EXPECT_TRUE(handlers.insert(row.handler).second) << "two commands share a handler";
  }
  struct Exception {
    const char* global;
    const char* local;
  };
  const Exception exceptions[] = {
      {"CMD_TRV_S", "CMD_TRV_S"}, {"TRLVSETVAR", "TRLVSETVAR"}, {"TRALVOMENU", "TRALVOMENU"},
      {"TRLVINB", "TRVINB"},      {"TRLVOPTIONS", "TRVOPTIONS"}, {"TRLVAUDIT", "TRVAUDIT"},
      {"TRLVHELP", "TRVHELP"},    {"TRLVINS", "TRVINS"},         {"TRLVDISTANCE", "ADISTANCE"},
  };
  for (const CommandRow& row : edition(false)) {
    SCOPED_TRACE(row.globalName);
    const std::string global = row.globalName;
    // Drops the four characters of "TRLV". For "TRLVINS" this gives "INS", which the exception
    // below replaces with "TRVINS".
    std::string expected = global.substr(4);
    for (const Exception& e : exceptions) {
      if (global == e.global) expected = e.local;
    }
    EXPECT_EQ(row.localName, expected);
  }
}

}  // namespace
}  // namespace trlv
