// Reading a release-5 settings list: the fixed items into the drawing variables, complete or
// cut short, and the sections that follow them.
#include <gtest/gtest.h>

#include <string>

#include "core/records/setup_record.h"
#include "core/records/tests/records_fixture.h"
#include "core/release5/release5_conversion.h"
#include "core/release5/settings_items.h"
#include "core/release5/settings_sections.h"
#include "core/release5/tests/release5_data.h"

namespace trlv::release5 {
namespace {

using test::DataItems;
using test::real;
using test::shortItem;
using test::text;

// What a drawing variable holds after the conversion, as its typed getter reads it.
struct VariableCase {
  const char* name;
  // Index of the variable in the setup variable table, not the position of the item in the list:
  // item 3, for example, is stored in variable 6.
  int index;
  SetupType type;
  // A double holds a 16-bit integer exactly, so one field serves both types; the integer case
  // casts it back before comparing.
  double number;  // reals and integers
  const char* text;
  std::array<double, 3> point;
};

// The type picks the getter and the one expected field that is compared, so a row leaves the other
// fields at 0, "" or {}. The checks are EXPECTs, so a failing row is reported under its name and
// the rows after it still run.
void expectVariable(const VariableCase& c) {
  SCOPED_TRACE(c.name);
  switch (c.type) {
    case SetupType::Real: {
      double value = 0.0;
      EXPECT_TRUE(getSetupReal(c.index, value));
      EXPECT_EQ(value, c.number);  // copied, not computed
      break;
    }
    case SetupType::Short: {
      int value = 0;
      EXPECT_TRUE(getSetupInt(c.index, value));
      EXPECT_EQ(value, static_cast<int>(c.number));
      break;
    }
    case SetupType::Text: {
      std::string value;
      EXPECT_TRUE(getSetupText(c.index, value));
      EXPECT_EQ(value, c.text);
      break;
    }
    case SetupType::Point: {
      // Starts at -1 so that a getter that writes nothing cannot pass where the expected point is
      // 0,0,0, as for PRT_ORIGINE below.
      double value[3] = {-1, -1, -1};
      EXPECT_TRUE(getSetupPoint(c.index, value));
      EXPECT_EQ((std::array<double, 3>{value[0], value[1], value[2]}), c.point);
      break;
    }
  }
}

class FixedSettingsTest : public trlv::test::RecordsTest {
 protected:
  // Runs the conversion on the setup record and closes that record before returning, so the
  // getters in expectVariable read it only after the writing has ended. The result holds the few
  // values the later steps need, apart from the variables themselves.
  FixedSettings store(const DataItems& data) {
    TRLV_SETUP* setup = openSetup(false);
    EXPECT_NE(setup, nullptr);
    FixedSettings kept = storeFixedSettings(test::settingsListOf(data), *setup);
    setup->close();
    return kept;
  }
};

TEST_F(FixedSettingsTest, EveryKindOfItemReachesItsVariable) {
  FixedSettings kept = store(test::fixedSettingsItems());
  EXPECT_TRUE(kept.complete);
  // These members are optionals, and an empty optional never equals a number, so each comparison
  // also proves that its item was found.
  EXPECT_EQ(kept.floorElevation, 300.0);
  EXPECT_EQ(kept.floorHeight, 280.0);
  EXPECT_EQ(kept.unitFactor, 1.0);
  EXPECT_EQ(kept.centrelineLength, 17.0);
  // The rows cover each way an item can reach a variable: unchanged, one item into two variables,
  // a text read as an integer, and a short written as text. The variable numbers do not follow the
  // item order; the last item goes to variable 3.
  const VariableCase cases[] = {
      {"real: SQPAV from item 0", 0, SetupType::Real, 300.0, "", {}},
      {"real: CINTRADO", 33, SetupType::Real, 290.0, "", {}},
      {"real: DISCMURO", 4, SetupType::Real, 55.0, "", {}},
      {"one real, two variables: MDPLINESTART", 69, SetupType::Real, 33.0, "", {}},
      {"one real, two variables: MDPLINEEND", 70, SetupType::Real, 33.0, "", {}},
      {"integer text: RAPSCALEPROSP", 6, SetupType::Short, 2, "", {}},
      {"integer text with a tail: SFATSCALA", 95, SetupType::Short, 100, "", {}},
      {"integer text 0: SAPRI_AUTO", 7, SetupType::Short, 0, "", {}},
      {"short: SCIFRE_QUOTE", 20, SetupType::Short, 3, "", {}},
      {"text: SFILEARTICOLI", 10, SetupType::Text, 0, "MYART", {}},
      {"text with a blank: ULTIMOTMURO", 68, SetupType::Text, 0, "Brick wall", {}},
      {"short into a text variable: CAT_NBLOCCO", 110, SetupType::Text, 0, "12", {}},
      // The variable holds an integer: the text's integer is taken.
      {"text into an integer variable: CQUOTETIPO", 73, SetupType::Short, 2, "", {}},
      {"point: QUOTE_PRIFZERO", 96, SetupType::Point, 0, "", {10, 20, 0}},
      {"point: PRT_ORIGINE", 103, SetupType::Point, 0, "", {5, 6, 7}},
      {"last item: CALC_INT_SEZ", 3, SetupType::Short, 1, "", {}},
  };
  for (const VariableCase& c : cases) expectVariable(c);
}

TEST_F(FixedSettingsTest, ShortListStoresWhatIsThereAndKeepsTheRest) {
  DataItems data = test::fixedSettingsItems();
  // Leaves items 0 to 19, so item 19 (CINTRADO) is the last one stored and item 20 the first one
  // missing.
  data.resize(20);
  FixedSettings kept = store(data);
  EXPECT_FALSE(kept.complete);
  EXPECT_EQ(kept.unitFactor, 1.0);
  EXPECT_EQ(kept.centrelineLength, std::nullopt) << "item 48 is past the end";
  // The missing items are compared with the table's own defaults, so these rows stay right if a
  // default changes. Items 41, 74 and 97 stand for a real, another real and a text beyond the cut.
  const VariableCase cases[] = {
      {"item 3 stored", 6, SetupType::Short, 2, "", {}},
      {"item 19 stored", 33, SetupType::Real, 290.0, "", {}},
      {"item 41 keeps the default", 106, SetupType::Real, setupVariableTable[106].realDefault, "", {}},
      {"item 97 keeps the default", 98, SetupType::Text, 0, setupVariableTable[98].textDefault, {}},
      {"item 74 keeps the default", 4, SetupType::Real, setupVariableTable[4].realDefault, "", {}},
  };
  for (const VariableCase& c : cases) expectVariable(c);
}

// No item is missing here, yet the result is not complete: an item of the wrong type counts
// against completeness just as an absent one does.
TEST_F(FixedSettingsTest, ItemOfAnotherTypeKeepsTheDefault) {
  DataItems data = test::fixedSettingsItems();
  // The text reads as a number but is not parsed for a real variable; only integer variables take
  // their value from a text.
  data[19] = text("290");       // CINTRADO is a real
  data[96] = real(1.0);         // PRT_ORIGINE is a point
  FixedSettings kept = store(data);
  EXPECT_FALSE(kept.complete);
  // 275 is the default of the variable, while the data file has 290 for this item, so the two
  // outcomes cannot be confused.
  expectVariable({"CINTRADO", 33, SetupType::Real, 275.0, "", {}});
  expectVariable({"PRT_ORIGINE", 103, SetupType::Point, 0, "", {0, 0, 0}});
  // Item 111 comes after both wrong items, so its value shows that a mismatch skips one item and
  // does not end the pass.
  expectVariable({"the items after them are stored", 3, SetupType::Short, 1, "", {}});
}

TEST_F(FixedSettingsTest, EmptyListChangesNothing) {
  FixedSettings kept = store({});
  EXPECT_FALSE(kept.complete);
  EXPECT_EQ(kept.floorElevation, std::nullopt);
  expectVariable({"SQPAV", 0, SetupType::Real, 0.0, "", {}});
}

// The sections after 112 fixed items of any kind.
SettingsSections scan(const DataItems& sections, ScaleInputs inputs = {1.0, 17.0}) {
  // The section scan starts behind the fixed items, so the list needs exactly this many fillers
  // for the first section item to be seen. Their content plays no part.
  DataItems data(kFixedItemCount, shortItem(0));
  return scanSettingsSections(test::settingsListOf(test::join(data, sections)), inputs);
}

// The denominator 100 comes from the marker's own digits. Of the reals 3, 3.5, 80, 4, 99, 4, 15
// the last becomes value 0, the first value 1, the second value 4 and the third value 5, while the
// two 4s fill values 6 and 8. Values 2 and 3 take the centreline length 17, and value 9 the unit
// factor.
TEST(SettingsSections, ScaleRecordFromItsSevenReals) {
  SettingsSections found = scan({text("___FFSS_INIT100"), real(3), real(3.5), real(80), real(4), real(99), real(4),
                                 real(15)});
  ASSERT_EQ(found.scales.size(), 1u);
  EXPECT_EQ(found.scales[0].scale, 100);
  // The fifth real (99) is not used; value 7 is 0.1 x 100 x the unit factor.
  EXPECT_EQ(found.scales[0].values,
            (std::array<double, 10>{15, 3, 17, 17, 3.5, 80, 4, 0.1 * 100 * 1.0, 4, 1.0}));
}

// The lower-case marker is found too, so case does not matter. Value 7 is 0.1 x 50 x 0.01 = 0.05,
// compared with a tolerance because the product is rounded; value 9 is the factor itself and must
// match exactly.
TEST(SettingsSections, ScaleRecordFollowsTheUnitFactor) {
  SettingsSections found = scan({text("___ffss_init50"), real(3), real(3.5), real(40), real(2), real(0), real(2),
                                 real(15)},
                                {0.01, std::nullopt});
  ASSERT_EQ(found.scales.size(), 1u);
  EXPECT_DOUBLE_EQ(found.scales[0].values[7], 0.05);
  EXPECT_EQ(found.scales[0].values[9], 0.01);
  EXPECT_EQ(found.scales[0].values[2], 15.0) << "without item 48 values 2 and 3 keep their defaults";
  EXPECT_EQ(found.scales[0].values[3], 20.0);
}

// Each record takes its seven reals and no more, so the next marker is met right behind them. The
// third real differs in each record (40, 80, 160), which would show values taken from a neighbour.
TEST(SettingsSections, ScaleRecordsOneAfterTheOther) {
  SettingsSections found = scan({text("___FFSS_INIT50"), real(3), real(3.5), real(40), real(2), real(0), real(2),
                                 real(15), text("___FFSS_INIT100"), real(3), real(3.5), real(80), real(4), real(99),
                                 real(4), real(15), text("___FFSS_INIT200"), real(3), real(3.5), real(160), real(8),
                                 real(0), real(8), real(15)});
  ASSERT_EQ(found.scales.size(), 3u);
  EXPECT_EQ(found.scales[0].scale, 50);
  EXPECT_EQ(found.scales[1].scale, 100);
  EXPECT_EQ(found.scales[1].values[5], 80.0);
  EXPECT_EQ(found.scales[2].scale, 200);
  EXPECT_EQ(found.scales[2].values[5], 160.0);
}

struct DroppedScale {
  const char* name;
  DataItems items;
};

// A record is kept only with all seven reals and a denominator from 1 up to what 16 signed bits
// hold, 32767; 40000 is beyond that. Nothing is filled in for a partial record.
TEST(SettingsSections, IncompleteOrInvalidScaleRecordsAreDropped) {
  const DroppedScale cases[] = {
      {"a text among the reals", {text("___FFSS_INIT100"), real(3), real(3.5), text("80"), real(4), real(99),
                                  real(4), real(15)}},
      {"the list ends", {text("___FFSS_INIT100"), real(3), real(3.5)}},
      {"denominator 0", {text("___FFSS_INIT0"), real(3), real(3.5), real(80), real(4), real(99), real(4), real(15)}},
      {"no denominator", {text("___FFSS_INIT"), real(3), real(3.5), real(80), real(4), real(99), real(4), real(15)}},
      // A plot scale is filed in 16 bits.
      {"denominator too large", {text("___FFSS_INIT40000"), real(3), real(3.5), real(80), real(4), real(99),
                                 real(4), real(15)}},
      {"negative denominator", {text("___FFSS_INIT-5"), real(3), real(3.5), real(80), real(4), real(99), real(4),
                                real(15)}},
  };
  for (const DroppedScale& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_TRUE(scan(c.items).scales.empty());
  }
}

// "600" has an elevation but no height, so it ends the section, and the well-formed "900 270"
// behind it is no longer read. Extra blanks before and between the two numbers do not matter.
TEST(SettingsSections, FloorLinesUntilTheFirstThatIsNoFloor) {
  SettingsSections found = scan({text("___INIT_APIANI"), text("0 300"), text(" 300   250"), text("600"),
                                 text("900 270")});
  ASSERT_EQ(found.floors.size(), 2u);
  EXPECT_EQ(found.floors[0].elevation, 0.0);
  EXPECT_EQ(found.floors[0].height, 300.0);
  EXPECT_EQ(found.floors[1].elevation, 300.0);
  EXPECT_EQ(found.floors[1].height, 250.0);
}

// The real between the two patterns is passed over without ending the section. The end marker
// matches in any case, and "LOST" comes after the last end marker, so it belongs to no list.
TEST(SettingsSections, GroupPatternsUpToTheirEndMarkers) {
  SettingsSections found = scan({text("___INIT_GRGEN"), text("WALL*"), real(1), text("DOOR*"),
                                 text("end___init_grgen"), text("___INIT_GRNOGEN"), text("TMP*"),
                                 text("END___INIT_GRNOGEN"), text("LOST")});
  EXPECT_EQ(found.generatedGroups, (TextList{"WALL*", "DOOR*"}));
  EXPECT_EQ(found.otherGroups, (TextList{"TMP*"}));
}

// The digit behind the marker picks the list, and a blank before it is allowed. Section 7 is out
// of range and "x" is no number, so their lines are dropped and do not land in section 0.
TEST(SettingsSections, DescriptionLinesOfSectionsZeroToThree) {
  SettingsSections found = scan({text("___COMP_INITART2"), text("a"), text("b"), text(""), text("c"),
                                 text("END___COMP_INITART"), text("___COMP_INITART 0"), text("first"),
                                 text("END___COMP_INITART"), text("___COMP_INITART7"), text("lost"),
                                 text("END___COMP_INITART"), text("___COMP_INITARTx"), text("lost too"),
                                 text("END___COMP_INITART")});
  EXPECT_EQ(found.descriptions[2], (TextList{"a", "b", "c"})) << "empty lines are not kept";
  EXPECT_EQ(found.descriptions[0], (TextList{"first"}));
  EXPECT_TRUE(found.descriptions[1].empty());
  EXPECT_TRUE(found.descriptions[3].empty());
  EXPECT_TRUE(found.hasDescriptions());
}

TEST(SettingsSections, ItemWhereASectionStopsIsTestedAgainstTheLaterMarkers) {
  // The floors section stops at the group marker, which is read at once; the description
  // marker after a scale record is read as well.
  SettingsSections found = scan({text("___INIT_APIANI"), text("0 300"), text("___INIT_GRGEN"), text("WALL*"),
                                 text("END___INIT_GRGEN"), text("___FFSS_INIT100"), real(3), real(3.5), real(80),
                                 real(4), real(99), real(4), real(15), text("___COMP_INITART1"), text("line"),
                                 text("END___COMP_INITART")});
  // The group marker ends the floors without being used up by them; if it were, WALL* would have
  // no section and the next check would fail.
  EXPECT_EQ(found.floors.size(), 1u);
  EXPECT_EQ(found.generatedGroups, (TextList{"WALL*"}));
  EXPECT_EQ(found.scales.size(), 1u);
  EXPECT_EQ(found.descriptions[1], (TextList{"line"}));
}

TEST(SettingsSections, SectionsCutShortByTheEndOfTheList) {
  const DataItems lists[] = {
      {text("___INIT_APIANI")},
      {text("___INIT_GRGEN")},
      {text("___INIT_GRGEN"), text("WALL*")},
      {text("___COMP_INITART1"), text("line")},
      {text("___COMP_INITART1")},
      {text("___FFSS_INIT100")},
  };
  for (const DataItems& items : lists) {
    // Names the failing list by its opening marker.
    SCOPED_TRACE(items.front().value);
    SettingsSections found = scan(items);
    EXPECT_TRUE(found.scales.empty());
    EXPECT_TRUE(found.floors.empty());
  }
  // Patterns and description lines gathered before the list ends are kept without their end
  // marker, unlike a scale record, which is dropped unless whole.
  EXPECT_EQ(scan(lists[2]).generatedGroups, (TextList{"WALL*"}));
  EXPECT_EQ(scan(lists[3]).descriptions[1], (TextList{"line"}));
}

TEST(SettingsSections, MarkersAmongTheFixedItemsAreNotSections) {
  DataItems data(kFixedItemCount, shortItem(0));
  // Places 100 and 101 lie within the 112 fixed items, where a text is a plain value even if it
  // looks like a marker.
  data[100] = text("___INIT_GRGEN");
  data[101] = text("WALL*");
  SettingsSections found = scanSettingsSections(test::settingsListOf(data), {});
  EXPECT_TRUE(found.generatedGroups.empty());
}

struct LayerNameCase {
  const char* name;
  const char* converted;  // null: unchanged
};

// The name is changed in place, and the result tells whether it changed. The prefix matches in any
// case, and both the prefix and a dollar sign are needed: "WALLS$300_5" lacks the first,
// "TRLV2DWALLS_300" the second. "TRL" and the empty name are shorter than the prefix.
TEST(OldFloorLayerNames, UnderscoreOfTheElevationBecomesAPoint) {
  const LayerNameCase cases[] = {
      {"TRLV2DWALLS$300_5", "TRLV2DWALLS$300.5"},
      {"trlv2dwalls$-280_25", "trlv2dwalls$-280.25"},
      {"TRLV2D_WALLS$300_5", "TRLV2D_WALLS$300.5"},  // only the underscore after the dollar
      {"TRLV2DWALLS$300", nullptr},
      {"TRLV2DWALLS_300", nullptr},
      {"WALLS$300_5", nullptr},
      {"TRL", nullptr},
      {"", nullptr},
  };
  for (const LayerNameCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::string name = c.name;
    EXPECT_EQ(convertOldFloorLayerName(name), c.converted != nullptr);
    // A name that is not converted must also come back untouched, so the expected text is then the
    // input itself.
    EXPECT_EQ(name, c.converted != nullptr ? c.converted : c.name);
  }
}

}  // namespace
}  // namespace trlv::release5
