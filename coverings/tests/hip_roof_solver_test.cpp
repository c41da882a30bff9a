// The hip-roof solver on whole eave polygons: the faces of the worked shapes, the invariants
// every roof keeps, the failures with their messages and the break key.
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <string>

#include "coverings/roofs/hip_roof_solver.h"
#include "coverings/tests/hip_roof_fixture.h"
#include "ed/progress_meter.h"

namespace trlv::test {
namespace {

// Coordinates of the worked shapes are exact to far below this, in centimetres.
constexpr double kPointTol = 1e-6;

using geotest::near;

bool faceHasPoint(const Eaves& face, const Point3& p, double tol) {
  for (const Point3& q : face)
    if (near(p, q, tol)) return true;
  return false;
}

// The points follow each other (either way round) on some face.
bool someFaceHasEdge(const std::vector<Eaves>& faces, const Point3& a, const Point3& b) {
  for (const Eaves& f : faces)
    for (std::size_t i = 0; i < f.size(); ++i) {
      const Point3& p = f[i];
      const Point3& q = f[(i + 1) % f.size()];
      if ((near(p, a, kPointTol) && near(q, b, kPointTol)) ||
          (near(p, b, kPointTol) && near(q, a, kPointTol)))
        return true;
    }
  return false;
}

double distanceToLine(const Point3& p, const Point3& a, const Point3& b) {
  const double dx = b.x - a.x, dy = b.y - a.y;
  return std::fabs((p.x - a.x) * dy - (p.y - a.y) * dx) / std::hypot(dx, dy);
}

// Every face closes on an eave edge of the polygon (its last two vertices), lies in the plane
// that rises from that edge at the slope, turns counter-clockwise, and the faces cover the
// polygon's plan area.
void expectRoofInvariants(const Eaves& eaves, const std::vector<Eaves>& faces, double slope) {
  ASSERT_FALSE(faces.empty());
  const double tol = kPointTol * std::sqrt(std::fabs(geotest::signedArea(eaves)));
  double covered = 0.0;
  for (const Eaves& f : faces) {
    ASSERT_GE(f.size(), 3u);
    const Point3& start = f[f.size() - 2];
    const Point3& end = f.back();
    bool onEave = false;
    for (std::size_t i = 0; i < eaves.size(); ++i)
      onEave = onEave || (near(start, eaves[i], tol) && near(end, eaves[(i + 1) % eaves.size()], tol));
    EXPECT_TRUE(onEave) << "a face does not end on an eave edge";
    for (const Point3& p : f)
      EXPECT_NEAR(p.z, start.z + slope / 100.0 * distanceToLine(p, start, end), tol);
    EXPECT_GT(geotest::signedArea(f), 0.0);
    covered += geotest::signedArea(f);
  }
  EXPECT_NEAR(covered, geotest::signedArea(eaves), kPointTol * std::fabs(geotest::signedArea(eaves)));
}

// A test name from a case's name: letters and digits, the rest as underscores.
template <class Case>
std::string caseName(const ::testing::TestParamInfo<Case>& info) {
  std::string name = info.param.name;
  for (char& ch : name)
    if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
  return name;
}

struct Shape {
  const char* name;
  Eaves eaves;
  std::size_t faces;
  std::vector<std::pair<Point3, Point3>> edges;  // ridges, hips and valleys some face holds
  Eaves oneFace;             // points that a single face holds together
  bool resolvesAlignments;   // the first search fails and the aligned eaves are merged
};

void PrintTo(const Shape& c, std::ostream* os) { *os << c.name; }

const Shape kShapes[] = {
    // Two triangles at the short edges, two trapezoids meeting at the ridge.
    {"rectangle 1000 x 500", plan({{0, 0}, {1000, 0}, {1000, 500}, {0, 500}}), 4,
     {{{250, 250, 75}, {750, 250, 75}}, {{0, 0, 0}, {250, 250, 75}}, {{1000, 500, 0}, {750, 250, 75}}},
     {{250, 250, 75}, {750, 250, 75}, {1000, 500, 0}, {0, 500, 0}},
     false},
    // Four triangles meeting at the apex.
    {"square 600", plan({{0, 0}, {600, 0}, {600, 600}, {0, 600}}), 4,
     {{{0, 0, 0}, {300, 300, 90}}, {{600, 0, 0}, {300, 300, 90}}, {{600, 600, 0}, {300, 300, 90}},
      {{0, 600, 0}, {300, 300, 90}}},
     {},
     false},
    // The valley from the reflex vertex.
    {"L", plan({{0, 0}, {1000, 0}, {1000, 400}, {400, 400}, {400, 1000}, {0, 1000}}), 6,
     {{{400, 400, 0}, {200, 200, 60}}, {{200, 200, 60}, {800, 200, 60}}, {{200, 200, 60}, {200, 800, 60}}},
     {},
     false},
    // The body's two top eave edges lie on one line: their planes are merged into one face
    // that runs round the stem's valleys to the notch.
    {"T", plan({{0, 0}, {1200, 0}, {1200, 400}, {750, 400}, {750, 900}, {450, 900}, {450, 400}, {0, 400}}),
     7,
     {{{600, 250, 45}, {600, 750, 45}}, {{750, 400, 0}, {600, 250, 45}}, {{450, 400, 0}, {600, 250, 45}}},
     {{0, 400, 0}, {450, 400, 0}, {600, 250, 45}, {750, 400, 0}, {1200, 400, 0}},
     true},
    // Three pieces of the body's top edge on one line: the second and the third plane are
    // merged into the first, whose face runs round both teeth.
    {"comb of two teeth",
     plan({{0, 0}, {1400, 0}, {1400, 400}, {1000, 400}, {1000, 800}, {800, 800}, {800, 400},
           {600, 400}, {600, 800}, {400, 800}, {400, 400}, {0, 400}}),
     10,
     {{{500, 300, 30}, {500, 700, 30}}, {{900, 300, 30}, {900, 700, 30}}, {{200, 200, 60}, {1200, 200, 60}}},
     {{0, 400, 0}, {400, 400, 0}, {500, 300, 30}, {600, 400, 0}, {800, 400, 0}, {900, 300, 30},
      {1000, 400, 0}, {1400, 400, 0}},
     true},
    // The arm ends lie on one line, but each arm ends in its own hip: no merge.
    {"U", plan({{0, 0}, {1000, 0}, {1000, 600}, {700, 600}, {700, 300}, {300, 300}, {300, 600}, {0, 600}}),
     8,
     {{{150, 450, 45}, {300, 600, 0}}, {{850, 450, 45}, {700, 600, 0}}, {{150, 150, 45}, {850, 150, 45}}},
     {},
     false},
};

class HipRoofShapes : public HipRoofSolverTest, public ::testing::WithParamInterface<Shape> {};

TEST_P(HipRoofShapes, GivesTheWorkedFacesAndKeepsTheInvariants) {
  const Shape& c = GetParam();
  solver.slope = 30.0;
  const HipRoofResult r = solver.solve(c.eaves);
  ASSERT_EQ(r.status, HipRoofStatus::Solved);
  EXPECT_EQ(r.faces.size(), c.faces);
  for (const auto& [a, b] : c.edges)
    EXPECT_TRUE(someFaceHasEdge(r.faces, a, b))
        << "(" << a.x << ", " << a.y << ", " << a.z << ") - (" << b.x << ", " << b.y << ", " << b.z << ")";
  if (!c.oneFace.empty()) {
    bool held = false;
    for (const Eaves& f : r.faces) {
      bool all = true;
      for (const Point3& p : c.oneFace) all = all && faceHasPoint(f, p, kPointTol);
      held = held || all;
    }
    EXPECT_TRUE(held) << "no face holds all the points of the case";
  }
  expectRoofInvariants(c.eaves, r.faces, 30.0);
  const std::string meters = c.resolvesAlignments
                                 ? "Segments computation.\nSegments filtering.\nResolving alignments.\n"
                                 : "Segments computation.\nSegments filtering.\n";
  EXPECT_EQ(trlvtest::transcriptText(), meters);
  EXPECT_EQ(trlvhost::progressMeterPosition(), -1) << "the status bar was not restored";
  EXPECT_TRUE(solver.planes.empty());
}

// The normalisation makes the solve blind to where the roof lies and to its size: the faces
// of a moved and scaled polygon are the moved and scaled faces, in the same order.
TEST_P(HipRoofShapes, GivesTheSameFacesMovedAndScaled) {
  const Shape& c = GetParam();
  solver.slope = 30.0;
  const HipRoofResult original = solver.solve(c.eaves);
  ASSERT_EQ(original.status, HipRoofStatus::Solved);
  struct Placement {
    double scale;
    Point3 move;
  };
  for (const Placement& m : {Placement{1.0, {-7300, 2450, 650}}, Placement{0.013, {0, 0, 0}},
                             Placement{48.5, {125000, 98000, -300}}}) {
    SCOPED_TRACE(m.scale);
    auto place = [&](const Point3& p) {
      return Point3{p.x * m.scale + m.move.x, p.y * m.scale + m.move.y, p.z * m.scale + m.move.z};
    };
    Eaves moved;
    for (const Point3& p : c.eaves) moved.push_back(place(p));
    HipRoofSolver again;
    again.slope = 30.0;
    const HipRoofResult r = again.solve(moved);
    ASSERT_EQ(r.status, HipRoofStatus::Solved);
    ASSERT_EQ(r.faces.size(), original.faces.size());
    const double tol = kPointTol * (m.scale + 1.0) * 1e3;
    for (std::size_t f = 0; f < r.faces.size(); ++f) {
      ASSERT_EQ(r.faces[f].size(), original.faces[f].size()) << "face " << f;
      for (std::size_t i = 0; i < r.faces[f].size(); ++i)
        EXPECT_TRUE(near(r.faces[f][i], place(original.faces[f][i]), tol)) << "face " << f << " point " << i;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(WorkedShapes, HipRoofShapes, ::testing::ValuesIn(kShapes),
                         caseName<Shape>);

// A body 400 deep with teeth 200 wide and 400 high on its top, 200 apart from x = 200 on:
// the pieces of the body's top edge, one more than the teeth, lie on one line.
Eaves comb(int teeth) {
  const double width = 400.0 * teeth + 400.0;
  Eaves eaves = plan({{0, 0}, {width, 0}, {width, 400}});
  for (int t = teeth - 1; t >= 0; --t) {
    const double left = 200.0 + 400.0 * t;
    for (const auto& [x, y] : {std::pair{left + 200, 400.0}, {left + 200, 800.0}, {left, 800.0}, {left, 400.0}})
      eaves.push_back({x, y, 0.0});
  }
  eaves.push_back({0, 400, 0});
  return eaves;
}

struct Failure {
  const char* name;
  Eaves eaves;
  double slope;
  HipRoofStatus status;
  const char* message;  // the last line of the transcript
  bool trials;          // the alignments were grouped and tried
};

void PrintTo(const Failure& c, std::ostream* os) { *os << c.name; }

std::string lastLine(const std::string& text) {
  const std::size_t at = text.rfind('\n');
  return at == std::string::npos ? text : text.substr(at + 1);
}

const Failure kFailures[] = {
    {"two points are no polygon", plan({{0, 0}, {1000, 0}}), 30.0, HipRoofStatus::TooFewPoints,
     "There are not enough points", false},
    // The planes of the two edges at the straight vertex coincide and share no line, and the
    // filter empties one of them before any search: the roof command drops such vertices.
    {"a vertex straight between its neighbours", plan({{0, 0}, {500, 0}, {1000, 0}, {1000, 500}, {0, 500}}),
     30.0, HipRoofStatus::SegmentsRemoved, "Cannot create the roof! Too much segments removed.", false},
    {"slope 0 gives horizontal planes", plan({{0, 0}, {1000, 0}, {1000, 500}, {0, 500}}), 0.0,
     HipRoofStatus::ParallelPlane, "There is a plane parallel to a coordinate plane!", false},
    {"a repeated vertex gives a vertical plane",
     plan({{0, 0}, {1000, 0}, {1000, 0}, {1000, 500}, {0, 500}}), 30.0,
     HipRoofStatus::ParallelPlane, "There is a plane parallel to a coordinate plane!", false},
    // The first search fails; the plane that found three partners takes no part in the trials.
    {"four collinear eave edges", comb(3), 30.0, HipRoofStatus::TooManyAlignments,
     "Cannot create the roof! Too much alignments.", true},
    // The first search fails; a fourth partner of one line is refused before any trial.
    {"five collinear eave edges", comb(4), 30.0, HipRoofStatus::TooManyAlignments,
     "Cannot create the roof! Too much alignments.", false},
    // The tooth makes the first search fail; the ten lines give ten groups, refused before
    // any trial.
    {"ten groups of collinear eave edges", withTooth(pentagonPairOutline(1000), 0, 30), 30.0,
     HipRoofStatus::TooManyAlignments, "Cannot create the roof! Too much alignments.", false},
};

class HipRoofFailures : public HipRoofSolverTest, public ::testing::WithParamInterface<Failure> {};

TEST_P(HipRoofFailures, PrintTheirMessageAndGiveNoFace) {
  const Failure& c = GetParam();
  solver.slope = c.slope;
  const HipRoofResult r = solver.solve(c.eaves);
  EXPECT_EQ(r.status, c.status);
  EXPECT_TRUE(r.faces.empty());
  const std::string& transcript = trlvtest::transcriptText();
  EXPECT_EQ(lastLine(transcript), c.message) << transcript;
  EXPECT_EQ(transcript.find("Resolving alignments.") != std::string::npos, c.trials);
  EXPECT_EQ(trlvhost::progressMeterPosition(), -1);
  EXPECT_TRUE(solver.planes.empty());
}

INSTANTIATE_TEST_SUITE_P(Refusals, HipRoofFailures, ::testing::ValuesIn(kFailures),
                         caseName<Failure>);

TEST_F(HipRoofSolverTest, TheBreakKeyCancelsTheRoof) {
  input << "*break*";
  solver.slope = 30.0;
  const HipRoofResult r = solver.solve(plan({{0, 0}, {1000, 0}, {1000, 500}, {0, 500}}));
  EXPECT_EQ(r.status, HipRoofStatus::Cancelled);
  EXPECT_TRUE(r.faces.empty());
  EXPECT_EQ(trlvtest::transcriptText(), "Segments computation.\nRoof generation has been canceled!");
  EXPECT_TRUE(input.empty()) << "the break was not polled";
  EXPECT_EQ(trlvhost::progressMeterPosition(), -1);
  EXPECT_TRUE(solver.planes.empty());
}

// A break during the face search of a roof without aligned eaves: the search fails and no
// alignment is left to try, yet the break is what is reported.
TEST_F(HipRoofSolverTest, ABreakDuringTheSearchIsReportedAsTheBreak) {
  prepare(plan({{0, 0}, {1000, 0}, {1000, 500}, {0, 500}}));
  input << "*break*";
  EXPECT_EQ(solver.searchRoofFaces(), HipRoofStatus::Cancelled);
  for (const RoofPlane& p : solver.planes) EXPECT_EQ(p.outline.size(), 2u) << "a point was left";
}

}  // namespace
}  // namespace trlv::test
