// The hidden-line steps give, segment for segment and in the same order, what they gave
// walking their lists before the faces and segments were indexed in plan: the final segments
// of a table of scenes against a golden file written by the list walk.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "testing/host_fixture.h"
#include "views/tests/hidden_scene.h"

namespace trlv::test {
namespace {

// A grid of turned boxes at staggered depths, each overlapping its neighbours, with lines
// crossing the rows.
Scene boxRows(unsigned seed) {
  Scene scene;
  const int side = 3 + static_cast<int>(seed % 4);
  for (int row = 0; row < side; ++row)
    for (int col = 0; col < side; ++col) {
      auto faces = box({4.0 * col, 4.0 * row, 10.0 + 2.0 * ((col + row) % 3)}, {5, 5, 3}, 0.3, 0.4);
      scene.faces.insert(scene.faces.end(), faces.begin(), faces.end());
    }
  scene.lines.push_back({{-3, 1, 8}, {4.0 * side, 4.0 * side - 2, 16}, 3});
  scene.lines.push_back({{1, -3, 20}, {4.0 * side - 1, 4.0 * side, 6}, 5});
  return scene;
}

struct SceneKind {
  const char* name;
  Scene (*make)(unsigned seed);
  unsigned seeds;
  bool intersections;  // faceIntersections: the lines where faces cut through each other
};

const SceneKind kKinds[] = {
    {"boxes and lines", randomScene, 12, false},
    {"boxes and lines, with intersections", randomScene, 6, true},
    {"tilted quads", randomQuads, 12, false},
    {"tilted quads, with intersections", randomQuads, 12, true},
    {"rows of boxes", boxRows, 4, false},
    {"rows of boxes, with intersections", boxRows, 2, true},
};

std::string listed(const CSezione& view) {
  std::string text;
  char line[320];
  for (const ViewSegment* s = view.finalSegments; s; s = s->next) {
    std::snprintf(line, sizeof line, "%.17g %.17g %.17g %.17g %.17g %.17g c%d g%d f%d\n",
                  s->start.x, s->start.y, s->start.z, s->end.x, s->end.y, s->end.z, s->colour,
                  s->group, s->faceNumber);
    text += line;
  }
  return text;
}

class HiddenLinesGolden : public ViewTest {};

TEST_F(HiddenLinesGolden, IndexedStepsGiveWhatTheListWalkGave) {
  std::string text;
  for (const SceneKind& kind : kKinds)
    for (unsigned seed = 1; seed <= kind.seeds; ++seed) {
      CSezione view;
      view.faceIntersections = kind.intersections;
      runScene(view, kind.make(seed));
      text += "# " + std::string(kind.name) + " " + std::to_string(seed) + "\n" + listed(view);
    }
  trlvhost::test::expectMatchesGolden(
      text, std::string(TRLV_SOURCE_DIR) + "/views/tests/data/hidden_lines_scenes.txt");
}

}  // namespace
}  // namespace trlv::test
