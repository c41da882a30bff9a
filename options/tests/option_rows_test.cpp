// The decisions behind the owner-drawn rows and the packed values of the settings pages:
// lineweight texts both ways, which catalogue rows a group selection shows, how floor and
// catalogue rows are painted, and the two text alignments in one variable.
#include <gtest/gtest.h>

#include "core/controls/group_tree.h"
#include "options/catalogue/catalogue_rows.h"
#include "options/sheet/dimensions_page.h"
#include "options/sheet/floor_list.h"

namespace trlv {
namespace {

// Calls the settings pages' formatting, filtering, painting and packing functions directly and
// compares their results with tables of cases, without running a dialog. Lineweights are
// hundredths of a millimetre with three negative special values: the list names all three, but the
// picker names only -3 and writes the others as numbers. Row looks are returned as plain colours,
// image numbers and positions, so they can be checked without drawing anything.
TEST(LineweightTexts, ListAndPickerTexts) {
  struct Case {
    std::int16_t value;
    const char* listed;
    const char* pickerRow;
  };
  const Case cases[] = {
      {-3, "DEFAULT", "Default"}, {-2, "BLOCK", "-0.02 mm"}, {-1, "LAYER", "-0.01 mm"},
      {0, "0.00 mm", "0.00 mm"},  {25, "0.25 mm", "0.25 mm"}, {106, "1.06 mm", "1.06 mm"},
      {211, "2.11 mm", "2.11 mm"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(lineweightText(c.value), c.listed);
    EXPECT_EQ(lineweightRowText(c.value), c.pickerRow);
  }
}

TEST(LineweightTexts, EveryPickerRowReadsBackToItsValue) {
  for (const char* row : kLineweightRows) {
    SCOPED_TRACE(row);
    // 999 belongs to no picker row, so getting it back would mean that the text was not
    // recognised.
    const std::int16_t value = lineweightOfRow(row, 999);
    EXPECT_NE(value, 999);
    EXPECT_EQ(lineweightRowText(value), row);
  }
  EXPECT_EQ(lineweightOfRow("1.06 mm", 0), 106);
  EXPECT_EQ(lineweightOfRow("Default", 0), -3);
  EXPECT_EQ(lineweightOfRow("", 25), 25) << "no row chosen keeps the start value";
}

TEST(CatalogueSelection, RowsUnderRootGroupAndSubgroup) {
  struct Case {
    const char* groupKey;
    GroupFilter selection;
    bool shown;
  };
  // An empty selection passes every row. A group alone passes its own rows and those of its
  // subgroups, while a subgroup passes only rows whose key names that same subgroup, not those
  // placed directly in the group.
  const Case cases[] = {
      {"WALLS", {}, true},
      {"", {}, true},  // header rows and rows added under the root
      {"WALLS", {"WALLS", ""}, true},
      {"WALLS%2D", {"WALLS", ""}, true},
      {"WALLS%2D", {"WALLS", "2D"}, true},
      {"WALLS%3D", {"WALLS", "2D"}, false},
      {"WALLS", {"WALLS", "2D"}, false},
      {"walls", {"WALLS", ""}, false},  // names compare exactly
      {"", {"WALLS", ""}, false},
      {"WALLS%2D%X", {"WALLS", "2D%X"}, true},  // split at the first percent sign
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.groupKey) + " under " + c.selection.group + "/" + c.selection.subgroup);
    EXPECT_EQ(c.selection.passes(c.groupKey), c.shown);
  }
}

TEST(CatalogueRowLook, HeadersAndSwatches) {
  const CatalogueRowLook header = catalogueRowLook(false, "**WALLS,", 7);
  EXPECT_TRUE(header.header);
  EXPECT_EQ(header.background, GetSysColor(COLOR_WINDOW));
  const CatalogueRowLook row = catalogueRowLook(true, "WALL2D", 1);
  EXPECT_FALSE(row.header);
  EXPECT_EQ(row.background, GetSysColor(COLOR_HIGHLIGHT));
  EXPECT_EQ(row.text, GetSysColor(COLOR_HIGHLIGHTTEXT));
  EXPECT_EQ(row.swatch, acedGetRGB(1));
  // Colour 7 may come out black or white depending on the host's background, so the test accepts
  // either and expects the ground to be the opposite when it is black.
  EXPECT_EQ(row.swatchGround, acedGetRGB(7) == RGB(0, 0, 0) ? RGB(255, 255, 255) : RGB(0, 0, 0));
}

TEST(FloorRowLook, ColoursAndImages) {
  const std::array<int, 4> widths{65, 70, 40, 80};
  struct Case {
    const char* name;
    bool selected;
    bool current;
    COLORREF background;
    COLORREF text;
  };
  const Case cases[] = {
      {"selected wins over current", true, true, GetSysColor(COLOR_HIGHLIGHT), GetSysColor(COLOR_HIGHLIGHTTEXT)},
      {"current floor", false, true, RGB(15, 240, 0), RGB(0, 0, 0)},
      {"other floor", false, false, GetSysColor(COLOR_WINDOW), GetSysColor(COLOR_WINDOWTEXT)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const FloorRowLook look = floorRowLook(c.selected, c.current, "ON", "2", widths);
    EXPECT_EQ(look.background, c.background);
    EXPECT_EQ(look.text, c.text);
  }
  const FloorRowLook off = floorRowLook(false, false, "OFF", "3", widths);
  EXPECT_EQ(off.stateImage, 0);
  // The image number is the marking plus 2, so "3" gives 5 and an empty marking gives 2.
  EXPECT_EQ(off.markingImage, 5);
  // Each image starts 8 to the left of its column's centre. The third column begins at 65 + 70 =
  // 135 and is 40 wide, giving 147; the fourth begins at 175 and is 80 wide, giving 207.
  EXPECT_EQ(off.stateImageX, 65 + 70 + 20 - 8);
  EXPECT_EQ(off.markingImageX, 65 + 70 + 40 + 40 - 8);
  EXPECT_EQ(floorRowLook(false, false, "ON", "", widths).markingImage, 2) << "an empty marking reads as 0";
}

TEST(DimensionAlignments, TensForDoorsUnitsForWindows) {
  // Doors 2 and windows 1 pack as 2 * 10 + 1 = 21.
  EXPECT_EQ(CDlgPrefQuote::packAlignments(2, 1), 21);
  EXPECT_EQ(CDlgPrefQuote::packAlignments(0, 2), 2);
  // A radio group with nothing chosen yields -1; packed unchanged, two of them would make -11.
  EXPECT_EQ(CDlgPrefQuote::packAlignments(-1, -1), 0) << "no choice counts as left";
}

}  // namespace
}  // namespace trlv
