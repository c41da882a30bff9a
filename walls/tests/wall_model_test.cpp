// The wall model: partners and their thresholds, priorities at corners and T junctions,
// faces merged into sides, separators, rectangle walls and the freeing of shared face lists
// (these tests run under the sanitizers, so a double free or a leak fails them).
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/geometry/angles.h"
#include "walls/model/floor_walls_model.h"
#include "walls/model/wall_model.h"
#include "walls/tests/floor_walls_fixture.h"

namespace trlv::test {
namespace {

constexpr double kCoordTol = 1e-6;  // the constructions are exact up to rounding

// One straight piece of a wall face; the rectangle test also uses it for the lines it draws.
struct Span {
  Point3 a, b;
};

// The tests reach the model in two ways: side() hands it finished sides, which leaves the drawing
// out of it, or wall lines are drawn with their extended data and CFACCIATE::build and buildSides
// make the sides from them.
class WallModelTest : public FloorWallsTest {
 protected:
  // A side from a to b of the priority made of faces over the spans (one face over a-b when
  // none is given), pushed at the tail of the model's sides.
  WallSide* side(DEFMURI& m, Point3 a, Point3 b, int priority = 0, std::vector<Span> faces = {}) {
    // The side's own ends are set apart from its faces: a side from 0 to 600 may have faces that
    // leave a gap, and the T junction tests depend on that.
    WallSide* s = m.newSide();
    s->start = a;
    s->end = b;
    s->priority = priority;
    if (faces.empty()) faces.push_back({a, b});
    // Each face is pushed at the head of the list, so the spans are taken backwards to leave the
    // list in the order given.
    for (auto it = faces.rbegin(); it != faces.rend(); ++it) {
      auto* f = new WallFace;
      f->start = it->a;
      f->end = it->b;
      f->next = s->faces;
      s->faces = f;
    }
    // Walks to the last next pointer, which is m.sides itself while the list is empty. Adding at
    // the tail keeps the order of the calls, and some results depend on it, such as which of two
    // equal partners wins.
    WallSide** end = &m.sides;
    while (*end != nullptr) end = &(*end)->next;
    *end = s;
    // Sides made by hand bypass buildSides, which sets this maximum itself, so it is kept up to
    // date here.
    if (priority > m.highestPriority) m.highestPriority = priority;
    return s;
  }

  // The extended data naming a wall type. A negative flag leaves the 1070 group out altogether,
  // which is not the same data as a flag written as 0.
  static ResbufPtr typeData(const char* name, int flag = -1) {
    Groups g;
    g.text(1001, xdata::kWallType).text(1000, name);
    if (flag >= 0) g.integer(1070, flag);
    return g.take();
  }
};

// "x0,y0-x1,y1" with the ends ordered by x then y, so a side's direction does not matter.
std::string key(const Point3& a, const Point3& b) {
  // Rounded to whole units as an integer, so a coordinate such as -0.0000001 prints as "0" and
  // never as "-0".
  auto r = [](double v) { return std::to_string(static_cast<long>(std::lround(v))); };
  // For example (0,300)-(0,0) has equal x within the tolerance and the smaller y second, so it is
  // swapped and gives "0,0-0,300".
  bool swap = b.x < a.x - kCoordTol || (std::fabs(b.x - a.x) <= kCoordTol && b.y < a.y);
  const Point3& p = swap ? b : a;
  const Point3& q = swap ? a : b;
  return r(p.x) + "," + r(p.y) + "-" + r(q.x) + "," + r(q.y);
}

// The pairs as text in a fixed order, both within a pair and over the list, so neither the side a
// pair was started from nor the order of pairing shows in a comparison.
std::vector<std::string> pairKeys(const DEFMURI& m) {
  std::vector<std::string> out;
  for (const WallPair* p = m.pairs; p != nullptr; p = p->next) {
    std::string a = key(p->side->start, p->side->end), b = key(p->partner->start, p->partner->end);
    out.push_back(a < b ? a + " | " + b : b + " | " + a);
  }
  std::sort(out.begin(), out.end());
  return out;
}

// Left in list order on purpose: the separator test checks that order, and tests to which it does
// not matter sort the keys themselves.
std::vector<std::string> sideKeys(const DEFMURI& m) {
  std::vector<std::string> out;
  for (const WallSide* s = m.sides; s != nullptr; s = s->next) out.push_back(key(s->start, s->end));
  return out;
}

// The point at the given length from base, in degrees counter-clockwise from the x axis and at the
// height of base: 21 degrees and 100 from (50,20) gives about (143.4, 55.8).
Point3 polar(const Point3& base, double degrees, double length) {
  const double a = degrees * piValue / 180.0;
  return {base.x + length * std::cos(a), base.y + length * std::sin(a), base.z};
}

TEST_F(WallModelTest, PartnerThresholds) {
  struct Case {
    const char* name;
    Point3 a, b;  // the candidate against the side (0,0)-(200,0), maxThickness 60
    bool partner;
  };
  // Each case changes one condition. A candidate starting at x = 139 shares 200 - 139 = 61 with
  // the side, one starting at 140 exactly 60. The two slanted ones overlap by about 93, well over
  // 60, so only their angle decides.
  const Case cases[] = {
      {"20 apart, overlap 61", {139, 20, 0}, {339, 20, 0}, true},
      {"20 apart, overlap exactly 60: not more than the thickness", {140, 20, 0}, {340, 20, 0}, false},
      {"61 apart, full overlap", {0, 61, 0}, {200, 61, 0}, false},
      {"21 degrees off (|cos| 0.934)", {50, 20, 0}, polar({50, 20, 0}, 21, 100), true},
      {"22 degrees off (|cos| 0.927)", {50, 20, 0}, polar({50, 20, 0}, 22, 100), false},
      {"running the other way", {200, -30, 0}, {0, -30, 0}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DEFMURI m;
    // The numbers of the cases are chosen round this default, so another value stops the test here
    // and not with puzzling results below.
    ASSERT_DOUBLE_EQ(m.maxThickness, 60.0);
    WallSide* s = side(m, {0, 0, 0}, {200, 0, 0});
    WallSide* t = side(m, c.a, c.b);
    EXPECT_EQ(m.findPartnerSide(s), c.partner ? t : nullptr);
  }
}

// Both candidates of priority 0 share 100 with the side at a distance of 20, one on each side of
// it. The one of priority 1 is nearer, at 10, and overlaps the full 200, yet is passed over.
TEST_F(WallModelTest, EqualOverlapsGoToTheLaterSideAndOtherPrioritiesAreNoCandidates) {
  DEFMURI m;
  WallSide* s = side(m, {0, 0, 0}, {200, 0, 0});
  side(m, {0, 20, 0}, {100, 20, 0});
  WallSide* later = side(m, {100, -20, 0}, {200, -20, 0});
  side(m, {0, 10, 0}, {200, 10, 0}, 1);
  EXPECT_EQ(m.findPartnerSide(s), later);
}

TEST_F(WallModelTest, HigherPriorityWallTakesTheCornerSquare) {
  // An L corner mitred on (0,0)-(30,30): the horizontal wall of priority 2 runs through the
  // corner square; the vertical one of priority 1 stops at its inner face y = 30. Rerun with
  // the sides listed in the other order.
  for (bool horizontalFirst : {true, false}) {
    // The order of the two calls is the order in the model's list, so the priority and not the
    // list position has to decide the corner.
    SCOPED_TRACE(horizontalFirst ? "horizontal first" : "vertical first");
    DEFMURI m;
    auto horizontal = [&] {
      side(m, {0, 0, 0}, {300, 0, 0}, 2);
      side(m, {30, 30, 0}, {300, 30, 0}, 2);
    };
    auto vertical = [&] {
      side(m, {0, 0, 0}, {0, 300, 0}, 1);
      side(m, {30, 30, 0}, {30, 300, 0}, 1);
    };
    if (horizontalFirst) horizontal(), vertical();
    else vertical(), horizontal();
    // The inner side of the horizontal wall is lengthened from (30,30) back to (0,30), and the
    // outer side of the vertical one is shortened from (0,0) to (0,30).
    m.pairSides(true);
    EXPECT_EQ(pairKeys(m), (std::vector<std::string>{"0,0-300,0 | 0,30-300,30", "0,30-0,300 | 30,30-30,300"}));
    // Pairing moves sides out of this list, so an empty one means that none was left without a
    // partner.
    EXPECT_EQ(m.sides, nullptr);
  }
}

TEST_F(WallModelTest, TJunctions) {
  // A through wall y = 0..30 and a stem x = 285..315 ending on its near side y = 30.
  struct Case {
    const char* name;
    int stemPriority;
    bool nearSideInterrupted;
    std::vector<std::string> pairs;
  };
  // The result when nothing is cut: the through wall in one piece and the stem starting at y = 30.
  const std::vector<std::string> asDrawn = {"0,0-600,0 | 0,30-600,30", "285,30-285,300 | 315,30-315,300"};
  const Case cases[] = {
      {"equal priorities, interrupted near side", 0, true, asDrawn},
      {"higher stem, interrupted near side: the through wall is cut", 1, true,
       {"0,0-285,0 | 0,30-285,30", "285,0-285,300 | 315,0-315,300", "315,0-600,0 | 315,30-600,30"}},
      {"equal priorities, uninterrupted near side", 0, false, asDrawn},
      {"higher stem, uninterrupted near side: the walls only touch", 1, false, asDrawn},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DEFMURI m;
    std::vector<Span> near = {{{0, 30, 0}, {600, 30, 0}}};
    // The gap from 285 to 315 is only in the faces; the side still runs from 0 to 600. With a stem
    // of higher priority the gap is what lets the cut happen: the through wall becomes 0 to 285
    // and 315 to 600, and the stem is carried on to y = 0.
    if (c.nearSideInterrupted) near = {{{0, 30, 0}, {285, 30, 0}}, {{315, 30, 0}, {600, 30, 0}}};
    side(m, {0, 0, 0}, {600, 0, 0});
    side(m, {0, 30, 0}, {600, 30, 0}, 0, near);
    side(m, {285, 30, 0}, {285, 300, 0}, c.stemPriority);
    side(m, {315, 30, 0}, {315, 300, 0}, c.stemPriority);
    m.pairSides(true);
    EXPECT_EQ(pairKeys(m), c.pairs);
    EXPECT_EQ(m.sides, nullptr);
  }
}

TEST_F(WallModelTest, PairingWithoutSplitLeavesTheThroughWallWhole) {
  DEFMURI m;
  side(m, {0, 0, 0}, {600, 0, 0});
  side(m, {0, 30, 0}, {600, 30, 0}, 0, {{{0, 30, 0}, {285, 30, 0}}, {{315, 30, 0}, {600, 30, 0}}});
  side(m, {285, 30, 0}, {285, 300, 0}, 1);
  side(m, {315, 30, 0}, {315, 300, 0}, 1);
  side(m, {0, 500, 0}, {40, 500, 0});  // too short to pair: stays a side
  // The input is that of the T junction that gets cut, a higher stem at an interrupted near side.
  // With false the stem ends at y = 30 and the through wall stays one pair.
  m.pairSides(false);
  EXPECT_EQ(pairKeys(m), (std::vector<std::string>{"0,0-600,0 | 0,30-600,30", "285,30-285,300 | 315,30-315,300"}));
  EXPECT_EQ(sideKeys(m), (std::vector<std::string>{"0,500-40,500"}));
}

TEST_F(WallModelTest, CollinearFacesMergeAcrossGapsUnlessSomethingLiesInThem) {
  struct Case {
    const char* name;
    const char* secondType;
    int secondFlag;
    bool pillarInGap, wallLineInGap;
    std::vector<std::string> sidesOnTheRow;
  };
  const std::vector<std::string> merged = {"0,0-240,0"};
  const std::vector<std::string> apart = {"0,0-100,0", "140,0-240,0"};
  const Case cases[] = {
      {"same type, 40 apart", "Brick", -1, false, false, merged},
      {"a pillar in the gap", "Brick", -1, true, false, apart},
      {"a wall line across the gap", "Brick", -1, false, true, apart},
      {"another type", "Stone", -1, false, false, apart},
      {"another external flag", "Brick", 1, false, false, apart},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The fixture is set up once for a test, so each case renews it by hand; otherwise the lines
    // of the case before would still be in the drawing.
    TearDown();
    SetUp();
    ads_name e;
    wallLine({0, 0, 0}, {100, 0, 0}, e, typeData("Brick"));
    wallLine({140, 0, 0}, {240, 0, 0}, e, typeData(c.secondType, c.secondFlag));
    // The gap runs from x = 100 to 140: the pillar fills 110 to 130 of it, and the wall line of
    // the next case crosses it at 120.
    if (c.pillarInGap) pillar(square(110, -10, 130, 10), e);
    if (c.wallLineInGap) wallLine({120, -50, 0}, {120, 50, 0});
    {
      // The inner block ends the life of both models before the next round tears the fixture down.
      DEFMURI m;
      CFACCIATE model;
      model.build(true, false, &m);
      m.buildSides(model);
      // buildSides takes the faces over into the sides and leaves the face model empty.
      EXPECT_EQ(model.faces, nullptr);
      std::vector<std::string> row;
      for (const std::string& k : sideKeys(m)) {
        // Keeps the sides that start at y = 0, such as "0,0-100,0". The crossing line gives
        // "120,-50-120,50" and the pillar's edges lie at y = -10 and 10, so neither gets into the
        // row.
        if (k.find(",0-") != std::string::npos && k.back() == '0' && k.find("-50") == std::string::npos) {
          row.push_back(k);
        }
      }
      std::sort(row.begin(), row.end());
      EXPECT_EQ(row, c.sidesOnTheRow);
    }
  }
}

TEST_F(WallModelTest, ByHeightFacesOfEqualTopsMergeWhateverTheirTypes) {
  for (double secondHeight : {250.0, 280.0}) {
    SCOPED_TRACE(secondHeight);
    TearDown();
    SetUp();
    // Both kinds of data go on one line: the first real is the height, from which the side's top
    // is taken, and the type differs between the two lines so that it would prevent a merge by
    // type.
    auto height = [&](double h, const char* type) {
      Groups g;
      g.text(1001, xdata::kWallSide).real(1040, h).real(1040, 0).integer(1070, 0);
      g.text(1001, xdata::kWallType).text(1000, type);
      return g.take();
    };
    ads_name e;
    wallLine({0, 0, 0}, {100, 0, 0}, e, height(250, "Brick"));
    wallLine({140, 0, 0}, {240, 0, 0}, e, height(secondHeight, "Stone"));
    DEFMURI m;
    CFACCIATE model;
    model.build(true, false, &m);
    // Unlike buildSides, which keeps Brick and Stone apart, this compares the tops: 250 and 250
    // merge across the gap of 40, 250 and 280 do not.
    m.buildSidesByHeight(model);
    std::vector<std::string> keys = sideKeys(m);
    std::sort(keys.begin(), keys.end());
    if (secondHeight == 250.0) {  // exact: the heights are the values written
      EXPECT_EQ(keys, std::vector<std::string>{"0,0-240,0"});
      EXPECT_DOUBLE_EQ(m.sides->topZ, 250.0);
    } else {
      EXPECT_EQ(keys, (std::vector<std::string>{"0,0-100,0", "140,0-240,0"}));
    }
  }
}

TEST_F(WallModelTest, SidesTakeTypeColourPriorityAndFlagFromTheirLines) {
  ads_name e;
  wallLine({0, 0, 0}, {300, 0, 0}, e, typeData("Brick", 1));
  wallLine({0, 30, 0}, {300, 30, 0}, e, typeData("Unknown"));
  DEFMURI m;
  // The type has to be in the model's list before the sides are built, since colour and priority
  // are looked up there by name. "Unknown" is left out of the list: its side keeps the name but
  // gets colour 7 and priority 0.
  CMuro brick;
  brick.description = "Brick";
  brick.colour = 3;
  brick.priority = 4;
  m.wallTypes.append(brick);
  CFACCIATE model;
  model.build(true, false, &m);
  m.buildSides(model);
  ASSERT_EQ(countNodes(m.sides), 2);
  for (const WallSide* s = m.sides; s != nullptr; s = s->next) {
    const bool isBrick = s->start.y == 0.0;  // exact: drawn at integral y
    EXPECT_EQ(s->typeName, isBrick ? "Brick" : "Unknown");
    EXPECT_EQ(s->colour, isBrick ? 3 : 7);
    EXPECT_EQ(s->priority, isBrick ? 4 : 0);
    // The second line was written without a flag group, and a missing flag reads as 0.
    EXPECT_EQ(s->external, isBrick ? 1 : 0);
  }
  EXPECT_EQ(m.highestPriority, 4);
}

TEST_F(WallModelTest, SeparatorCrossingASideTwiceGivesThreeSidesInOrder) {
  ads_name e;
  wallLine({0, 0, 0}, {300, 0, 0}, e, typeData("Brick"));
  // Drawn with the farther separator first, so the cuts do not come in the order along the wall.
  for (double x : {200.0, 100.0}) {
    Groups g;
    g.text(RTDXF0, "LINE").text(8, "TRLV2DOBJECTS$0").point(10, {x, -20, 0}).point(11, {x, 20, 0});
    // The -3 group opens the extended data, and its two points repeat the ends of the LINE.
    g.integer(-3, 0).text(1001, xdata::kSeparator).point(1011, {x, -20, 0}).point(1011, {x, 20, 0});
    ASSERT_TRUE(makeEntity(g.take(), e));
  }
  Groups other;  // a separator of another floor
  // The layer ends in $300 and not $0. At x = 150 this separator would cut the piece from 100 to
  // 200 if it were counted.
  other.text(RTDXF0, "LINE").text(8, "TRLV2DOBJECTS$300").point(10, {150, -20, 0}).point(11, {150, 20, 0});
  other.integer(-3, 0).text(1001, xdata::kSeparator).point(1011, {150, -20, 0}).point(1011, {150, 20, 0});
  ASSERT_TRUE(makeEntity(other.take(), e));
  DEFMURI m;
  CFACCIATE model;
  model.build(true, false, &m);
  m.buildSides(model);
  // The order is that of the list, not that along the wall: the piece beyond the separator at 200
  // comes first, then the two on either side of 100.
  EXPECT_EQ(sideKeys(m), (std::vector<std::string>{"200,0-300,0", "0,0-100,0", "100,0-200,0"}));
  // The pieces take over the type and the flag of the side they were cut from.
  EXPECT_EQ(m.sides->typeName, "Brick");
  EXPECT_EQ(m.sides->next->external, 0);
}

TEST_F(WallModelTest, RectangleLinesArePairedAcrossTheShorterDistance) {
  // The four lines in two orders, so that either a long or a short line is met first.
  const std::vector<Span> rectangle = {{{0, 0, 0}, {300, 0, 0}},
                                       {{300, 0, 0}, {300, 30, 0}},
                                       {{300, 30, 0}, {0, 30, 0}},
                                       {{0, 30, 0}, {0, 0, 0}}};
  for (int first : {0, 1}) {
    SCOPED_TRACE(first == 0 ? "long line first" : "short line first");
    TearDown();
    SetUp();
    for (int i = 0; i < 4; ++i) {
      // With first = 1 the lines are drawn in the order 1, 2, 3, 0, so a short one of 30 comes
      // first.
      const Span& s = rectangle[(first + i) % 4];
      Groups g;
      g.text(1001, xdata::kWallType).text(1000, "Brick").integer(1070, 1);
      // All four lines carry the same number, 7, which the resulting sides keep.
      g.text(1001, xdata::kRectangleLine).real(1040, 7.0);
      ads_name e;
      wallLine(s.a, s.b, e, g.take());
    }
    wallLine({0, 100, 0}, {300, 100, 0});  // an ordinary line becomes a face
    {
      DEFMURI m;
      CFACCIATE model;
      model.build(true, false, &m);
      // The pair is there straight after build, without buildSides or pairSides. The sides 300
      // long are paired across 30, not the short ones across 300.
      EXPECT_EQ(pairKeys(m), (std::vector<std::string>{"0,0-300,0 | 0,30-300,30"}));
      ASSERT_NE(m.pairs, nullptr);
      const WallSide* a = m.pairs->side;
      const WallSide* b = m.pairs->partner;
      // The long lines were drawn in opposite directions, yet the paired sides run the same way: a
      // positive cosine means less than 90 degrees between them.
      EXPECT_GT(std::cos(angleBetween(a->start, a->end, b->start, b->end)), 0.0);
      EXPECT_DOUBLE_EQ(a->rectangleNumber, 7.0);
      EXPECT_EQ(a->external, 1);
      EXPECT_EQ(b->typeName, "Brick");
      // Only the ordinary line at y = 100 is left as a face; the four rectangle lines went into
      // the pair.
      EXPECT_EQ(countNodes(model.faces), 1);
    }
  }
}

// The real check comes when m is destroyed at the end of the test: a face list reached from
// several sides has to be freed exactly once.
TEST_F(WallModelTest, ModelSplitAtJunctionsAndSeparatorsIsFreedOnce) {
  // The T junction cut shares the face lists of the through wall between four sides; the
  // separated side shares its list with its pieces; one piece is left unpaired.
  DEFMURI m;
  side(m, {0, 0, 0}, {600, 0, 0});
  side(m, {0, 30, 0}, {600, 30, 0}, 0, {{{0, 30, 0}, {285, 30, 0}}, {{315, 30, 0}, {600, 30, 0}}});
  side(m, {285, 30, 0}, {285, 300, 0}, 1);
  side(m, {315, 30, 0}, {315, 300, 0}, 1);
  m.pairSides(true);
  // The through wall in two pieces and the stem make three pairs. Without them there would be no
  // shared lists to test, and m.pairs is dereferenced below.
  ASSERT_EQ(countNodes(m.pairs), 3);
  WallSide* lone = side(m, {0, 900, 0}, {300, 900, 0});
  // Adds two more sides at the head of the list, one sharing the faces of an unpaired side and one
  // those of a side already in a pair, so sharing occurs within m.sides and also between m.sides
  // and m.pairs.
  for (WallFace* shared : {lone->faces, m.pairs->side->faces}) {
    WallSide* piece = m.newSide();
    piece->faces = shared;
    piece->next = m.sides;
    m.sides = piece;
  }
}

}  // namespace
}  // namespace trlv::test
