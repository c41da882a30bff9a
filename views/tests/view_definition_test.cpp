// The view dialogue driven by scripted answers: section lines either way round, refused
// points, the three kinds of section object from block references carrying the object data,
// a wrong object, the current view on an empty drawing and an axonometry of a section.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/geometry/angles.h"
#include "core/geometry/xdata_names.h"
#include "testing/editor_input.h"
#include "views/tests/view_fixture.h"
#include "views/view_definition.h"

namespace trlv::test {
namespace {

using trlvtest::transcriptText;

// Absolute tolerance per coordinate, in drawing units, for comparing mapped points.
constexpr double kClose = 1e-9;

Point3 seen(const Matrix4& m, const Point3& p) {
  Point3 out;
  transformPoint(m, p, out);
  return out;
}

// Non-fatal checks, so one wrong mapping reports all three of its coordinates and the remaining
// pairs still run.
void expectPoint(const Point3& got, const Point3& want) {
  EXPECT_NEAR(got.x, want.x, kClose);
  EXPECT_NEAR(got.y, want.y, kClose);
  EXPECT_NEAR(got.z, want.z, kClose);
}

// (world point, its view coordinates) pairs a matrix must satisfy.
void expectMaps(const Matrix4& m, std::initializer_list<std::pair<Point3, Point3>> pairs) {
  for (const auto& [world, view] : pairs) expectPoint(seen(m, world), view);
}

// Puts section objects into the test drawing, where the scripted dialogue then picks them by a
// point on their line. Each object is a reference to one shared block, and its kind and parameters
// are carried by the extended data alone.
class ViewDefinition : public ViewTest {
 protected:
  // A block reference of a section object: the definition name, then the parameter pairs.
  void addSectionObject(const char* definition, const Point3& at, double rotation,
                        const std::vector<std::pair<int, double>>& parameters) {
    // The block's line runs from -5 to 5 through its base point, so a pick at the insertion point
    // `at` hits the object whatever its rotation.
    ads_point o = {0, 0, 0}, a = {-5, 0, 0}, b = {5, 0, 0}, q = {at.x, at.y, at.z};
    // The block is defined on the first call in a drawing; later calls find it in the table and
    // add just another reference.
    if (!ResbufPtr(acdbTblSearch("BLOCK", "SECTIONMARK", 0))) {
      make(acutBuildList(RTDXF0, "BLOCK", 2, "SECTIONMARK", 10, o, 0));
      make(acutBuildList(RTDXF0, "LINE", 10, a, 11, b, 0));
      make(acutBuildList(RTDXF0, "ENDBLK", 0));
    }
    // Extended data under a name missing from the application table is rejected by acdbEntMake, so
    // the registration has to come before the insert.
    xdata::registerApplication(xdata::kParameters);
    // The block name is the same for every kind; `definition` travels as the first 1000 string
    // after the application name. Group 50 takes the rotation in radians.
    ResbufPtr list(acutBuildList(RTDXF0, "INSERT", 2, "SECTIONMARK", 10, q, 50, rotation, -3,
                                 1001, xdata::kParameters, 1000, definition, 1000, "", 1070, 20,
                                 1070, 0, 1010, o, 1070, 0, 1010, o, 1010, o, 0));
    resbuf* tail = list.get();
    while (tail->rbnext) tail = tail->rbnext;
    // Each pair becomes a 1070 number followed by its 1040 value. Moving the tail to the new end
    // after each pair keeps the caller's order, and the joined chain is released through `list`.
    for (const auto& [number, value] : parameters) {
      tail->rbnext = acutBuildList(1070, number, 1040, value, 0);
      while (tail->rbnext) tail = tail->rbnext;
    }
    ASSERT_EQ(acdbEntMake(list.get()), RTNORM);
  }
  // Takes over the list, so the caller passes acutBuildList's result directly and it is released
  // even when the assertion returns early.
  static void make(resbuf* list) {
    ResbufPtr owned(list);
    ASSERT_EQ(acdbEntMake(owned.get()), RTNORM);
  }
};

TEST_F(ViewDefinition, SectionLineEitherWayRoundGivesTheSameView) {
  struct Case {
    const char* name;
    std::vector<const char*> answers;
    Point3 camera;
    std::vector<std::pair<Point3, Point3>> maps;
  };
  // Seen from below (camera at y = -10): x to the right from the line's left end, depth +y.
  const std::vector<std::pair<Point3, Point3>> fromBelow = {
      {{0, 0, 0}, {0, 0, 0}}, {{10, 0, 0}, {10, 0, 0}}, {{3, 4, 5}, {3, 5, 4}},
      {{5, -10, 0}, {5, 0, -10}}};
  // Seen from above (camera at y = 10): the left end is x = 10, depth -y.
  const std::vector<std::pair<Point3, Point3>> fromAbove = {
      {{10, 0, 0}, {0, 0, 0}}, {{0, 0, 0}, {10, 0, 0}}, {{3, -4, 5}, {7, 5, 4}},
      {{5, 10, 0}, {5, 0, -10}}};
  // The raised points check that heights are ignored: with ends at z 7 and 3, the view origin
  // still lies at z 0.
  const Case cases[] = {
      {"left to right", {"0,0", "10,0", "5,-10"}, {5, -10, 0}, fromBelow},
      {"right to left", {"10,0", "0,0", "5,-10"}, {5, -10, 0}, fromBelow},
      {"raised points", {"0,0,7", "10,0,3", "5,-10,9"}, {5, -10, 0}, fromBelow},
      {"camera above", {"0,0", "10,0", "5,10"}, {5, 10, 0}, fromAbove},
      {"camera above, drawn back", {"10,0", "0,0", "5,10"}, {5, 10, 0}, fromAbove},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (const char* answer : c.answers) input << answer;
    CSezione view;
    ASSERT_TRUE(askViewDefinition(view));
    for (const auto& [world, viewPoint] : c.maps) expectPoint(seen(view.viewMatrix, world), viewPoint);
    // Depth grows away from the viewer, so the camera itself must come out negative: -10 in these
    // cases.
    EXPECT_LT(seen(view.viewMatrix, c.camera).z, 0.0);
    EXPECT_FALSE(view.axonometricSection);
  }
}

// Calls the matrix builder directly, with a fixed x direction. Moving the camera across the line
// flips the depth of (3,4,5) from 4 to -4 and leaves x at 3, whereas the dialogue also exchanges
// the line's ends and gives a different x.
TEST_F(ViewDefinition, DepthAxisTurnsAwayFromTheCamera) {
  struct Case {
    const char* name;
    Point3 camera;
    Point3 probe, probeSeen;
  };
  const Case cases[] = {
      {"camera on the negative side", {5, -10, 0}, {3, 4, 5}, {3, 5, 4}},
      {"camera on the positive side", {5, 10, 0}, {3, 4, 5}, {3, 5, -4}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Matrix4 m;
    Point3 camera = c.camera;
    ASSERT_TRUE(buildViewMatrix(m, {10, 0, 0}, {0, 0, 0}, {0, 0, 100}, camera, 0));
    // Both cameras stand 10 units from the line, on opposite sides, so both must map to the same
    // depth of -10.
    EXPECT_NEAR(seen(m, camera).z, -10.0, kClose);
    expectPoint(seen(m, c.probe), c.probeSeen);
  }
}

// Points are compared in plan, so a height difference of 9 does not save the second case. A camera
// in line with the section is refused too, as it lies on neither side. The first two cases script
// no camera point, because the refusal follows the second point.
TEST_F(ViewDefinition, CoincidentPointsAreRefused) {
  struct Case {
    const char* name;
    std::vector<const char*> answers;
  };
  const Case cases[] = {
      {"two equal points", {"4,4", "4,4"}},
      {"equal in plan only", {"4,4,0", "4,4,9"}},
      {"camera on the line's extension", {"0,0", "10,0", "20,0"}},
      {"camera on the line", {"0,0", "10,0", "5,0"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The transcript grows over the cases, so the search starts at its present end; otherwise the
    // first case's message would satisfy the later ones.
    std::size_t before = transcriptText().size();
    for (const char* answer : c.answers) input << answer;
    CSezione view;
    EXPECT_FALSE(askViewDefinition(view));
    EXPECT_NE(transcriptText().find("The specified points cannot be the same", before),
              std::string::npos);
  }
}

// `answered` counts the points given before the cancel: 0 cancels at the first end of the line, 1
// at the second and 2 at the camera.
TEST_F(ViewDefinition, CancelEndsTheDialogue) {
  for (int answered = 0; answered < 3; ++answered) {
    const char* answers[] = {"0,0", "10,0"};
    for (int i = 0; i < answered && i < 2; ++i) input << answers[i];
    input << "*cancel*";
    CSezione view;
    EXPECT_FALSE(askViewDefinition(view));
  }
}

TEST_F(ViewDefinition, StraightSectionObjectLooksAlongItsLine) {
  // The lower-case name shows that letter case does not matter; other tests use TMS_SEZ for the
  // same kind.
  addSectionObject("tms_sez", {100, 50, 0}, 0.0, {});
  // The empty answer takes the prompt's default, picking a section object, and the next answer is
  // the pick point.
  input << "" << "100,50";
  CSezione view;
  ASSERT_TRUE(askViewDefinition(view));
  // With rotation 0 the view is (x - 100, z, y - 50), so (110,60,5) becomes (10,5,10).
  expectMaps(view.viewMatrix, {{{100, 50, 0}, {0, 0, 0}}, {{110, 60, 5}, {10, 5, 10}},
                               {{100, 40, 0}, {0, 0, -10}}});
  EXPECT_FALSE(view.brokenSection);
}

// The origin lies at minus half of parameter 42 along y: -40 gives y = 20 and 40 gives y = -20.
// The depth keeps the parameter's sign, while the broken point stays at (0,-20,0) in both cases.
TEST_F(ViewDefinition, BrokenSectionObjectPutsTheOriginAtTheEndItsParameterNames) {
  struct Case {
    double parameter;
    Point3 origin;  // world point at view (0, 0, 0)
  };
  for (const Case& c : {Case{-40, {0, 20, 0}}, Case{40, {0, -20, 0}}}) {
    SCOPED_TRACE(c.parameter);
    addSectionObject("TMS_SEZ2", {0, 0, 0}, 0.0, {{17, 3.0}, {42, c.parameter}});
    input << "" << "0,0";
    CSezione view;
    ASSERT_TRUE(askViewDefinition(view));
    // Depth is measured from the moved origin: the probe at y = -80 has depth -100 for the first
    // case and -60 for the second.
    expectMaps(view.viewMatrix, {{c.origin, {0, 0, 0}},
                                 {{c.origin.x + 10, c.origin.y + 7, 3}, {10, 3, 7}},
                                 {{0, -80, 0}, {0, 0, -80 - c.origin.y}}});
    EXPECT_TRUE(view.brokenSection);
    EXPECT_DOUBLE_EQ(view.brokenDepth, c.parameter);
    expectPoint(view.brokenPoint, {0, -20, 0});
    ads_name last;
    // The next case inserts at the same place, so this object is deleted to leave the pick at 0,0
    // a single candidate.
    ASSERT_EQ(acdbEntLast(last), RTNORM);
    acdbEntDel(last);
  }
}

TEST_F(ViewDefinition, TiltedSectionObjectCutsAtItsHeightAndDrawsTheCurrentView) {
  struct Case {
    double tilt;
    std::vector<std::pair<Point3, Point3>> maps;
  };
  const Case cases[] = {
      // Tilt 0: a horizontal cut at the height 300, looking down (depth -z).
      {0, {{{0, 0, 300}, {0, 0, 0}}, {{2, 3, 290}, {2, 3, 10}}, {{0, 0, 301}, {0, 0, -1}}}},
      // Tilt 90: a vertical cut like the straight section object's (depth +y).
      {90, {{{0, 0, 300}, {0, 0, 0}}, {{2, 3, 310}, {2, 10, 3}}, {{0, -1, 300}, {0, 0, -1}}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tilt);
    // Parameter 38 is the height of the cut and 39 its tilt in degrees. At tilt 0, z = 290 lies 10
    // below the cut and has depth 10; at tilt 90, z = 310 becomes view height 10.
    addSectionObject("TMS_SEZS", {0, 0, 0}, 0.0, {{38, 300.0}, {39, c.tilt}});
    input << "" << "0,0";
    CSezione view;
    ASSERT_TRUE(askViewDefinition(view));
    for (const auto& [world, viewPoint] : c.maps) {
      Point3 got = seen(view.viewMatrix, world);
      EXPECT_NEAR(got.x, viewPoint.x, 1e-9);
      EXPECT_NEAR(got.y, viewPoint.y, 1e-9);
      EXPECT_NEAR(got.z, viewPoint.z, 1e-9);
    }
    // This kind sets the flag by itself, without the Axonometric answer.
    EXPECT_TRUE(view.axonometricSection);
    Matrix4 round;
    multiplyMatrix(view.viewMatrix, view.sectionInverse, round);
    // Indices 0, 5, 10 and 15 are the diagonal of the 4 by 4 matrix, so the product must be the
    // identity.
    for (int i = 0; i < 16; ++i) EXPECT_NEAR(round[i], i % 5 == 0 ? 1.0 : 0.0, 1e-9);
    ads_name last;
    ASSERT_EQ(acdbEntLast(last), RTNORM);
    acdbEntDel(last);
  }
}

TEST_F(ViewDefinition, WrongObjectIsRefusedAndAskedAgain) {
  ads_point a = {0, 30, 0}, b = {10, 30, 0};
  make(acutBuildList(RTDXF0, "LINE", 10, a, 11, b, 0));
  addSectionObject("TMS_PROS", {50, 0, 0}, 0.0, {});
  addSectionObject("TMS_SEZ", {100, 0, 0}, 0.0, {});
  // The picks hit a plain line, an object of an unsuitable kind and empty space before the valid
  // one. The dialogue must keep asking after each of them to reach the last answer.
  input << "" << "5,30" << "50,0" << "300,300" << "100,0";
  CSezione view;
  ASSERT_TRUE(askViewDefinition(view));
  std::string text = transcriptText();
  std::size_t first = text.find("\nSelected object is not a section object");
  ASSERT_NE(first, std::string::npos);
  // Starting one character past the first hit demands a second message, so a single refusal is not
  // enough.
  EXPECT_NE(text.find("\nSelected object is not a section object", first + 1), std::string::npos);
  expectMaps(view.viewMatrix, {{{100, 0, 0}, {0, 0, 0}}});
}

// Unlike a wrong object, a suitable kind with incomplete data is not asked for again: the call
// fails after one pick. The first case has parameter 41 but lacks 42, the second has the height
// but lacks the tilt.
TEST_F(ViewDefinition, SectionObjectWithoutItsParametersEndsTheDialogue) {
  struct Case {
    const char* definition;
    std::vector<std::pair<int, double>> parameters;
  };
  for (const Case& c : {Case{"TMS_SEZ2", {{41, 5.0}}}, Case{"TMS_SEZS", {{38, 300.0}}}}) {
    SCOPED_TRACE(c.definition);
    addSectionObject(c.definition, {0, 0, 0}, 0.0, c.parameters);
    input << "" << "0,0";
    CSezione view;
    EXPECT_FALSE(askViewDefinition(view));
    EXPECT_NE(transcriptText().find("\nSelected object is not a section object"),
              std::string::npos);
    ads_name last;
    ASSERT_EQ(acdbEntLast(last), RTNORM);
    acdbEntDel(last);
  }
}

TEST_F(ViewDefinition, CurrentViewOnAnEmptyDrawingHasNoObjects) {
  input << "View";
  CSezione view;
  EXPECT_FALSE(askViewDefinition(view));
  EXPECT_NE(transcriptText().find("\nThere are no valid objects in the specified view"),
            std::string::npos);
}

// Depth is linear along the line, so checking its two ends covers all of it. Zero is allowed,
// since the nearest point may lie on the view plane itself.
TEST_F(ViewDefinition, CurrentViewPutsTheWholeModelBehindTheEye) {
  ads_point a = {0, 0, 0}, b = {40, 30, 20};
  make(acutBuildList(RTDXF0, "LINE", 10, a, 11, b, 0));
  input << "View";
  CSezione view;
  ASSERT_TRUE(askViewDefinition(view));
  EXPECT_GE(seen(view.viewMatrix, {0, 0, 0}).z, 0.0);
  EXPECT_GE(seen(view.viewMatrix, {40, 30, 20}).z, 0.0);
}

TEST_F(ViewDefinition, AxonometryKeepsTheSectionAndTheCurrentView) {
  addSectionObject("TMS_SEZ", {100, 50, 0}, piValue / 2, {});
  // This keyword leads straight to the object pick, so no empty answer is needed in between.
  input << "Axonometric" << "100,50";
  CSezione view;
  ASSERT_TRUE(askViewDefinition(view));
  EXPECT_TRUE(view.axonometricSection);
  // The section as the object says (its line turned to +y, depth -x) ...
  expectMaps(view.viewMatrix, {{{100, 50, 0}, {0, 0, 0}}, {{100, 60, 0}, {10, 0, 0}},
                               {{90, 50, 0}, {0, 0, 10}}});
  Matrix4 round;
  // The inverse stands on the left here and on the right in the tilted object's test; a true
  // inverse gives the identity either way.
  multiplyMatrix(view.sectionInverse, view.viewMatrix, round);
  for (int i = 0; i < 16; ++i) EXPECT_NEAR(round[i], i % 5 == 0 ? 1.0 : 0.0, 1e-9);
  // ... and the drawing seen in the current view, not the identity.
  bool identity = true;
  // One differing element is enough to clear the flag, and the comparison is exact because any
  // departure from the identity counts.
  for (int i = 0; i < 16; ++i) identity &= view.axonometricMatrix[i] == (i % 5 == 0 ? 1.0 : 0.0);
  EXPECT_FALSE(identity);
}

}  // namespace
}  // namespace trlv::test
