// The union steps give, outline for outline and in the same order, what they gave walking the
// whole list for every polygon before the polygons were indexed by their boxes: the outlines
// of a table of sets against a golden file written by the list walk.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "testing/host_fixture.h"
#include "views/tests/shadow_random_sets.h"
#include "views/tests/view_fixture.h"

namespace trlv::test {
namespace {

// Slightly turned squares scattered at a constant density, as the pieces a facade casts onto
// one wall: each overlaps or touches a few neighbours, and some ring holes.
std::vector<Outline> wallPieces(unsigned seed, int count) {
  std::mt19937 random(seed);
  std::uniform_real_distribution<double> unit(0.0, 1.0);
  const double side = 50.0 * std::sqrt(static_cast<double>(count));
  std::vector<Outline> pieces;
  for (int i = 0; i < count; ++i) {
    const double cx = unit(random) * side, cy = unit(random) * side;
    const double turn = (unit(random) * 2.0 - 1.0) * 0.1;
    std::vector<double> angles;
    for (int k = 0; k < 4; ++k) angles.push_back(turn + (k + 0.5) * M_PI / 2.0);
    pieces.push_back(around({cx, cy, 0.0}, angles, std::vector<double>(4, 20.0 * M_SQRT2)));
  }
  return pieces;
}

std::string listed(const std::vector<Outline>& outlines) {
  std::string text;
  char point[80];
  for (const Outline& ring : outlines) {
    for (const Point3& p : ring) {
      std::snprintf(point, sizeof point, "%.17g,%.17g ", p.x, p.y);
      text += point;
    }
    text += "\n";
  }
  return text;
}

class ShadowUnionGolden : public ViewTest {};

TEST_F(ShadowUnionGolden, IndexedPassesGiveWhatTheListWalkGave) {
  std::string text;
  for (unsigned seed = 1; seed <= 90; ++seed) {
    text += "# random set " + std::to_string(seed) + "\n";
    text += listed(outlinesOf(runUnionSteps(sceneList(RandomSet(seed).make(static_cast<Turning>(seed % 3))))));
  }
  for (int count : {100, 400}) {
    text += "# wall pieces " + std::to_string(count) + "\n";
    text += listed(outlinesOf(runUnionSteps(sceneList(wallPieces(7, count)))));
  }
  trlvhost::test::expectMatchesGolden(
      text, std::string(TRLV_SOURCE_DIR) + "/views/tests/data/shadow_union_sets.txt");
}

}  // namespace
}  // namespace trlv::test
