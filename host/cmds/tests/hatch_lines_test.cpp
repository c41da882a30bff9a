// Pattern lines of hatches from the support patterns: lengths against area / spacing, loops
// with islands and arcs, dashes, solid fill and the refusals.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <functional>
#include <numbers>
#include <string>

#include "cmds/hatch_lines.h"
#include "cmds/pattern_file.h"

namespace {

using trlvhost::HatchData;
using trlvhost::HatchLinesError;

// Hatches are built in memory by patternHatch and addPolygon, turned into lines by
// computeHatchLines and measured against simple geometry. The main check is that parallel lines at
// a fixed spacing have a total length of about the area over the spacing. Further tests cover the
// reading of pattern files and an AcDbHatch that loads its pattern by name and serves the same
// kind of lines. A failed computation has to give a reason and no lines at all.
HatchData patternHatch(const char* name, double scale, double angle = 0.0) {
  trlvhost::PatternLookup found = trlvhost::findPattern(name);
  // This function returns a value, so the fatal ASSERT macros cannot be used. After a failed
  // lookup it goes on with whatever pattern came back.
  EXPECT_TRUE(found.ok()) << name;
  HatchData hatch;
  hatch.patternName = name;
  // This has to be cleared for a pattern: the solid fill test relies on a hatch left at its
  // defaults being solid.
  hatch.solidFill = 0;
  hatch.patternScale = scale;
  hatch.patternAngle = angle;
  hatch.patternLines = trlvhost::hatchPatternLines(found.pattern, scale, angle, false);
  return hatch;
}

// Without bulges every edge is straight. Where they are given there must be one for each vertex,
// belonging to the edge that starts there.
void addPolygon(HatchData& hatch, std::vector<AcGePoint2d> points, std::vector<double> bulges = {}) {
  trlvhost::HatchLoop loop;
  loop.type = 2 | 1;  // polyline, external
  loop.vertices = std::move(points);
  // The size is taken from loop.vertices because points has already been moved from.
  loop.bulges = bulges.empty() ? std::vector<double>(loop.vertices.size(), 0.0) : std::move(bulges);
  hatch.loops.push_back(std::move(loop));
}

std::vector<AcGePoint2d> square(double x, double y, double side) {
  return {{x, y}, {x + side, y}, {x + side, y + side}, {x, y + side}};
}

// The two arrays run in parallel: starts[i] and ends[i] belong to the same line.
double totalLength(const trlvhost::HatchLines& lines) {
  double sum = 0.0;
  for (std::size_t i = 0; i < lines.starts.size(); ++i) sum += (lines.ends[i] - lines.starts[i]).length();
  return sum;
}

TEST(HatchLines, TotalLengthIsTheAreaOverTheSpacing) {
  struct Case {
    const char* name;
    const char* pattern;
    double scale;
    double angle;
    std::function<void(HatchData&)> loops;
    double area;
    // Scale is already included: ANSI31 at scale 2 has 6.35 here, twice its 3.175.
    double spacing;   // of the pattern at this scale
    double drawn;     // fraction of a line its dashes draw
    double relTol;    // of the length: the ends of the lines at the boundary
  };
  const double pi = std::numbers::pi;
  // A pattern of two families counts the area twice, hence 20000 for ANSI37 and ANGLE on a square
  // of 10000. For ANGLE this gives 20000 / 7 * 5 / 7, about 2041. The island takes 2500 from
  // 10000. The circle is two vertices 100 apart with bulges of 1, each a half circle of radius 50.
  std::vector<Case> cases = {
      {"ANSI31 in a square", "ANSI31", 1.0, 0.0,
       [](HatchData& h) { addPolygon(h, square(0, 0, 100)); }, 10000.0, 3.175, 1.0, 0.01},
      {"the same square far from the origin", "ANSI31", 1.0, 0.0,
       [](HatchData& h) { addPolygon(h, square(1000, -500, 100)); }, 10000.0, 3.175, 1.0, 0.01},
      {"the square's loop reversed", "ANSI31", 1.0, 0.0,
       [](HatchData& h) {
         auto s = square(0, 0, 100);
         // The lines must not depend on whether the loop runs clockwise or counter-clockwise.
         std::reverse(s.begin(), s.end());
         addPolygon(h, s);
       }, 10000.0, 3.175, 1.0, 0.01},
      {"scaled and turned", "ANSI31", 2.0, pi / 6,
       [](HatchData& h) { addPolygon(h, square(0, 0, 100)); }, 10000.0, 6.35, 1.0, 0.02},
      {"a square island is left out", "ANSI31", 1.0, 0.0,
       [](HatchData& h) {
         addPolygon(h, square(0, 0, 100));
         // Both loops get the same type from addPolygon, so the inner one is left out because of
         // where it lies and not because of a flag.
         addPolygon(h, square(25, 25, 50));
       }, 7500.0, 3.175, 1.0, 0.015},
      {"a circle of two bulges", "ANSI31", 1.0, 0.0,
       [](HatchData& h) { addPolygon(h, {{-50, 0}, {50, 0}}, {1.0, 1.0}); }, pi * 2500.0, 3.175,
       1.0, 0.01},
      {"ANSI37 crosses: two families", "ANSI37", 1.0, 0.0,
       [](HatchData& h) { addPolygon(h, square(0, 0, 100)); }, 20000.0, 3.175, 1.0, 0.01},
      {"ANGLE draws 5 of every 7", "ANGLE", 1.0, 0.0,
       [](HatchData& h) { addPolygon(h, square(0, 0, 100)); }, 20000.0, 7.0, 5.0 / 7.0, 0.03},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HatchData hatch = patternHatch(c.pattern, c.scale, c.angle);
    c.loops(hatch);
    trlvhost::HatchLines lines = trlvhost::computeHatchLines(hatch);
    ASSERT_TRUE(lines.ok());
    // An empty result stops the case here, with a clearer message than a length of 0 would give.
    ASSERT_FALSE(lines.starts.empty());
    double expected = c.area / c.spacing * c.drawn;
    // The tolerance is relative, since the lines nearest the corners can add or lose a little: 1
    // percent of 10000 / 3.175 = 3150 allows about 31 units.
    EXPECT_NEAR(totalLength(lines), expected, expected * c.relTol);
  }
}

TEST(HatchLines, Ansi31InASquareHasOneLinePerSpacingAndStaysInside) {
  HatchData hatch = patternHatch("ANSI31", 1.0);
  addPolygon(hatch, square(0, 0, 100));
  trlvhost::HatchLines lines = trlvhost::computeHatchLines(hatch);
  ASSERT_TRUE(lines.ok());
  // Lines at 45 degrees, 3.175 apart across the square's diagonal of 141.42: 44 or 45 of them.
  EXPECT_GE(lines.starts.size(), 44u);
  EXPECT_LE(lines.starts.size(), 45u);
  constexpr double kOnBoundary = 1e-9;  // drawing units: ends are computed on the edges
  for (std::size_t i = 0; i < lines.starts.size(); ++i) {
    for (AcGePoint2d p : {lines.starts[i], lines.ends[i]}) {
      EXPECT_GE(p.x, -kOnBoundary);
      EXPECT_LE(p.x, 100 + kOnBoundary);
      EXPECT_GE(p.y, -kOnBoundary);
      EXPECT_LE(p.y, 100 + kOnBoundary);
    }
    AcGeVector2d d = lines.ends[i] - lines.starts[i];
    EXPECT_NEAR(d.x, d.y, kOnBoundary);  // 45 degrees
  }
}

TEST(HatchLines, DotsAreZeroLengthAndSolidFillHasNoLines) {
  HatchData dots = patternHatch("DOTS", 1.0);
  addPolygon(dots, square(0, 0, 16));
  trlvhost::HatchLines lines = trlvhost::computeHatchLines(dots);
  ASSERT_TRUE(lines.ok());
  ASSERT_FALSE(lines.starts.empty());
  // The comparison is exact: the end of a dot must be the very same point as its start, with no
  // rounding between them.
  for (std::size_t i = 0; i < lines.starts.size(); ++i) EXPECT_EQ(lines.starts[i], lines.ends[i]);
  // One dot every 1.6 along lines 1.6 apart: about (16 / 1.6)^2.
  EXPECT_NEAR(static_cast<double>(lines.starts.size()), 100.0, 25.0);

  // Nothing is set but the loop, so this is the default solid fill. It counts as a success with no
  // lines, unlike the refusals in the next test.
  HatchData solid;
  addPolygon(solid, square(0, 0, 10));
  trlvhost::HatchLines none = trlvhost::computeHatchLines(solid);
  EXPECT_TRUE(none.ok());
  EXPECT_TRUE(none.starts.empty());
}

TEST(HatchLines, RefusesWhatCannotBeHatched) {
  struct Case {
    const char* name;
    // A function builds the hatch, so each case can adjust its own before the lines are computed.
    std::function<HatchData()> make;
    HatchLinesError why;
  };
  std::vector<Case> cases = {
      {"ANSI31 at 1/1000 needs about 44,500 lines", [] {
         HatchData h = patternHatch("ANSI31", 0.001);
         addPolygon(h, square(0, 0, 100));
         return h;
       }, HatchLinesError::TooTight},
      {"dots at a small scale stay under the line count but not the dash count", [] {
         HatchData h = patternHatch("DOTS", 0.01);
         addPolygon(h, square(0, 0, 100));
         return h;
       }, HatchLinesError::TooTight},
      {"no loop", [] { return patternHatch("ANSI31", 1.0); }, HatchLinesError::NoLoops},
      {"a loop of two points", [] {
         HatchData h = patternHatch("ANSI31", 1.0);
         addPolygon(h, {{0, 0}, {10, 0}});
         return h;
       }, HatchLinesError::NoLoops},
      {"a family that never advances", [] {
         HatchData h = patternHatch("ANSI31", 1.0);
         h.patternLines[0].offset = AcGeVector2d(1, 1);  // along its own 45 degree lines
         addPolygon(h, square(0, 0, 10));
         return h;
       }, HatchLinesError::ZeroSpacing},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    trlvhost::HatchLines lines = trlvhost::computeHatchLines(c.make());
    EXPECT_EQ(lines.why, c.why);
    // A refused hatch gives no lines at all, not those found before the limit was reached.
    EXPECT_TRUE(lines.starts.empty());
  }
}

TEST(PatternFile, TheSupportPatternsAreAllThere) {
  // The lower-case ansi31 at the end shows that names are found whatever their case. SOLID too
  // must have at least one family.
  for (const char* name : {"ANSI31", "ANSI37", "ANGLE", "SOLID", "AR-HBONE", "DOTS", "NET", "GRAVEL",
                           "ansi31"}) {
    SCOPED_TRACE(name);
    trlvhost::PatternLookup found = trlvhost::findPattern(name);
    ASSERT_TRUE(found.ok());
    EXPECT_FALSE(found.pattern.families.empty());
  }
  trlvhost::PatternLookup ansi31 = trlvhost::findPattern("ANSI31");
  ASSERT_EQ(ansi31.pattern.families.size(), 1u);
  EXPECT_EQ(ansi31.pattern.families[0].angleDegrees, 45.0);  // exact: read from the file
  EXPECT_EQ(ansi31.pattern.families[0].deltaAcross, 3.175);
  EXPECT_EQ(trlvhost::findPattern("NOSUCHPATTERN").why, trlvhost::PatternError::NotInFile);
}

TEST(PatternFile, ReportsTheLineThatIsNotAFamily) {
  std::string path = ::testing::TempDir() + "broken.pat";
  {
    // The inner block closes the stream, so the text is on disk before the file is read.
    std::ofstream out(path);
    out << ";; test\n*GOOD, fine\n0, 0,0, 0,1\n*BROKEN, bad\n45, 0,0, 0,1\n45, 0, x, 0, 1\n";
  }
  // The faulty line further down does not spoil this pattern. The name comes back as the file
  // writes it, GOOD, and not as it was asked for.
  trlvhost::PatternLookup good = trlvhost::readPatternFile(path, "good");
  EXPECT_TRUE(good.ok());
  EXPECT_EQ(good.pattern.name, "GOOD");
  trlvhost::PatternLookup broken = trlvhost::readPatternFile(path, "BROKEN");
  EXPECT_EQ(broken.why, trlvhost::PatternError::BadLine);
  // Lines are counted from 1 over the whole file, comments and headers included: the x stands in
  // the sixth line, the second family of BROKEN.
  EXPECT_EQ(broken.line, 6);
  // Listing the names does not need the families to be valid, so BROKEN appears too.
  EXPECT_EQ(trlvhost::patternNames(path), (std::vector<std::string>{"GOOD", "BROKEN"}));
}

}  // namespace

namespace {

TEST(HatchEvaluation, AHatchEntityLoadsItsPatternAndServesItsLines) {
  struct Case {
    const char* name;
    const char* pattern;
    double scale;
    // This is the result of evaluateHatch alone; the calls that set up the hatch succeed in every
    // case.
    Acad::ErrorStatus evaluated;
    bool hasLines;
  };
  const Case cases[] = {
      {"ANSI31 at scale 1", "ANSI31", 1.0, Acad::eOk, true},
      {"solid fill", "SOLID", 1.0, Acad::eOk, false},
      {"too tight", "ANSI31", 0.001, Acad::eInvalidInput, false},
      {"a pattern no file defines", "NOSUCH", 1.0, Acad::eKeyNotFound, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AcDbHatch hatch;
    // An unknown name is accepted here, and NOSUCH is reported only when the hatch is evaluated.
    ASSERT_EQ(hatch.setPattern(AcDbHatch::kPreDefined, c.pattern), Acad::eOk);
    ASSERT_EQ(hatch.setPatternScale(c.scale), Acad::eOk);
    // The empty list of bulges means straight edges.
    ASSERT_EQ(hatch.appendLoop(AcDbHatch::kExternal, square(0, 0, 100), {}), Acad::eOk);
    EXPECT_EQ(hatch.evaluateHatch(), c.evaluated);
    std::vector<AcGePoint2d> starts, ends;
    // This is called after a failed evaluation as well and must then give nothing, with
    // numHatchLines agreeing on 0.
    hatch.getHatchLinesData(starts, ends);
    EXPECT_EQ(!starts.empty(), c.hasLines);
    EXPECT_EQ(hatch.numHatchLines(), static_cast<int>(starts.size()));
    if (c.hasLines) {
      AcGePoint2d s, e;
      ASSERT_EQ(hatch.getHatchLineDataAt(0, s, e), Acad::eOk);
      EXPECT_EQ(s, starts[0]);
      // Valid indices run from 0 to the count less one, so the count itself is the first one
      // refused.
      EXPECT_EQ(hatch.getHatchLineDataAt(hatch.numHatchLines(), s, e), Acad::eInvalidIndex);
    }
  }
}

}  // namespace
