// The dimension chain: points projected on the dimension line, the chain drawn through the
// host's dimensioning mode with its skipped gaps, moved texts, associative points and overall
// dimension, and the host state it leaves as it found it.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/geometry/angles.h"
#include "dimensions_fixture.h"
#include "rooms/dimensions/dimension_chain.h"

namespace trlv::test {
namespace {

// The projection tests give points and a line to projectPointsOnDimensionLine and check the
// projected list, the list of source points and the direction it hands back. The chain tests fill
// a request, queue the answer to the question about the overall dimension, call drawDimensionChain
// and read the dimensions found in model space. The answer has to be queued before the call, since
// the question is asked during it. Where a function may relink a list, its head is released from
// the PointList first and given back afterwards.
constexpr double kExact = 1e-9;  // drawing units: points come from the lists
// Set to 1, the chain writes its own text into the dimension; otherwise the override stays empty
// and the host measures.
constexpr int kOwnText = 126;    // QNORMDIN

// Appending goes through the address of the head, so the first point replaces the null; an empty
// vector gives a PointList around null.
PointList listOf(const std::vector<Point3>& points) {
  PointNode* head = nullptr;
  for (const Point3& p : points) appendPoint(&head, p, 0, 0, 0);
  return PointList(head);
}

// Walks the nodes without taking them over: the caller's PointList stays the owner, and a null
// head gives an empty vector.
std::vector<Point3> pointsOf(const PointNode* head) {
  std::vector<Point3> out;
  for (; head != nullptr; head = head->next) out.push_back(head->point);
  return out;
}

std::vector<int> indexesOf(const PointNode* head) {
  std::vector<int> out;
  for (; head != nullptr; head = head->next) out.push_back(head->vertexIndex);
  return out;
}

void expectPoints(const std::vector<Point3>& got, const std::vector<Point3>& expected) {
  // A fatal check leaves this helper only, not the calling test; it is needed because the loop
  // indexes both vectors by the size of the first. The z values are not compared.
  ASSERT_EQ(got.size(), expected.size());
  for (std::size_t i = 0; i < got.size(); ++i) {
    SCOPED_TRACE("point " + std::to_string(i));
    EXPECT_NEAR(got[i].x, expected[i].x, kExact);
    EXPECT_NEAR(got[i].y, expected[i].y, kExact);
  }
}

void expectAt(const AcGePoint3d& got, double x, double y) {
  EXPECT_NEAR(got.x, x, kExact);
  EXPECT_NEAR(got.y, y, kExact);
}

using ProjectionTest = DimensionsTest;

// The points (50,10) and (50,3) have the same foot (50,0). The one 3 away is kept and the one 10
// away is dropped, so four points give three.
TEST_F(ProjectionTest, SortsKeepsTheNearerOfCoincidentFeetAndProjects) {
  const Point3 line[2] = {{0, 0, 0}, {100, 0, 0}};
  PointList list = listOf({{0, 5, 0}, {50, 10, 0}, {50, 3, 0}, {100, -2, 0}});
  // Sorting and dropping nodes can change which node comes first, so the owner lets go of the old
  // head before the call and takes the new one after it.
  PointNode* head = list.release();
  double direction = 0;
  PointList sources(projectPointsOnDimensionLine(&head, 1.0, line, 0.0, direction));
  list.reset(head);
  // The first point (0,5) lies above the line along x, which gives a quarter turn, pi/2.
  EXPECT_NEAR(direction, piValue / 2, kExact) << "toward the first point off the line";
  // Sorted from the far point on the line's side away from the direction's quarter turn.
  expectPoints(pointsOf(list.get()), {{100, 0, 0}, {50, 0, 0}, {0, 0, 0}});
  EXPECT_EQ(indexesOf(list.get()), (std::vector<int>{0, 1, 2}));
  expectPoints(pointsOf(sources.get()), {{0, 5, 0}, {50, 3, 0}, {100, -2, 0}});
  // The sources stay in input order and their indexes tell the place of each foot in the sorted
  // chain: (0,5) projects to (0,0), which is last at 2, and (100,-2) projects to (100,0), which is
  // first at 0.
  EXPECT_EQ(indexesOf(sources.get()), (std::vector<int>{2, 1, 0}));
}

// With no point off the line there is no side to turn to, so the direction falls back to the
// line's angle plus a quarter: pi/2 + pi/2 = pi. Points on the line still count as sources.
TEST_F(ProjectionTest, PointsOnTheLineOrNoneTurnTheAngleAQuarter) {
  const Point3 line[2] = {{0, 0, 0}, {0, 100, 0}};
  const double angle = piValue / 2;
  PointList on = listOf({{0, 20, 0}, {0, 80, 0}});
  PointNode* head = on.release();
  double direction = 0;
  PointList sources(projectPointsOnDimensionLine(&head, 1.0, line, angle, direction));
  on.reset(head);
  EXPECT_NEAR(direction, angle + piValue / 2, kExact);
  EXPECT_EQ(countNodes(sources.get()), 2);

  PointNode* empty = nullptr;
  // Cleared so that the result of the first call cannot pass for that of the second: an empty list
  // returns null but must still set the direction.
  direction = 0;
  EXPECT_EQ(projectPointsOnDimensionLine(&empty, 1.0, line, angle, direction), nullptr);
  EXPECT_NEAR(direction, angle + piValue / 2, kExact);
}

class ChainTest : public DimensionsTest {
 protected:
  void SetUp() override {
    DimensionsTest::SetUp();
    addLayer("DIMS", 1);
    setInt("CMDECHO", 0);
  }
  // A horizontal chain below the points (dimension line at y -50, the angle pointing down).
  DimensionChainRequest request(const PointNode* points, const char* keyword = "_HOR") {
    DimensionChainRequest r;
    r.layerName = "DIMS";
    r.linePoint = {0, -50, 0};
    // The request holds a bare pointer, so the PointList behind it has to live until the chain is
    // drawn.
    r.points = points;
    r.keyword = keyword;
    r.angle = -piValue / 2;
    // Counts in the place of a moved text: from a chain at y -50 it goes 50 and then 25 further,
    // to -125. The vertical test sets 0 here and its text moves by 25 alone.
    r.extension = 50;
    // Gaps below this get no dimension: 4 is skipped in the first chain test, while 20 is drawn in
    // the next.
    r.minimum = 10;
    return r;
  }
  // An empty answer puts nothing into the input, and the chain then goes by the default, no.
  void overallAnswer(const char* answer) { input << answer; }
};

TEST_F(ChainTest, AShortMiddleGapGivesOneDimensionFromTheMiddlePoint) {
  PointList points = listOf({{0, -50, 0}, {4, -50, 0}, {100, -50, 0}});
  std::string style = "Standard";
  overallAnswer("");
  drawDimensionChain(style, request(points.get()));
  const std::vector<AcDbObjectId> dims = dimensions();
  ASSERT_EQ(dims.size(), 1u) << transcriptText();
  const trlvhost::DimensionData data = dataOf(dims[0]);
  // The gap from 0 to 4 is under the minimum of 10. The next dimension starts at the middle point
  // 4, so it measures 96 and not the full 100.
  expectAt(data.xLine1, 4, -50);
  expectAt(data.xLine2, 100, -50);
  EXPECT_NEAR(data.defPoint.y, -50, kExact) << "on the dimension line";
  EXPECT_TRUE(data.textOverride.empty()) << "the host measures when QNORMDIN is off";
}

TEST_F(ChainTest, TextsOfDimensionsUpToTheThresholdAreMovedAside) {
  // SQSOGLIA_TEDIT 30 and SQ_SPOSTAMENTO 25 by default; 30 itself is moved.
  PointList points = listOf({{0, -50, 0}, {20, -50, 0}, {50, -50, 0}, {81, -50, 0}});
  std::string style = "Standard";
  overallAnswer("");
  // The gaps are 20, 30 and 31 long, one below the threshold, one on it and one above. The moved
  // texts sit at the midpoints 10 and 35.
  drawDimensionChain(style, request(points.get()));
  const std::vector<AcDbObjectId> dims = dimensions();
  ASSERT_EQ(dims.size(), 3u) << transcriptText();
  expectAt(dataOf(dims[0]).textPosition, 10, -125);  // midpoint, 50 down to the line, 25 more
  expectAt(dataOf(dims[1]).textPosition, 35, -125);
  EXPECT_GT(dataOf(dims[2]).textPosition.y, -60) << "31 long: the text stays on its line";
}

TEST_F(ChainTest, TheOverallDimensionComesOnYesOnly) {
  struct Case {
    const char* answer;
    std::size_t dimensions;
  };
  const Case cases[] = {{"Y", 3}, {"yes", 3}, {"N", 2}, {"", 2}, {"*cancel*", 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer);
    // dimensions() lists the whole model space, so what the previous case drew is erased first;
    // otherwise the counts would add up from case to case.
    for (AcDbObjectId id : dimensions()) {
      ads_name name;
      acdbGetAdsName(name, id);
      acdbEntDel(name);
    }
    PointList points = listOf({{0, -50, 0}, {100, -50, 0}, {250, -50, 0}});
    std::string style = "Standard";
    overallAnswer(c.answer);
    drawDimensionChain(style, request(points.get()));
    const std::vector<AcDbObjectId> dims = dimensions();
    ASSERT_EQ(dims.size(), c.dimensions) << transcriptText();
    EXPECT_NE(transcriptText().find("Do you want the overall dimension? (Y/N) <N>:"), std::string::npos);
    if (c.dimensions < 3) continue;
    // The overall dimension is drawn after the two partial ones, hence index 2. It joins the outer
    // points 0 and 250, and its line lies at -50 - 35 = -85.
    const trlvhost::DimensionData overall = dataOf(dims[2]);
    expectAt(overall.xLine1, 0, -50);
    expectAt(overall.xLine2, 250, -50);
    EXPECT_NEAR(overall.defPoint.y, -85, kExact) << "SQSPOSTA_COMP 35 beyond the chain";
  }
}

TEST_F(ChainTest, OwnTextsAndAVerticalChainTurnedByItself) {
  setSetupInt(kOwnText, 1);
  setReal("DIMTXT", 2.5);
  setReal("DIMSCALE", 1.0);
  PointList points = listOf({{-50, 0, 0}, {-50, 17.5, 0}});
  std::string style = "Standard";
  overallAnswer("");
  DimensionChainRequest r = request(points.get(), "_ver");
  r.linePoint = {-50, 0, 0};
  r.angle = 0;  // toward the points: the chain turns it away by itself
  r.extension = 0;
  r.minimum = 0;
  drawDimensionChain(style, r);
  const std::vector<AcDbObjectId> dims = dimensions();
  ASSERT_EQ(dims.size(), 1u) << transcriptText();
  const trlvhost::DimensionData data = dataOf(dims[0]);
  EXPECT_NEAR(data.rotation, piValue / 2, kExact);
  // DIMSCALE is the scale's value 9 (50 at 1:50) while the chain runs.
  EXPECT_EQ(data.textOverride, "17\\H89.250000;\\S5^");
  expectAt(data.textPosition, -75, 8.75);  // 25 away from the points: the angle turned by pi
}

TEST_F(ChainTest, AnAssociativeStyleMeasuresTheSourcePoints) {
  ASSERT_EQ(acedCommand(RTSTR, "_-DIMSTYLE", RTSTR, "_Save", RTSTR, "TRLVASSOC1", 0), RTNORM);
  // Standard is made current again, so the chain has to switch to the style it is given.
  ASSERT_EQ(acedCommand(RTSTR, "_-DIMSTYLE", RTSTR, "_Restore", RTSTR, "Standard", 0), RTNORM);
  const Point3 line[2] = {{0, -50, 0}, {100, -50, 0}};
  PointList points = listOf({{0, 0, 0}, {100, 20, 0}});
  PointNode* head = points.release();
  double direction = 0;
  PointList sources(projectPointsOnDimensionLine(&head, 1.0, line, 0.0, direction));
  points.reset(head);
  struct Case {
    const char* style;
    const char* keyword;
    double firstY;  // where the first origin lies: the source point or the chain point
  };
  // The source points are measured when the associative style, named in any letter case, meets a
  // horizontal chain. The same style with an aligned chain, or another style, measures the chain
  // points at y -50.
  const Case cases[] = {{"trlvassoc1", "_HOR", 20}, {"TRLVASSOC1", "_ALI", -50}, {"Standard", "_HOR", -50}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.style) + " " + c.keyword);
    std::string style = c.style;
    overallAnswer("");
    DimensionChainRequest r = request(points.get(), c.keyword);
    r.sources = sources.get();
    drawDimensionChain(style, r);
    // Dimensions pile up over the cases here, and the last one in drawing order is the one just
    // drawn.
    const trlvhost::DimensionData data = dataOf(dimensions().back());
    EXPECT_NEAR(data.xLine1.y, c.firstY, kExact);  // the sorted chain starts at 100
    EXPECT_NEAR(data.xLine1.x, 100, kExact);
    EXPECT_STRCASEEQ(data.styleName.c_str(), c.style);
  }
}

TEST_F(ChainTest, VariablesAndStyleComeBackAfterACancelAndAMissingStyleTakesTheCurrent) {
  ASSERT_EQ(acedCommand(RTSTR, "_-DIMSTYLE", RTSTR, "_Save", RTSTR, "PLAN", 0), RTNORM);
  ASSERT_EQ(acedCommand(RTSTR, "_-DIMSTYLE", RTSTR, "_Restore", RTSTR, "Standard", 0), RTNORM);
  // The layer starts frozen, so the check at the end shows that the chain thawed it.
  ASSERT_EQ(acedCommand(RTSTR, "_-LAYER", RTSTR, "_Freeze", RTSTR, "DIMS", RTSTR, "", 0), RTNORM);
  // These values differ from those the chain works with, such as the 0 that SetUp gives CMDECHO,
  // so a variable that is not given back shows up.
  setInt("CMDECHO", 1);
  setInt("OSMODE", 33);
  setReal("ELEVATION", 7.0);
  setReal("DIMSCALE", 1.5);
  setText("CLAYER", "0");
  struct Case {
    const char* style;
    const char* expectedStyle;  // what styleName holds after
  };
  const Case cases[] = {{"PLAN", "PLAN"}, {"MISSING", "Standard"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.style);
    PointList points = listOf({{0, -50, 0}, {100, -50, 0}});
    std::string style = c.style;
    // The question comes after the partial dimensions are drawn, so the cancel still leaves one to
    // look at while it tests that the host state is restored.
    overallAnswer("*cancel*");
    drawDimensionChain(style, request(points.get()));
    // The name is passed by reference: a style that does not exist is replaced by the current one,
    // and the caller sees which was used.
    EXPECT_STRCASEEQ(style.c_str(), c.expectedStyle);
    EXPECT_STRCASEEQ(dataOf(dimensions().back()).styleName.c_str(), c.expectedStyle);
    EXPECT_STRCASEEQ(textVar("DIMSTYLE").c_str(), "Standard");
    EXPECT_EQ(intVar("CMDECHO"), 1);
    EXPECT_EQ(intVar("OSMODE"), 33);
    EXPECT_EQ(realVar("ELEVATION"), 7.0);  // exact: the value given back
    EXPECT_EQ(realVar("DIMSCALE"), 1.5);
    EXPECT_EQ(textVar("CLAYER"), "0");
    AcDbLayerTableRecord* layer = openLayer("DIMS");
    ASSERT_NE(layer, nullptr);
    EXPECT_FALSE(layer->isFrozen()) << "the dimension layer stays thawed";
    // Left open, the record could not be opened for writing when the next case needs the layer.
    layer->close();
  }
}

}  // namespace
}  // namespace trlv::test
