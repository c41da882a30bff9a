// Regeneration in place: an object written into the drawing rebuilt from its definition file
// with the values stored on it, filtered by category, with new dimensions and section display
// values, and left as it was when anything fails.
#include <gtest/gtest.h>

#include <numbers>

#include "core/geometry/resbuf_helpers.h"
#include "objects/regeneration/regenerate_object.h"
#include "objects/tests/insert_fixture.h"

namespace trlv {
namespace {

// Stores objects in a test drawing, rebuilds them in place and reads the result back from the
// drawing. A test puts a definition in the library, makes an object, changes it through `last` and
// calls write(); only then can regenerate() find the insert to work on. A changed block name is
// the sign that a rebuild took place, and the text of the block's entities shows which values were
// drawn. The stored groups show what was kept or replaced.
constexpr double kPi = std::numbers::pi;

class RegenerateTest : public test::InsertTest {
 protected:
  // The definition "door" in the library: VAR lines, then a DRAW section of the body.
  void define(const std::string& var, const std::string& draw) {
    // Both texts must bring their own final newline, or END_VAR and END would run into their last
    // line. An empty `var` leaves an empty VAR section.
    library.write("door.txt", "VAR\n" + var + "END_VAR\nDRAW\n0\n" + draw + "END\n");
  }
  // The block name the object refers to.
  std::string blockName() {
    ads_name insert;
    // Without an insert the name is empty, before and after alike, so the tests assert write()
    // first.
    if (!lastInsert(insert)) return "";
    // `data` owns the list that `name` points into; the returned string is copied out before the
    // list is released.
    ResbufPtr data(acdbEntGet(insert));
    const resbuf* name = findGroup(data.get(), 2);
    return name != nullptr ? name->resval.rstring : "";
  }
  void regenerate(const double* dimensions = nullptr, DimensionsMode mode = DimensionsMode::Both,
                  const char* filter = nullptr, const SectionStateValues* states = nullptr) {
    ads_name insert;
    // A failed ASSERT leaves only this helper; the calling test goes on.
    ASSERT_TRUE(lastInsert(insert));
    regenerateParametricObject(insert, catalogue, dimensions, mode, filter, states);
  }
  // The entities of the object's block, joined.
  std::string drawn() {
    std::string out;
    // One entity per line keeps a searched text from matching across two entities.
    for (const std::string& entity : blockEntities(blockName())) out += entity + "\n";
    return out;
  }
};

TEST_F(RegenerateTest, RebuildsFromTheDefinitionWithTheStoredValuesAndKeepsThePlace) {
  define("$7 =\"Length:\"D1.00\n", "LINE\nL\n(0 0 0) ($7 0 0)\n");
  makeObject(kFreePoint);
  last->insertionPoint = {10, 20, 0};
  last->rotation = 0.5;
  // The definition's own default is 1.00, so a line ending at 2.5 can come only from this stored
  // value.
  test::setUserParameter(last->parameters, 7, 'R', 2.5);
  ASSERT_EQ(write(), 1);
  const std::string before = blockName();
  const std::vector<std::string> dataBefore = groups();
  regenerate();
  EXPECT_NE(blockName(), before);
  EXPECT_NE(drawn().find("11=(2.5,0,0)"), std::string::npos) << drawn();
  EXPECT_EQ(groups(), dataBefore) << "the object's data and place stay";
}

TEST_F(RegenerateTest, OnlyOpeningsOfTheFilteredCategoryAreRebuilt) {
  define("", "LINE\nL\n(0 0 0) (3 0 0)\n");
  struct Case {
    const char* what;
    int type;
    const char* category;
    const char* filter;
    bool rebuilt;
  };
  // A null filter and "*" let the window through, and a name is matched without regard to case.
  // The free object has no category set and is left alone under a filter.
  const Case cases[] = {
      {"a window, no filter", kStraightWallOpening, "WINDOWS", nullptr, true},
      {"a window, any category", kStraightWallOpening, "WINDOWS", "*", true},
      {"a window under DOORS", kStraightWallOpening, "WINDOWS", "DOORS", false},
      {"a window under windows", kStraightWallOpening, "WINDOWS", "windows", true},
      {"a free object under DOORS", kFreePoint, nullptr, "DOORS", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    makeObject(c.type);
    if (c.category != nullptr) setSystemText(11102, c.category, last->parameters);
    ASSERT_EQ(write(), 1);
    const std::string before = blockName();
    regenerate(nullptr, DimensionsMode::Both, c.filter);
    // A rebuilt object refers to a block of another name, so a changed name stands for a rebuild.
    EXPECT_EQ(blockName() != before, c.rebuilt);
  }
}

TEST_F(RegenerateTest, TablesSeparatorsTemporaryObjectsAndLostDefinitionsKeepTheirBlock) {
  define("", "LINE\nL\n(0 0 0) (3 0 0)\n");
  struct Case {
    const char* what;
    int type;
    const char* file;
  };
  // The first two cases name a definition that exists, so the type alone must stop them. The last
  // two have a type that is otherwise rebuilt, so there the file name decides.
  const Case cases[] = {
      {"an openings-table header", kOpeningsTableHeader, "door"},
      {"a separator", kSeparator, "door"},
      {"a temporary object", kFreePoint, "$$TEMP$$__$$"},
      {"a definition that is gone", kFreePoint, "gone"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    makeObject(c.type);
    last->definitionFile = c.file;
    ASSERT_EQ(write(), 1);
    const std::string before = blockName();
    regenerate();
    EXPECT_EQ(blockName(), before);
  }
}

TEST_F(RegenerateTest, DoorsAndWindowsDrawTheirStoredOrNewDimensions) {
  struct Case {
    const char* what;
    bool door;
    const double* dimensions;
    DimensionsMode mode;
    const char* end;     // the line's end: (width, height)
    const char* stored;  // the dimensions point stored afterwards
  };
  const double wider[2] = {120, 240};
  // The mode picks which of the new 120 and 240 replace the stored 90 and 210: X gives (120,210),
  // Y gives (90,240), Both gives (120,240).
  const Case cases[] = {
      {"a window, stored", false, nullptr, DimensionsMode::Both, "11=(90,210,0)", "1010:(90,210,30)"},
      {"a door, stored", true, nullptr, DimensionsMode::Both, "11=(90,210,0)", "1010:(90,210,30)"},
      {"new width only", false, wider, DimensionsMode::X, "11=(120,210,0)", "1010:(120,210,30)"},
      {"new height only", false, wider, DimensionsMode::Y, "11=(90,240,0)", "1010:(90,240,30)"},
      {"both", true, wider, DimensionsMode::Both, "11=(120,240,0)", "1010:(120,240,30)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The door's definition reads its width and height from 11027 and 11025, the window's from 27
    // and 25.
    if (c.door) {
      define("$11008 = 1\n", "LINE\nL\n(0 0 0) ($11027 $11025 0)\n");
    } else {
      define("", "LINE\nL\n(0 0 0) ($27 $25 0)\n");
    }
    makeObject(kStraightWallOpening);
    // Both numbers of each pair get the same value, so the setup serves either definition.
    for (int n : {11027, 27}) setSystemValue(n, 90, last->parameters);
    for (int n : {11025, 25}) setSystemValue(n, 210, last->parameters);
    // This is the third coordinate of the stored point; it must stay 30 when width or height is
    // replaced.
    setSystemValue(8, 30, last->parameters);
    if (c.door) setSystemValue(11008, 1, last->parameters);
    ASSERT_EQ(write(), 1);
    regenerate(c.dimensions, c.mode);
    EXPECT_NE(drawn().find(c.end), std::string::npos) << drawn();
    // The new dimensions must be stored as well as drawn, or the next rebuild would return to the
    // old ones.
    EXPECT_NE(group("TRLV5$_$PARAMETRI-").find(c.stored), std::string::npos) << group("TRLV5$_$PARAMETRI-");
  }
}

// Parameter 16 follows the rotation (a curved wall's band is turned by half a turn), the other
// way round for a mirrored object.
TEST_F(RegenerateTest, TheTurnedSwitchFollowsTheRotationAndTheMirror) {
  // The switch is drawn as the y of the line's end: (1,1,0) means on, (1,0,0) off.
  define("", "LINE\nL\n(0 0 0) (1 $16 0)\n");
  struct Case {
    const char* what;
    int type;
    double rotation;
    bool mirrored;
    const char* end;
  };
  // At half pi the free object is already switched on while the curved one is still off; the
  // curved one is on at pi.
  const Case cases[] = {
      {"a curved opening at pi", kCurvedWall, kPi, false, "11=(1,1,0)"},
      {"a mirrored curved opening at pi", kCurvedWall, kPi, true, "11=(1,0,0)"},
      {"a curved opening at half pi", kCurvedWall, kPi / 2, false, "11=(1,0,0)"},
      {"a free object at half pi", kFreePoint, kPi / 2, false, "11=(1,1,0)"},
      {"a free object at 0", kFreePoint, 0.0, false, "11=(1,0,0)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    makeObject(c.type);
    last->rotation = c.rotation;
    // A negative x scale is what makes the object mirrored.
    if (c.mirrored) last->scale = {-1.0, 1.0, 1.0};
    ASSERT_EQ(write(), 1);
    const std::string before = blockName();
    regenerate();
    // The block from write() may already hold the expected line, so the text counts only once the
    // block is a new one.
    ASSERT_NE(blockName(), before);
    EXPECT_NE(drawn().find(c.end), std::string::npos) << drawn();
  }
}

TEST_F(RegenerateTest, TheMarkerIsDrawnAtTheStoredFixedPoint) {
  setSetupInt(test::kMarkerVariable, 1);
  setSetupReal(256, 2.0);  // the marker's size
  define("", "LINE\nL\n(0 0 0) (3 0 0)\n");
  for (double scale : {1.0, 2.0}) {
    SCOPED_TRACE(scale);
    makeObject(kFreePoint);
    last->scale = {scale, scale, scale};
    last->fixedPoints.reset();
    addPoint(last->fixedPoints, {0, 0, 0});
    // At scale 2 the stored x is 10, yet the marker must be drawn round 5 inside the block,
    // because the insert's scale doubles it again.
    addPoint(last->fixedPoints, {5 * scale, 0, 0});  // read already scaled
    // The index counts from 1, so 2 means the point at x 5.
    last->fixedPointIndex = 2;
    ASSERT_EQ(write(), 1);
    regenerate();
    const std::string entities = drawn();
    // With size 2 the marker reaches 1 to each side of (5,0), hence x from 4 to 6 at y -1.
    EXPECT_NE(entities.find("LINE 8=TRLV_FIXEDP_X 10=(4,-1,0) 11=(6,-1,0)"), std::string::npos) << entities;
  }
}

TEST_F(RegenerateTest, TheHostLayerIsTakenOnTheObjectsFloor) {
  define("", "LINE\n-$11030\n(0 0 0) (1 0 0)\n");
  makeObject(kStraightWallOpening);
  // The floor comes from this layer's "$300"; it replaces the "$0" of the layer stored in 11030.
  last->drawLayerLine = "TRLVDOORS$300";
  setSystemText(11030, "TRLV2DWALLS$0", last->parameters);
  ASSERT_EQ(write(), 1);
  regenerate();
  // The space after the name makes the match end there, so a longer floor number would not pass.
  EXPECT_NE(drawn().find("LINE 8=TRLV2DWALLS$300 "), std::string::npos) << drawn();
}

// A stair keeps which of its three switches is on as the dimensions' x; a value that is none of
// them turns none on.
TEST_F(RegenerateTest, AStairsStoredSwitchTurnsOnOneOfItsThreeParameters) {
  // Parameter 11008 stands for the parameter a stored 7 would reach past the three.
  define("$11001 = 0\n$11002 = 0\n$11003 = 0\n$11008 = 0\n",
         "LINE\nL\n(0 0 0) ($11002 $11003 1)\nLINE\nL\n(0 0 0) (5 5 $11008)\n");
  struct Case {
    double stored;
    const char* end;
  };
  // The stored value counts on from 11001: 1 turns on 11002, 2 turns on 11003. A 7 would land on
  // 11008, which must stay 0.
  for (const Case& c : {Case{1.0, "11=(1,0,1)"}, Case{2.0, "11=(0,1,1)"}, Case{7.0, "11=(0,0,1)"}}) {
    SCOPED_TRACE(c.stored);
    makeObject(kStairCutByRatio);
    ASSERT_EQ(write(), 1);
    const double dimensions[2] = {c.stored, 0.0};
    regenerate(dimensions, DimensionsMode::X);
    EXPECT_NE(drawn().find(c.end), std::string::npos) << drawn();
    // The second line ends in the value of 11008, so a 1 there would show a write beyond the three
    // switches.
    EXPECT_NE(drawn().find("11=(5,5,0)"), std::string::npos) << drawn();
  }
}

TEST_F(RegenerateTest, AFailedDrawingStoresNothing) {
  // The LINE has one point instead of two, which makes the drawing fail.
  define("", "LINE\nL\n(0 0 0)\n");
  makeObject(kStraightWallOpening);
  for (int n : {27, 25, 8}) setSystemValue(n, 90, last->parameters);
  ASSERT_EQ(write(), 1);
  const std::string before = blockName();
  const std::vector<std::string> dataBefore = groups();
  // These differ from the stored 90, so storing them before the drawing had succeeded would show
  // in the groups.
  const double wider[2] = {120, 240};
  regenerate(wider, DimensionsMode::Both);
  EXPECT_EQ(blockName(), before);
  EXPECT_EQ(groups(), dataBefore);
}

TEST_F(RegenerateTest, SectionDisplayValuesAreReplacedWithTheNewBlock) {
  define("", "LINE\nL\n(0 0 0) ($10002 0 0)\n");
  makeObject(kFreePoint);
  // Zeros are stored first, so the 7 found later can come only from the values passed in.
  for (int n = 10001; n <= 10005; ++n) setSystemValue(n, 0, last->parameters);
  ASSERT_EQ(write(), 1);
  // The five values go to 10001 to 10005 in order; the second, 7, lands in 10002, which the line
  // draws as its x.
  const SectionStateValues states{{1, 7, 3, 4, 5}};
  regenerate(nullptr, DimensionsMode::Both, nullptr, &states);
  EXPECT_NE(drawn().find("11=(7,0,0)"), std::string::npos) << drawn();
  // The number and its value are looked for side by side, so a 7 stored under another number does
  // not pass.
  EXPECT_NE(group("TRLV5$_$PARASPEC-").find("1070:10002 1040:7"), std::string::npos)
      << group("TRLV5$_$PARASPEC-");
}

}  // namespace
}  // namespace trlv
