// The status-line text and the arrays of texts.
#include <gtest/gtest.h>

#include "core/geometry/status_line.h"
#include "core/geometry/string_arrays.h"

namespace trlv {
namespace {

// Compares the status line with exact strings, and checks the lookup and copying of string arrays.
TEST(StatusLineText, DecimalsFollowTheUnitFactor) {
  struct Case {
    const char* what;
    double elevation;
    double unitFactor;
    int viewMode;
    const char* text;
  };
  // The factor sets only the number of decimals and does not scale the elevation: 0.01 gives
  // three, 0.001 four, and 0.5 and above one. 2.25 is exact in binary, so the tie goes to the even
  // digit and prints 2.2. An unknown view mode empties the whole line.
  const Case cases[] = {
      {"centimetres", 300.0, 1.0, 'E', "Current floor:300.0 View:2D+3D"},
      {"factor 100: one decimal", 300.0, 100.0, '2', "Current floor:300.0 View:2D"},
      {"factor 0.001: four decimals", 3.0, 0.001, '3', "Current floor:3.0000 View:3D"},
      {"factor 0.01: three decimals", -0.5, 0.01, 'E', "Current floor:-0.500 View:2D+3D"},
      {"factor 0.5: one decimal", 2.25, 0.5, '2', "Current floor:2.2 View:2D"},
      {"unknown view mode", 300.0, 1.0, 'X', ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(statusLineText(c.elevation, c.unitFactor, c.viewMode), c.text);
  }
}

TEST(StringArrays, FindIgnoresCase) {
  StringArray names = {"2DWALLS", "3DWalls", "3dwalls"};
  // The first match wins, even though index 2 differs in case too; a mere prefix is no match.
  EXPECT_EQ(findStringInArray(names, "3dWALLS"), 1);
  EXPECT_EQ(findStringInArray(names, "2DWALL"), -1);
  EXPECT_EQ(findStringInArray({}, "x"), -1);
}

TEST(StringArrays, CopyReplacesTheDestination) {
  StringArray source = {"a", "b"};
  StringArray destination = {"x", "y", "z"};
  copyStringArray(source, destination);
  EXPECT_EQ(destination, source);
  // Copying an array onto itself must keep its texts, which clearing the destination first would
  // lose.
  copyStringArray(destination, destination);
  EXPECT_EQ(destination, source);
}

}  // namespace
}  // namespace trlv
