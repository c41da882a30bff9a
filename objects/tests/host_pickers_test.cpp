// The host pickers through scripted answers, with test doubles of the walls and coverings
// services: prompts by mode, cycle and keywords, what Enter, Modify and Replace give, each
// refusal, the hosts they find, and refindHost for every object type.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "core/geometry/host_points.h"
#include "core/geometry/wall_entity.h"
#include "core/geometry/xdata_names.h"
#include "docapi.h"
#include "edapi.h"
#include "objects/placement/host_picker_prompts.h"
#include "objects/placement/host_pickers.h"
#include "objects/tests/host_fitting_fixture.h"
#include "objects/tests/transcript_marks.h"

namespace trlv {
namespace {

using test::messages;
using test::printed;
using test::startTranscript;

class PickerTest : public test::HostFittingTest {
 protected:
  void SetUp() override {
    HostFittingTest::SetUp();
    // The wall picker: missed picks asked again, a pick of no wall entity of the kind 0.
    hostFittingServices().pickWallEntity = [this](const char* kind, const char* prompt,
                                                  ads_name entity, double& elevation, bool,
                                                  const char* keywords, Point3& picked) {
      calls.push_back(std::string("pickWallEntity ") + kind);
      for (;;) {
        acedInitGet(0, keywords);
        ads_point at;
        const int status = acedEntSel(prompt, entity, at);
        if (status == RTCAN) return -2;
        if (status == RTKWORD) return -1;
        if (status == RTERROR) {
          if (takeMissed()) continue;
          return -3;
        }
        picked = {at[0], at[1], at[2]};
        return checkWallEntity(entity, kind, false, elevation, false, false) ? 1 : 0;
      }
    };
  }
  static bool takeMissed() {
    resbuf value;
    return acedGetVar("ERRNO", &value) == RTNORM && value.resval.rint == 7;
  }
  // How often the text was shown; a leading line break, which the command line drops at a
  // line start, is not counted.
  int count(std::string text) {
    if (!text.empty() && text[0] == '\n') text.erase(0, 1);
    const std::string& t = trlvtest::transcriptText();
    int n = 0;
    for (auto at = t.find(text); at != std::string::npos; at = t.find(text, at + 1)) ++n;
    return n;
  }
  // A straight wall (0,0)-(10,0) with its other side at y 0.3.
  void straightWall(ads_name inside, ads_name other) {
    line({0, 0, 0}, {10, 0, 0}, inside);
    line({0, 0.3, 0}, {10, 0.3, 0}, other);
  }
  // A parametric object: a line with the object's parameter data.
  void parametricLine(const Point3& a, const Point3& b, ads_name name) {
    const ads_point from = {a.x, a.y, a.z}, to = {b.x, b.y, b.z};
    ASSERT_TRUE(makeEntity(ResbufPtr(acutBuildList(RTDXF0, "LINE", 8, "OTHER", 10, from, 11, to,
                                                   -3, 1001, xdata::kParameters, 1000, "x", 0)),
                           name));
  }
};

using Picker = std::function<int(ObjectContext&, int)>;

struct PickerRow {
  const char* name;
  Picker pick;
  const char* prompts[4];  // first, with keywords, later cycles, other modes
  int enterFirst;          // kAskAgain: the first prompt asks again
};

const PickerRow kPickers[] = {
    {"corner", pickWallCorner,
     {"\nSelect one of the two lines that forms the corner:",
      "\nSelect one of the two lines that forms the corner or [Modify parameters/Replace]:",
      "\nSelect one of the two lines that forms the corner or Enter to exit:",
      "\nSelect one of the two lines that forms the corner or Enter to accept the previous "
      "position:"},
     kAskAgain},
    {"accessory", pickAccessoryPoint,
     {"\nSpecify an accessories insertion point on the main object or Enter for free insertion:",
      "\nSpecify an accessories insertion point on the main object/Enter for free insertion or "
      "[Modify parameters/Replace:",
      "\nSpecify an accessories insertion point on the main object or Enter to exit:",
      "\nSpecify an accessories insertion point on the main object or Enter to leave unmoved:"},
     0},
    {"slab", pickSlab,
     {"\nSelect the slab on which to insert the object:",
      "\nSelect the slab on which to insert the object or Enter to exit or [Modify "
      "parameters/Replace]:",
      "\nSelect the slab on which to insert the object or Enter to exit:",
      "\nSelect the slab on which to insert the object or Enter to accept the previous position:"},
     kAskAgain},
    {"stair side", pickStairSide,
     {"\nSelect the stair on the side where to insert the handrail:",
      "\nSelect the stair on the side where to insert the handrail or [Modify "
      "parameters/Replace]:",
      "\nSelect the stair on the side where to insert the handrail or Enter to exit:",
      "\nSelect the stair on the side where to insert the handrail or Enter to accept the "
      "previous position:"},
     kAskAgain},
    {"stair corner", pickStairCorner,
     {"\nSelect the stair where to insert the corner handrail:",
      "\nSelect the stair where to insert the corner handrail or [Modify parameters/Replace]:",
      "\nSelect the stair where to insert the corner handrail or Enter to exit:",
      "\nSelect the stair where to insert the corner handrail or Enter to accept the previous "
      "position:"},
     kAskAgain},
    {"inside arc", pickWallInsideArc,
     {"\nSelect the inside arc of the wall:",
      "\nSelect the inside arc of the wall or [Modify parameters/Replace]:",
      "\nSelect the inside arc of the wall or Enter to exit:",
      "\nSelect the inside arc of the wall or Enter to accept the previous position:"},
     kAskAgain},
};

TEST_F(PickerTest, PromptsAndEnterByModeCycleAndKeywords) {
  struct Column {
    const char* name;
    int mode, cycle;
    bool offer;
    int prompt;  // index in the row's prompts
  };
  const Column columns[] = {
      {"mode 0, cycle 0", 0, 0, false, 0},
      {"mode 0, cycle 0, keywords", 0, 0, true, 1},
      {"mode 0, cycle 2", 0, 2, true, 2},
      {"modify", 1, 0, true, 3},
      {"replace", 2, 3, false, 3},
  };
  for (const PickerRow& row : kPickers) {
    for (const Column& column : columns) {
      SCOPED_TRACE(std::string(row.name) + ", " + column.name);
      const bool first = column.mode == 0 && column.cycle == 0;
      const int expected = column.mode != 0 ? 0 : !first ? -1 : row.enterFirst;
      input << "";
      if (expected == kAskAgain) input << "*cancel*";
      context->mode = column.mode;
      context->offerModifyReplace = column.offer;
      EXPECT_EQ(row.pick(*context, column.cycle), expected == kAskAgain ? -1 : expected);
      EXPECT_EQ(count(row.prompts[column.prompt]), expected == kAskAgain ? 2 : 1)
          << trlvtest::transcriptText();
      EXPECT_TRUE(input.empty());
      freshDrawing();
    }
  }
}

TEST_F(PickerTest, InsideLinePromptsIgnoreTheCycle) {
  const char* exit = "\nSelect inner wall side or Enter to exit:";
  const char* keywords =
      "\nSelect the inside line of the wall or Enter to exit or [Modify parameters/Replace]:";
  const char* free = "\nSelect inner wall side or Enter for insert without wall:";
  const char* previous =
      "\nSelect the inside line of the wall or Enter to accept the previous position:";
  struct Case {
    int mode, cycle;
    bool offer, freeOpenings;
    const char* prompt;
    int enter;
  };
  const Case cases[] = {
      {0, 0, false, false, exit, -1},     {0, 1, false, false, exit, -1},
      {0, 0, true, false, keywords, -1},  {0, 2, true, false, keywords, -1},
      {0, 0, true, true, free, 0},        {0, 1, true, true, free, -1},
      {1, 0, true, true, previous, 0},    {2, 1, false, false, previous, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.prompt) + " cycle " + std::to_string(c.cycle));
    input << "";
    context->mode = c.mode;
    context->offerModifyReplace = c.offer;
    context->freeOpenings = c.freeOpenings;
    EXPECT_EQ(pickWallInsideLine(*context, c.cycle), c.enter);
    EXPECT_EQ(count(c.prompt), 1);
    // Keywords only with the keyword prompt: "Replace" is no answer elsewhere.
    input << "Replace";
    if (c.prompt != keywords) input << "*cancel*";
    EXPECT_EQ(pickWallInsideLine(*context, c.cycle), c.prompt == keywords ? 1000 : -1);
    freshDrawing();
  }
}

TEST_F(PickerTest, ModifyOpensTheDialogThenAsksAgainAndReplaceGives1000) {
  for (const PickerRow& row : kPickers) {
    SCOPED_TRACE(row.name);
    context->offerModifyReplace = true;
    input << "modify" << "Replace";
    EXPECT_EQ(row.pick(*context, 0), kPickedReplace);
    const bool wallPicker = std::string(row.name) == "inside arc";
    const std::vector<std::string> expected =
        wallPicker ? std::vector<std::string>{"pickWallEntity ARC", "pickWallEntity ARC"}
                   : std::vector<std::string>{};
    EXPECT_EQ(calls, expected);
    EXPECT_TRUE(shown("Insert object"));
    EXPECT_EQ(count(row.prompts[1]), 2);
    freshDrawing();
  }
}

TEST_F(PickerTest, InsideLineFindsTheOtherSide) {
  ads_name inside, other;
  straightWall(inside, other);
  input << "4,0.001";
  ASSERT_EQ(pickWallInsideLine(*context, 0), 1);
  EXPECT_TRUE(sameEntity(context->hostEntity, inside));
  EXPECT_TRUE(sameEntity(context->otherHostEntity, other));
  EXPECT_NEAR(context->hostPoints[8].x, 4.0, 1e-12);
  EXPECT_EQ(context->hostPoints[8].y, 0.0);  // the foot on the line
  EXPECT_TRUE(context->hostRefound);
}

TEST_F(PickerTest, InsideLineRefusals) {
  ads_name inside, other, loose;
  straightWall(inside, other);
  line({0, 5, 0}, {10, 5, 0}, loose, "OTHER");
  startTranscript();
  input << "5,5" << "*cancel*";
  EXPECT_EQ(pickWallInsideLine(*context, 0), -1);
  EXPECT_NE(printed().find(
                "\nThe selected object is not a line representing a wall of the current floor"),
            std::string::npos);
  freshDrawing();
  line({0, 0, 0}, {10, 0, 0}, inside);  // no other side
  startTranscript();
  input << "4,0";
  EXPECT_EQ(pickWallInsideLine(*context, 0), -1);
  EXPECT_NE(printed().find("\nCannot find the other side of the wall"), std::string::npos);
}

TEST_F(PickerTest, GivenWallLine) {
  ads_name inside, other;
  straightWall(inside, other);
  EXPECT_EQ(useGivenWallLine(*context, {3, 0.3, 0}), 1);
  EXPECT_TRUE(sameEntity(context->hostEntity, other));
  EXPECT_TRUE(sameEntity(context->otherHostEntity, inside));
  EXPECT_EQ(input.dryPrompts(), 0);  // with a point given no alignment is asked
  freshDrawing();
  straightWall(inside, other);
  EXPECT_EQ(useGivenWallLine(*context, {3, 2, 0}), -1);  // on no wall line
  EXPECT_FALSE(hasEntity(context->hostEntity));
  freshDrawing();
  startTranscript();
  EXPECT_EQ(useGivenWallLine(*context, {3, 2, 0}), -1);
  EXPECT_EQ(printed(), "\nThere are no LINE entities on the walls layers");
}

TEST_F(PickerTest, InsideArc) {
  setChord(0.1);
  context->objectType = kCurvedWall;
  setSystemValue(8, 1.0, context->parameters);
  context->rotation = 1.0;
  ads_name inner, outer, smaller;
  arc({0, 0, 0}, 5.0, 0.0, 2.0, inner);
  arc({0, 0, 0}, 5.3, 0.0, 2.0, outer);
  arc({0, 0, 0}, 4.0, 0.0, 2.0, smaller);
  struct Case {
    const char* name;
    const char* pick;
    double chord;
    int result;
    const char* message;
  };
  const Case cases[] = {
      {"the inside arc", "0,5", 0.1, 1, ""},
      {"the outer arc has no larger concentric arc", "0,5.3", 0.1, -1,
       "\nThere are no valid arcs on the wall layers"},
      {"a failed approximation is no host", "0,5", 20.0, -1,
       "\nThe approximation for the curved wall is too high"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    setChord(c.chord);
    input << c.pick;
    startTranscript();
    EXPECT_EQ(pickWallInsideArc(*context, 0), c.result);
    EXPECT_EQ(messages(), c.message);
    if (c.result == 1) {
      EXPECT_TRUE(sameEntity(context->otherHostEntity, outer));
      EXPECT_EQ(context->insertionPoint.x, 0.0);
    }
  }
  input << "0,4" << "*cancel*";  // a line is no arc: asked again
  ads_name straight;
  line({-1, 4, 0}, {1, 4, 0}, straight);
  EXPECT_EQ(pickWallInsideArc(*context, 0), -1);
}

TEST_F(PickerTest, CornerAtTheNearerEndAndAFarLineNotTaken) {
  ads_name host, far;
  line({0, 0, 0}, {10, 0, 0}, host);
  line({0, 1000.5, 0}, {10, 1000.5, 0}, far);
  startTranscript();
  input << "8,0";
  EXPECT_EQ(pickWallCorner(*context, 0), -1);
  EXPECT_EQ(messages(), "\nCannot find the other side of the wall");
  EXPECT_EQ(context->insertionPoint.x, 10.0);

  ads_name other, third, fourth;
  line({10, 0.3, 0}, {0, 0.3, 0}, other);
  line({10, 0, 0}, {10, -5, 0}, third);
  line({10, 0.3, 0}, {10.3, -5, 0}, fourth);
  input << "8,0";
  EXPECT_EQ(pickWallCorner(*context, 0), 1);
  EXPECT_TRUE(sameEntity(context->otherHostEntity, other));
  EXPECT_EQ(context->alignment, 2);
  EXPECT_EQ(context->insertionPoint.x, 10.0);
}

TEST_F(PickerTest, Slab) {
  ads_name roof, slabEntity, plain;
  slab(16, 0.3, 0.0, roof);
  line({20, 0, 0}, {30, 0, 0}, plain, "OTHER");
  startTranscript();
  input << "0,0" << "25,0" << "*cancel*";
  EXPECT_EQ(pickSlab(*context, 0), -1);
  EXPECT_EQ(messages(), "\nThe selected object is not a slab\nThe selected object is not a slab");
  freshDrawing();
  slab(1, 0.3, 1.0, slabEntity);
  context->offerModifyReplace = true;
  input << "Modify" << "0,0";  // the dialog, then the pick
  EXPECT_EQ(pickSlab(*context, 0), 1);
  EXPECT_TRUE(shown("Insert object"));
  EXPECT_NEAR(parameter(24, *context), 0.3 * std::sqrt(2.0), 1e-12);
}

TEST_F(PickerTest, AccessoryPoint) {
  ads_name plain, main, round;
  line({200, 0, 0}, {300, 0, 0}, plain, "OTHER");
  parametricLine({0, 0, 2}, {100, 0, 2}, main);
  const ads_point centre = {0, 50, 0};
  ASSERT_TRUE(makeEntity(ResbufPtr(acutBuildList(RTDXF0, "CIRCLE", 8, "OTHER", 10, centre, 40,
                                                 5.0, -3, 1001, xdata::kParameters, 1000, "x",
                                                 0)),
                         round));
  startTranscript();
  // A circle has no end to snap to: asked again without a word.
  input << "250,0" << "5,50" << "100,0";
  EXPECT_EQ(pickAccessoryPoint(*context, 0), 1);
  EXPECT_EQ(messages(), "\nSelected object is invalid");
  EXPECT_EQ(count("Specify an accessories"), 3);
  EXPECT_TRUE(sameEntity(context->hostEntity, main));
  EXPECT_EQ(context->insertionPoint.x, 100.0);
  EXPECT_EQ(context->elevation, 2.0);
}

// A stair: a block reference turned by 0.5 and scaled in x whose two sides lie at y 0 and y 5
// from x 0 to 10 in the drawing, with its handrail records (those sides and, when asked, a
// corner record) in world points as the insertion writes them.
class StairPickerTest : public PickerTest {
 protected:
  static constexpr double kTurn = 0.5;
  void stair(double xScale, bool withCorner, bool withData, ads_name name) {
    const ads_point origin = {0, 0, 0}, east = {10, 0, 0}, north = {0, 5, 0},
                    northEast = {10, 5, 0};
    // The block point that the reference puts at the world point.
    auto inBlock = [xScale](const ads_point w, ads_point b) {
      b[0] = (std::cos(-kTurn) * w[0] - std::sin(-kTurn) * w[1]) / xScale;
      b[1] = std::sin(-kTurn) * w[0] + std::cos(-kTurn) * w[1];
      b[2] = w[2];
    };
    auto side = [&](const ads_point a, const ads_point b) {
      ads_point ba, bb;
      inBlock(a, ba);
      inBlock(b, bb);
      acdbEntMake(ResbufPtr(acutBuildList(RTDXF0, "LINE", 8, "0", 10, ba, 11, bb, 0)).get());
    };
    ASSERT_EQ(acdbEntMake(ResbufPtr(acutBuildList(RTDXF0, "BLOCK", 2, "STAIR", 70, 0, 10, origin,
                                                  0)).get()),
              RTNORM);
    side(origin, east);
    side(north, northEast);
    const ads_point step = {5, 0, 0}, stepTop = {5, 5, 0};
    side(step, stepTop);  // on no side
    ASSERT_EQ(acdbEntMake(ResbufPtr(acutBuildList(RTDXF0, "ENDBLK", 0)).get()), RTNORM);
    ResbufPtr head(acutBuildList(RTDXF0, "INSERT", 8, "0", 2, "STAIR", 10, origin, 41, xScale,
                                 42, 1.0, 43, 1.0, 50, kTurn, 0));
    if (withData) {
      resbuf* tail = head.get();
      while (tail->rbnext != nullptr) tail = tail->rbnext;
      tail->rbnext = acutBuildList(-3, 1001, xdata::kHandrailRecords, 0);
      tail = tail->rbnext->rbnext;
      auto record = [&](double r5, double r7, const ads_point p1, const ads_point p2,
                        const ads_point p3) {
        tail->rbnext = acutBuildList(1002, "{", 1040, 1.0, 1040, 2.0, 1040, 3.0, 1040, 4.0, 1040,
                                     r5, 1040, 0.0, 1011, origin, 1040, r7, 1011, p1, 1011, p2,
                                     1011, p3, 1002, "}", 0);
        while (tail->rbnext != nullptr) tail = tail->rbnext;
      };
      record(0.0, 0.2, origin, east, northEast);
      record(0.0, 0.4, north, northEast, east);
      if (withCorner) record(-1.0, 0.6, origin, north, east);
    }
    ASSERT_TRUE(makeEntity(head, name));
  }
  double r7(std::size_t i) { return context->handrails.at(i).values[6]; }
};

TEST_F(StairPickerTest, SideUnderThePickComesFirst) {
  struct Case {
    const char* name;
    double xScale;
    std::vector<std::string> answers;
    double firstR7, secondR7;
    const char* message;
  };
  const Case cases[] = {
      // the records run in the reverse order of the data: the side at y 5 comes first
      {"the side at y 5", 1.0, {"5,5"}, 0.4 + 0.5, 0.2, ""},
      {"the side at y 0, the list turned", 1.0, {"5,0"}, 0.2 + 0.5, 0.4, ""},
      {"mirrored in x: r7 changes sign before the rotation", -1.0, {"5,0"}, -0.2 + 0.5, -0.4,
       ""},
      {"a point on no side is asked again", 1.0, {"5,2.5", "5,5"}, 0.4 + 0.5, 0.2,
       "\nI cannot find the side of the stair"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ads_name name;
    stair(c.xScale, true, true, name);
    for (const std::string& a : c.answers) input << a;
    startTranscript();
    ASSERT_EQ(pickStairSide(*context, 0), 1);
    EXPECT_TRUE(input.empty());
    EXPECT_EQ(messages(), c.message);
    ASSERT_EQ(context->handrails.size(), 2u);  // the corner record dropped
    EXPECT_NEAR(r7(0), c.firstR7, 1e-12);
    EXPECT_NEAR(r7(1), c.secondR7, 1e-12);
    EXPECT_EQ(context->mirrored, c.xScale < 0);
    EXPECT_FALSE(hasEntity(context->hostEntity));
    freshDrawing();
  }
}

TEST_F(StairPickerTest, CornerAndMissingData) {
  struct Case {
    const char* name;
    bool corner, data;
    Picker pick;
    int result;
    const char* message;
  };
  const Case cases[] = {
      {"the corner record alone", true, true, pickStairCorner, 1, ""},
      {"no corner record", false, true, pickStairCorner, -1,
       "\nThe stair doesn't have information to insert the corner handrail"},
      {"no data for a side", true, false, pickStairSide, -1,
       "\nThe stair doesn't have enough information to insert the handrail"},
      {"no data for a corner", true, false, pickStairCorner, -1,
       "\nThe stair doesn't have enough information to insert the handrail"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ads_name name;
    stair(1.0, c.corner, c.data, name);
    input << "5,5";
    startTranscript();
    EXPECT_EQ(c.pick(*context, 0), c.result);
    EXPECT_EQ(messages(), c.message);
    if (c.result == 1) {
      ASSERT_EQ(context->handrails.size(), 1u);
      EXPECT_NEAR(r7(0), 0.6 + 0.5, 1e-12);
      EXPECT_EQ(context->handrails[0].values[3], -1.0);
    }
    freshDrawing();
  }
}

// refindHost with the rejoin and hole services erasing the object and giving the hosts the
// test names.
class RefindTest : public PickerTest {
 protected:
  void SetUp() override {
    PickerTest::SetUp();
    HostFittingServices& s = hostFittingServices();
    auto give = [this](const ads_name object, ads_name a, ads_name b, const char* name) {
      calls.push_back(name);
      acdbEntDel(object);
      if (found) {
        copyEntity(a, hosts[0]);
        copyEntity(b, hosts[1]);
      }
    };
    s.rejoinStraightWall = [give](const ads_name o, ads_name a, ads_name b) {
      give(o, a, b, "rejoinStraightWall");
    };
    s.rejoinCurvedWall = [give](const ads_name o, ads_name a, ads_name b) {
      give(o, a, b, "rejoinCurvedWall");
    };
    s.rejoinCornerWall = [give, this](const ads_name o, ads_name lines[4]) {
      give(o, lines[0], lines[1], "rejoinCornerWall");
      if (found) {
        copyEntity(lines[2], hosts[2]);
        copyEntity(lines[3], hosts[3]);
      }
    };
    s.rejoinWallsAtPillar = [this](const ads_name o) {
      calls.push_back("rejoinWallsAtPillar");
      acdbEntDel(o);
    };
    s.regenWallMesh = [this](const ads_name, const ads_name, double, const ads_name c,
                             const ads_name) {
      calls.push_back(c ? "regenWallMesh 4" : "regenWallMesh 2");
    };
    s.eraseHoleObject = [this](const ads_name o, ads_name slabName) {
      calls.push_back("eraseHoleObject");
      acdbEntDel(o);
      if (!found) return 0;
      copyEntity(slabName, hosts[0]);
      return 1;
    };
  }
  bool found = true;
  ads_name hosts[4] = {{0, 0}, {0, 0}, {0, 0}, {0, 0}};
};

TEST_F(RefindTest, EveryType) {
  struct Case {
    int type;
    bool found;
    int result;
    const char* message;
    std::vector<std::string> calls;
  };
  const Case cases[] = {
      {11, true, 1, "", {"rejoinStraightWall", "regenWallMesh 2", "lineFace", "lineFace"}},
      {11, false, 0, "\nI can't find anymore the wall lines", {"rejoinStraightWall", "regenWallMesh 2"}},
      {12, false, 0, "\nI can't find anymore the wall arcs", {"rejoinCurvedWall", "regenWallMesh 2"}},
      {14, true, 1, "", {"eraseHoleObject"}},
      {15, false, 1, "", {"eraseHoleObject"}},
      {17, true, 1, "", {"rejoinWallsAtPillar"}},
      {18, true, 1, "", {"rejoinCornerWall", "regenWallMesh 4"}},
      {18, false, 0, "\nI can't find anymore the wall lines", {"rejoinCornerWall", "regenWallMesh 4"}},
      {19, true, 1, "", {"eraseHoleObject", "readSlabContours"}},
      {48, false, 0, "\nI can't find anymore the slab", {"eraseHoleObject"}},
      {16, true, 1, "", {}},
      {20, true, 1, "", {}},
      {27, true, 1, "", {}},
      {47, true, 1, "", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.type) + (c.found ? " found" : " lost"));
    found = c.found;
    ads_name object;
    parametricLine({0, -3, 0}, {1, -3, 0}, object);
    if (c.type == 18) {
      line({0, 0, 0}, {5, 0, 0}, hosts[0]);
      line({5, 0.3, 0}, {0, 0.3, 0}, hosts[1]);
      line({0, 0, 0}, {0, -5, 0}, hosts[2]);
      line({-0.3, -5, 0}, {0, 0.3, 0}, hosts[3]);
    } else if (c.type == 19) {
      slab(1, 0.3, 0.0, hosts[0]);
    } else {
      straightWall(hosts[0], hosts[1]);
      context->hostPoints[8] = {4, 0, 0};
    }
    context->objectType = c.type;
    startTranscript();
    EXPECT_EQ(refindHost(*context, object), c.result);
    EXPECT_EQ(messages(), c.message);
    EXPECT_EQ(calls, c.calls);
    EXPECT_EQ(erased(object), c.result == 1);  // a lost host leaves the object
    if (c.type == 11 && c.found) {
      EXPECT_TRUE(context->hostRefound);
      EXPECT_EQ(context->hostPoints[6].y, 0.3);
    }
    if (c.type == 19) {
      EXPECT_EQ(parameter(24, *context), 0.3);
    }
    freshDrawing();
  }
}

TEST_F(RefindTest, WithoutTheWallsSubsystemTheObjectStays) {
  hostFittingServices() = HostFittingServices{};
  ads_name object;
  parametricLine({0, -3, 0}, {1, -3, 0}, object);
  context->objectType = kStraightWallOpening;
  startTranscript();
  EXPECT_EQ(refindHost(*context, object), 0);
  EXPECT_EQ(printed(),
            "\nThe wall rejoin is not available yet.\nI can't find anymore the wall lines");
  EXPECT_FALSE(erased(object));
}

}  // namespace
}  // namespace trlv
