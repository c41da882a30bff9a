// The DRAW dispatcher: the cursor rules, layer codes, ARRAY, the hatches after the block and
// the fixed-point marker.
#include <gtest/gtest.h>

#include <cstring>
#include <numbers>

#include "core/records/list_records.h"
#include "core/records/setup_record.h"
#include "objects/draw/draw_readers.h"
#include "objects/records/layer_codes.h"
#include "objects/tests/draw_fixture.h"
#include "objects/tests/transcript_marks.h"

namespace trlv {
namespace {

using Entities = std::vector<std::string>;

// A DRAW section whose last block was an ARRAY ends with the array's status.
constexpr int kDone = kPrimitiveDone;

// Runs small DRAW texts through the block generator and compares the returned status, the printed
// messages and the listed entities. A typical test calls prepare() to build a fresh context in
// last, sets parameters or flags on that context, then calls run() and reads blockEntities(). The
// order matters, since a later prepare() replaces the context and whatever was set on it. Expected
// LINE listings are spelled by one helper, which assumes the default extrusion (0,0,1). One test
// skips generation and calls the layer functions directly.
std::string line(const char* layer, const char* from, const char* to) {
  return std::string("LINE 8=") + layer + " 10=" + from + " 11=" + to + " 210=(0,0,1)";
}

using DrawBlockTest = test::DrawTest;

// Status 1 with an empty list means that the text was accepted and drew nothing. In the failing
// cases the empty list is only a filler, as entities are compared for positive results alone. The
// flag cases show both ways out: (0) on its own line skips the primitive until the next keyword,
// and (0) behind the layer does the same.
TEST_F(DrawBlockTest, Dispatcher) {
  checkDrawCases({
      {"no END fails even with every primitive read", "LINE\nL\n(0 0 0) (1 0 0)\n", -1000, {}},
      {"END_ARRAY and END_ROTATE at the top level are ignored",
       "END_ARRAY\nEND_ROTATE\nLINE\nL\n(0 0 0) (1 0 0)\nEND\n", 1,
       {line("L", "(0,0,0)", "(1,0,0)")}},
      {"an indented keyword is no keyword", " LINE\nL\n(0 0 0) (1 0 0)\nEND\n", 1, {}},
      {"a keyword is the line's first word", "LINE remark\nL\n(0 0 0) (1 0 0)\nEND\n", 1,
       {line("L", "(0,0,0)", "(1,0,0)")}},
      {"flag (0) skips the primitive, the next keyword is seen",
       "LINE\n(0)\nL\n(0 0 0) (1 0 0)\nLINE\nL\n(0 0 0) (2 0 0)\nEND\n", 1,
       {line("L", "(0,0,0)", "(2,0,0)")}},
      {"a parenthesised part on the layer line is the flag", "LINE\nL (0)\n(0 0 0) (1 0 0)\nEND\n",
       1, {}},
      {"nothing after the last group is read",
       "LINE\nL\n(0 0 0) (1 0 0) LINE\nL\n(0 0 0) (3 0 0)\nEND\n", 1,
       {line("L", "(0,0,0)", "(1,0,0)")}},
      {"a group may span lines", "LINE\nL\n(0 0 0) (1\n0 0)\nEND\n", -5, {}},
      {"-$12 takes the parameter's text", "LINE\n-$12\n(0 0 0) (1 0 0)\nEND\n", 1,
       {line("2DDOORS", "(0,0,0)", "(1,0,0)")}},
      {"-$13 without a text stays as written", "LINE\n-$13\n(0 0 0) (1 0 0)\nEND\n", 1,
       {line("-$13", "(0,0,0)", "(1,0,0)")}},
      {"-5 is no value token", "3DFACE\nF\n(0 0 0) (1 0 0) (1 1 0) (0 1 0) (-5)\nEND\n", -4, {}},
      {"-5 in a point group is a coordinate", "LINE\nL\n(-5 0 0) (1 -5 0)\nEND\n", 1,
       {line("L", "(-5,0,0)", "(1,-5,0)")}},
      {"a percent sign escapes a parenthesis", "TEXT\nT\n(0 0 0) (\"STANDARD\") (1) (0) (0) (\"a%)b\")\nEND\n", 1,
       {"TEXT 8=T 10=(0,0,0) 40=1 1=a)b 50=0 41=1 51=0 7=STANDARD 71=0 72=0 210=(0,0,1) 73=0"}},
  });
}

TEST_F(DrawBlockTest, UndefinedParametersAreReported) {
  test::startTranscript();
  // The same kind of mistake has three outcomes: in a point group it fails LINE with -5, in the
  // last group of 3DFACE it fails with -4, and in a generation flag it is reported while the line
  // is still drawn.
  prepare("LINE\nL\n(0 $44 0) (1 0 0)\nEND\n");
  EXPECT_EQ(run(), -5);
  prepare("3DFACE\nF\n(0 0 0) (1 0 0) (1 1 0) (0 1 0) ($45)\nEND\n");
  EXPECT_EQ(run(), -4);
  prepare("LINE\n($46)\nL\n(0 0 0) (1 0 0)\nEND\n");
  EXPECT_EQ(run(), 1);
  // The transcript gathers all three runs, so the messages must come in this order. The point
  // group adds the file name to the number (44-x.def), the other two give the number alone.
  EXPECT_EQ(test::printed(),
            "\nThe following parameter has not been defined: 44-x.def"
            "\nThe following parameter has not been defined: 45"
            "\nThe following parameter has not been defined: 46"
            "\nInvalid generation Flag! in file x.def");
  EXPECT_EQ(blockEntities().size(), 1u);  // an invalid flag is taken as 1
}

// The same layer code is generated under both settings: with 0 it stays as written, with 1 it
// loses both the TRLV prefix and the $300 ending.
TEST_F(DrawBlockTest, FloorLayerCode) {
  const struct {
    int floorLayersOff;  // TRLVLAYERQP
    const char* layer;
  } cases[] = {{0, "TRLV2DWALLS$300"}, {1, "2DWALLS"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.layer);
    setSetupInt(129, c.floorLayersOff);
    prepare("LINE\nTRLV2DWALLS$300\n(0 0 0) (1 0 0)\nEND\n");
    ASSERT_EQ(run(), 1);
    EXPECT_EQ(blockEntities(), Entities{line(c.layer, "(0,0,0)", "(1,0,0)")});
  }
}

// The pattern is written in lower case and the codes in upper case, so the match has to ignore
// case. Both 2D primitives disappear, whatever their kind, and the run still succeeds.
TEST_F(DrawBlockTest, NotGeneratedPattern) {
  TRLV_GENGRUPPO* groups = openGroupLists();
  ASSERT_NE(groups, nullptr);
  groups->dontGenerate() = {"2d*"};
  // The changed lists are closed before the run, as an ObjectARX object left open for write cannot
  // be opened again by the code that reads it.
  groups->close();
  prepare("LINE\n2DLINES\n(0 0 0) (1 0 0)\nLINE\n3DLINES\n(0 0 0) (2 0 0)\n"
          "TEXT\n2DTEXT\n(0 0 0) (\"STANDARD\") (1) (0) (0) (\"a\")\nEND\n");
  ASSERT_EQ(run(), 1);
  EXPECT_EQ(blockEntities(), Entities{line("3DLINES", "(0,0,0)", "(2,0,0)")});
}

// The layer functions are called directly here, so the END text serves only to obtain a context.
// The mixed-case codes 2dDoors and 3dDoors, and old against OLD, check that neither the prefix
// test nor the renaming depends on case.
TEST_F(DrawBlockTest, ContextLayerFilters) {
  const struct {
    const char* what;
    bool only3D;
    bool overlay;
    const char* code;
    bool drawn;
    const char* layer;
  } cases[] = {
      {"a 2D code of a 3D-only object", true, false, "2dDoors", false, "2dDoors"},
      {"a 3D code of a 3D-only object", true, false, "3DDOORS", true, "3DDOORS"},
      {"a 3D code of an overlay", false, true, "3dDoors", false, "3dDoors"},
      {"a 2D code of an overlay takes its layer", false, true, "2DDOORS", true, "STATE1"},
      {"a renamed code", false, false, "old", true, "NEWNAME"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    prepare("END\n");
    last->only3D = c.only3D;
    last->overlayMode = c.overlay;
    last->auxText = "STATE1";
    last->layerChanges = {{"OLD", "NEWNAME"}};
    std::string code = c.code;
    // Both calls work on the same string: the renaming rewrites it first, and the resolving then
    // judges the new name and may replace it again, as with STATE1 for an overlay.
    applyLayerRenames(*last, code);
    EXPECT_EQ(resolveLayerCode(true, code, last.get(), catalogue, false, 0.0), c.drawn);
    EXPECT_EQ(code, c.layer);
  }
  // Each pass replaces last, so this looks at the records of the final case, the renamed code.
  EXPECT_FALSE(last->layerRecords.empty());  // new layers wait for the placement driver
}

TEST_F(DrawBlockTest, Arrays) {
  // The last line, END_ARRAY with its line break, is 10 characters long. The case without
  // END_ARRAY cuts exactly these off, so the two must change together.
  const char* body3 = "ARRAY\n(3) (100 0 0) (0 0 0) (0)\nLINE\nL\n(0 0 0) (0 10 0)\nEND_ARRAY\n";
  // The header groups are the count, the displacement per step, the centre and the angle per step.
  // Step k, counted from 0, moves by k times the displacement: 0, 100 and 200 for count 3. N is
  // the same k, so N * 7 gives 0 and 7. With $15 as pi, the second arc's centre goes from (1,0) to
  // (-1,0) apart from rounding, and its angles 0 and 1 become 3.14159 and 4.14159.
  checkDrawCases({
      {"count 3 repeats at x 0, 100 and 200", std::string(body3) + "END\n", kDone,
       {line("L", "(0,0,0)", "(0,10,0)"), line("L", "(100,0,0)", "(100,10,0)"),
        line("L", "(200,0,0)", "(200,10,0)")}},
      {"count 0 draws nothing, the dispatcher goes on",
       "ARRAY\n(0) (100 0 0) (0 0 0) (0)\nLINE\nL\n(0 0 0) (0 10 0)\nEND_ARRAY\n"
       "LINE\nM\n(0 0 0) (1 0 0)\nEND\n",
       kDone, {line("M", "(0,0,0)", "(1,0,0)")}},
      {"a nested ARRAY of flag 0 is skipped whole in every step",
       "ARRAY\n(2) (100 0 0) (0 0 0) (0)\nARRAY\n(5) (0 1 0) (0 0 0) (0)\n(0)\nLINE\nX\n"
       "(0 0 0) (1 0 0)\nEND_ARRAY\nLINE\nL\n(0 0 0) (0 10 0)\nEND_ARRAY\nEND\n",
       kDone, {line("L", "(0,0,0)", "(0,10,0)"), line("L", "(100,0,0)", "(100,10,0)")}},
      {"a nested ARRAY starts at the outer step's image of the origin",
       "ARRAY\n(2) (100 0 0) (0 0 0) (0)\nARRAY\n(2) (0 10 0) (0 0 0) (0)\nLINE\nL\n"
       "(0 0 0) (1 0 0)\nEND_ARRAY\nEND_ARRAY\nEND\n",
       kDone,
       {line("L", "(0,0,0)", "(1,0,0)"), line("L", "(0,10,0)", "(1,10,0)"),
        line("L", "(100,0,0)", "(101,0,0)"), line("L", "(100,10,0)", "(101,10,0)")}},
      {"a step angle turns each copy about the centre",
       "ARRAY\n(2) (0 0 0) (0 0 0) ($15)\nARC\nA\n(1 0 0) (0 0 1) (1 0 0 1)\nEND_ARRAY\nEND\n", kDone,
       {"ARC 8=A 10=(1,0,0) 40=1 210=(0,0,1) 50=0 51=1",
        "ARC 8=A 10=(-1,1.22465e-16,0) 40=1 210=(0,0,1) 50=3.14159 51=4.14159"}},
      {"ARRAY_VARN variables drive each step",
       "ARRAY\n(2) (0 0 0) (0 0 0) (0)\nARRAY_VARN\n$50 = N * 7;\nEND_VARN\nLINE\nL\n"
       "(0 0 0) ($50 0 0)\nEND_ARRAY\nEND\n",
       kDone, {line("L", "(0,0,0)", "(0,0,0)"), line("L", "(0,0,0)", "(7,0,0)")}},
      {"an ARRAY without END_ARRAY", std::string(body3, std::strlen(body3) - 10) + "END\n", -101,
       {}},
      {"a step evaluation that fails",
       "ARRAY\n(2) (0 0 0) (0 0 0) (0)\nARRAY_VARN\n$50 = (2 + 3;\nEND_VARN\nEND_ARRAY\nEND\n",
       -102, {}},
      {"an ARRAY_VARN line without an equals sign",
       "ARRAY\n(2) (0 0 0) (0 0 0) (0)\nARRAY_VARN\n$50 N;\nEND_VARN\nEND_ARRAY\nEND\n", -101,
       {}},
      {"a bad count group", "ARRAY\n(x) (100 0 0) (0 0 0) (0)\nEND_ARRAY\nEND\n", -121, {}},
      {"a PFACE beyond the 80 of an array", "ARRAY\n(1) (0 0 0) (0 0 0) (0)\nPFACE\nF\n81 1\n"
       "END_ARRAY\nEND\n", -106, {}},
      {"a PFACE face naming vertex 5 of 4 in an array",
       "ARRAY\n(1) (0 0 0) (0 0 0) (0)\nPFACE\nF\n4 1\n(0 0 0) (1 0 0) (1 1 0) (0 1 0)\n"
       "(1 2 3 5)\nEND_ARRAY\nEND\n",
       -110, {}},
  });
}

TEST_F(DrawBlockTest, ArrayVariablesGiveTheirValuesBack) {
  prepare("ARRAY\n(3) (0 0 0) (0 0 0) (0)\nARRAY_VARN\n$50 = N;\nEND_VARN\nEND_ARRAY\nEND\n");
  // Set after prepare(), because the parameters belong to the context that prepare() creates. The
  // three steps then give $50 the values 0, 1 and 2, and none of them may outlast the array.
  setReal(50, 42.0);
  ASSERT_EQ(run(), kDone);
  double value = 0.0;
  std::string text;
  getParameterValue(50, value, text, last->parameters);
  EXPECT_EQ(value, 42.0);
}

// Supplies one pattern from acadiso.pat and one from a file named after the pattern itself. The
// two places decide the type in group 76: 1 for the predefined pattern, 2 for the custom one.
class DrawHatchTest : public DrawBlockTest {
 protected:
  void SetUp() override {
    DrawBlockTest::SetUp();
    support.write("acadiso.pat", "*ANSI31, iron\n45, 0,0, 0,3.175\n");
    support.write("MYPAT.pat", "*MYPAT, mine\n0, 0,0, 0,1\n");
  }
  // The pattern type (76) and name (2) of the block's hatch.
  std::string hatchOf(const std::string& pattern, double scale) {
    // std::to_string writes six decimals, so 1e-6 arrives as 0.000001; a smaller scale could reach
    // the text as zero.
    prepare("HATCH\nH\n" + pattern + "\n4\n(" + std::to_string(scale) + " 0 0)\n" +
            "(0 0 0) (10 0 0) (10 10 0) (0 10 0)\nEND\n");
    EXPECT_EQ(run(), 1);
    for (const std::string& e : blockEntities()) {
      if (e.rfind("HATCH", 0) != 0) continue;
      // The leading blank keeps the search for 2= from stopping inside a code such as 42=. Each
      // piece runs to the next blank, or to the end of the text when there is none, which gives
      // for example "2=MYPAT 76=2".
      std::size_t type = e.find(" 76=");
      std::size_t name = e.find(" 2=");
      return e.substr(name + 1, e.find(' ', name + 1) - name - 1) + " " +
             e.substr(type + 1, e.find(' ', type + 1) - type - 1);
    }
    // An empty result means that the block holds no hatch.
    return "";
  }
};

TEST_F(DrawHatchTest, PatternTypes) {
  EXPECT_EQ(hatchOf("MYPAT", 1.0), "2=MYPAT 76=2");
  EXPECT_EQ(hatchOf("ANSI31", 1.0), "2=ANSI31 76=1");
}

TEST_F(DrawHatchTest, TooTightIsReportedAndDropped) {
  addLayer("H");
  test::startTranscript();
  // The hatch is dropped without failing the block: hatchOf() itself expects status 1 here.
  EXPECT_EQ(hatchOf("ANSI31", 1e-6), "");
  EXPECT_EQ(test::printed(), "\nHatch is too tight, use a bigger scale factor");
}

TEST_F(DrawBlockTest, ArrayWithoutEndIsReported) {
  test::startTranscript();
  // END is missing too, but the array's own status -101 comes back and not the dispatcher's -1000.
  EXPECT_EQ(generate("ARRAY\n(1) (0 0 0) (0 0 0) (0)\nLINE\nL\n(0 0 0) (1 0 0)\n"), -101);
  EXPECT_EQ(test::printed(), "\nError: invalid $ code  in expression: ARRAY");
}

TEST_F(DrawBlockTest, NoMarkerWhenSwitchedOff) {
  // The size alone must not bring up the marker; the fixture has already set the switch to 0.
  setSetupReal(256, 2.0);
  ASSERT_EQ(generate("LINE\nL\n(0 0 0) (1 0 0)\nEND\n"), 1);
  EXPECT_EQ(blockEntities().size(), 1u);
}

TEST_F(DrawBlockTest, FixedPointMarker) {
  setSetupInt(test::kMarkerVariable, 1);
  setSetupReal(256, 2.0);  // the marker's size
  prepare("LINE\nL\n(0 0 0) (1 0 0)\nEND\n");
  last->scale = {-1.0, 1.0, 1.0};  // mirrored: FIXP gave the scaled point
  PointNode* fixed = nullptr;
  appendPoint(&fixed, {-10.0, 0.0, 0.0}, 0, 0, 0);
  // The list is built through a raw head pointer and then handed to the context, which owns it
  // from here on.
  last->fixedPoints.reset(fixed);
  ASSERT_EQ(run(), 1);
  Entities entities = blockEntities();
  // Entry 0 is the LINE itself, and the marker takes the six entries after it. The stored x of -10
  // times the scale -1 puts the centre at (10,0,0), and size 2 reaches 1 to each side, hence x
  // from 9 to 11 and y from -1 to 1.
  ASSERT_EQ(entities.size(), 7u);
  EXPECT_EQ(entities[1], line("TRLV_FIXEDP_X", "(9,-1,0)", "(11,-1,0)"));
  EXPECT_EQ(entities[5], line("TRLV_FIXEDP_X", "(9,-1,0)", "(11,1,0)"));
}

TEST_F(DrawBlockTest, FailedGenerationKeepsTheBlockName) {
  prepare("LINE\nL\n(0 0 0) (1 0 0)\nEND\n");
  last->blockName = "*U7";
  // Takes the END line away, so that generation fails after the name has been set; a failed run
  // must leave that name in place.
  last->lines->lines.pop_back();
  EXPECT_EQ(run(), -1000);
  EXPECT_EQ(last->blockName, "*U7");
}

}  // namespace
}  // namespace trlv
