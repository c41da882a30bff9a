// The drawing-variable table: counts by type, name limits and a sample of rows.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/records/setup_variable_table.h"

namespace trlv {
namespace {

// Guards the table of variable definitions against accidental edits. Records are filed by
// position, so a row moved, added or retyped changes the meaning of stored values. The tests count
// the rows of each type, compare the names without case and pin a sample of rows to their indices
// and defaults.
TEST(SetupVariableTable, HoldsTheCountsOfEachType) {
  int shorts = 0, reals = 0, texts = 0, points = 0;
  for (const SetupVariableDefinition& row : setupVariableTable) {
    shorts += row.type == SetupType::Short;
    reals += row.type == SetupType::Real;
    texts += row.type == SetupType::Text;
    points += row.type == SetupType::Point;
  }
  // The four counts add up to 322, the number of rows the record test expects.
  EXPECT_EQ(shorts, 127);
  EXPECT_EQ(reals, 124);
  EXPECT_EQ(texts, 68);
  EXPECT_EQ(points, 3);
}

TEST(SetupVariableTable, NamesAreUniqueWithoutCaseAndFitTheirSlot) {
  std::set<std::string> seen;
  for (const SetupVariableDefinition& row : setupVariableTable) {
    std::string upper(row.name);
    // The cast to unsigned char is needed because std::toupper is undefined for negative values.
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    EXPECT_LE(upper.size(), 21u) << row.name;
    // insert reports false when the upper-case name is already in the set.
    EXPECT_TRUE(seen.insert(upper).second) << row.name;
  }
}

TEST(SetupVariableTable, RowsKeepTheirIndices) {
  struct Case {
    int index;
    const char* name;
    SetupType type;
  };
  const Case cases[] = {
      {0, "SQPAV", SetupType::Real},         {3, "CALC_INT_SEZ", SetupType::Short},
      {5, "SFTMTCM", SetupType::Real},       {10, "SFILEARTICOLI", SetupType::Text},
      {94, "NOCONF_TRALVO", SetupType::Short}, {96, "QUOTE_PRIFZERO", SetupType::Point},
      {98, "ULTIMO_FMASTER", SetupType::Text}, {267, "SETOMBRE_DIRLUCE", SetupType::Point},
      {321, "SETLASTSPESSRECT", SetupType::Real},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_STREQ(setupVariableTable[c.index].name, c.name);
    EXPECT_EQ(setupVariableTable[c.index].type, c.type);
  }
  EXPECT_DOUBLE_EQ(setupVariableTable[5].realDefault, 1.0);
  EXPECT_STREQ(setupVariableTable[10].textDefault, "BART");
  // One over the square root of two.
  EXPECT_DOUBLE_EQ(setupVariableTable[267].pointDefault[0], 0.7071067811865476);
}

}  // namespace
}  // namespace trlv
