// HIPROOF over a table of plans, all in one drawing through the shell, each roof read back by
// ezdxf and checked: its pitches tile the eave polygon, meet each other on their planes at the
// slope asked for, and follow the reference skeleton's ridges, hips and valleys. Contours that
// cross themselves, or whose overhang does, are refused with their message.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "coverings/roofs/hip_roof_eaves.h"
#include "coverings/roofs/roof_check.h"
#include "coverings/tests/covering_fixture.h"
#include "coverings/tests/roof_plans.h"
#include "rx/exit_status.h"
#include "testing/dxf_audit.h"
#include "testing/host_fixture.h"
#include "testing/temp_folder.h"

namespace trlv::test {
namespace {

constexpr const char* kReader = "coverings/tests/data/roof_pitches.py";
constexpr double kSlope = 30.0;          // the dialog's default
constexpr double kElevation = 650.0;     // at the gutter, the default
constexpr double kOverhang = 20.0;       // the default
constexpr double kPlanSpacing = 5000.0;  // plans lie side by side this far apart in x
constexpr int kRandomPlans = 12;         // of each family
constexpr int kStarVertices = 14;        // at most: the solver's time grows steeply beyond
// The reader rounds coordinates to 4 decimals, well inside the drawing tolerance.
constexpr double kReadTolerance = 0.001;

using Faces = std::vector<std::vector<Point3>>;

struct Drawn {
  RoofPlan plan;                // moved to its place
  std::vector<Point3> eaves;    // what the overhang makes of it
};

std::string pointsScript(const std::vector<Point3>& points) {
  std::ostringstream s;
  s.precision(17);
  s << "TRLVHIPROOF\n> click 4\n";
  for (const Point3& p : points) s << p.x << "," << p.y << "\n";
  s << "\n";
  return s.str();
}

// Every "contour:" line of the reader: its points.
std::vector<std::vector<Point3>> contours(const std::string& read) {
  std::vector<std::vector<Point3>> out;
  std::istringstream lines(read);
  for (std::string line; std::getline(lines, line);) {
    if (line.rfind("  contour: ", 0) != 0) continue;
    std::vector<Point3> points;
    for (std::size_t at = line.find('('); at != std::string::npos; at = line.find('(', at + 1)) {
      Point3 p;
      std::sscanf(line.c_str() + at, "(%lf,%lf,%lf)", &p.x, &p.y, &p.z);
      points.push_back(p);
    }
    out.push_back(points);
  }
  return out;
}

class RoofPlansScriptTest : public CoveringTest {
 protected:
  struct Run {
    std::string transcript;
    std::string read;
  };
  Run run(const std::string& script) {
    const std::string saved = m_folder.file("saved.dxf");
    const auto result = trlvhost::test::runShellScript(script, {"--config", m_folder.file("config"), "--save", saved});
    EXPECT_EQ(result.exitStatus, trlvhost::kExitOk) << result.err << result.out;
    const auto read = trlvhost::test::runEzdxfScript(kReader, {saved});
    EXPECT_EQ(read.status, 0) << read.output;
    return {result.out, read.output};
  }

 private:
  trlvhost::test::TempFolder m_folder;
};

TEST_F(RoofPlansScriptTest, EveryPlanGetsAClosedRoofAlongTheSkeleton) {
  std::vector<RoofPlan> plans = namedPlans();
  for (unsigned seed = 100; seed < 100 + kRandomPlans; ++seed) {
    plans.push_back(randomStarPlan(seed, kStarVertices));
    plans.push_back(randomOrthogonalPlan(seed));
  }
  std::vector<Drawn> drawn;
  std::string script;
  for (const RoofPlan& plan : plans) {
    Drawn d{plan, {}};
    for (Point3& p : d.plan.points) p.x += kPlanSpacing * static_cast<double>(drawn.size());
    PointNode* head = nullptr;
    for (const Point3& p : d.plan.points) appendPoint(&head, p, kEdgeStraight, 0, 0);
    const HipEaves eaves = hipRoofEaves(PointList(head), kElevation, kOverhang);
    if (eaves.status != HipEaveStatus::Made) continue;  // a random plan whose overhang folds
    d.eaves = eaves.points;
    script += pointsScript(d.plan.points);
    drawn.push_back(d);
  }
  ASSERT_GT(drawn.size(), namedPlans().size()) << "no random plan was drawn";
  const Run r = run(script);
  EXPECT_EQ(r.transcript.find("Cannot create"), std::string::npos) << r.transcript;
  std::vector<Faces> roofs(drawn.size());
  for (const std::vector<Point3>& face : contours(r.read)) {
    const long k = std::lround(face.front().x / kPlanSpacing);
    ASSERT_TRUE(k >= 0 && k < static_cast<long>(roofs.size()));
    roofs[k].push_back(face);
  }
  const double saved = drawingTolerance;
  drawingTolerance = kReadTolerance;
  for (std::size_t k = 0; k < drawn.size(); ++k) {
    SCOPED_TRACE(drawn[k].plan.name);
    EXPECT_EQ(checkHipRoof(drawn[k].eaves, roofs[k], kSlope), RoofFault::None);
    expectMatchesReference(drawn[k].eaves, roofs[k], kSlope, kReadTolerance);
  }
  drawingTolerance = saved;
}

TEST_F(RoofPlansScriptTest, ACrossingContourOrOverhangIsRefused) {
  struct Case {
    const char* name;
    std::vector<Point3> points;
    const char* message;
  };
  const Case cases[] = {
      {"a bowtie", {{0, 0, 0}, {1000, 600, 0}, {1000, 0, 0}, {0, 600, 0}}, "\nThe roof contour crosses itself."},
      {"a contour touching itself",
       {{0, 0, 0}, {1000, 0, 0}, {1000, 600, 0}, {500, 0, 0}, {0, 600, 0}},
       "\nThe roof contour crosses itself."},
      // The slot is 30 wide: the overhang of 20 on both its sides makes their eaves cross.
      {"a slot narrower than two overhangs",
       {{0, 0, 0}, {1000, 0, 0}, {1000, 600, 0}, {515, 600, 0}, {515, 100, 0}, {485, 100, 0}, {485, 600, 0},
        {0, 600, 0}},
       "\nThe overhang makes the contour cross itself."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Run r = run(pointsScript(c.points));
    EXPECT_NE(r.transcript.find(c.message), std::string::npos) << r.transcript;
    EXPECT_EQ(r.read, "");
  }
}

}  // namespace
}  // namespace trlv::test
