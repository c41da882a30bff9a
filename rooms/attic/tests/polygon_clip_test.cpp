// The part of a room a pitch covers: a pitch inside the room, one containing it, one apart,
// one across it, pitches sharing an edge with it, and a corner reaching in.
#include <gtest/gtest.h>

#include <algorithm>

#include "attic_fixture.h"
#include "core/geometry/point_in_polygon.h"
#include "rooms/attic/polygon_clip.h"

namespace trlv::test {
namespace {

constexpr double kAreaTol = 1e-6;  // areas of a few square units from crossings of exact lines

const Points kRoom = {{0, 0, 0}, {4, 0, 0}, {4, 5, 0}, {0, 5, 0}};

struct ClipCase {
  const char* name;
  Points pitch;
  double area;      // of the covered part, 0 for none
  int vertices;     // of the covered part
};

const ClipCase kClipCases[] = {
    {"a pitch inside the room is covered whole", {{1, 1, 0}, {3, 1, 0}, {3, 2, 0}, {1, 2, 0}}, 2, 4},
    {"a pitch containing the room covers it whole", {{-1, -1, 0}, {6, -1, 0}, {6, 7, 0}, {-1, 7, 0}},
     20, 4},
    {"a pitch apart from the room covers nothing", {{5, 0, 0}, {7, 0, 0}, {7, 5, 0}, {5, 5, 0}}, 0, 0},
    {"a pitch across the room covers its side", {{2, -1, 0}, {6, -1, 0}, {6, 6, 0}, {2, 6, 0}}, 10, 4},
    {"a pitch on the room's half, sharing three edges", {{0, 0, 0}, {2, 0, 0}, {2, 5, 0}, {0, 5, 0}},
     10, 4},
    {"a pitch that only touches the room along an edge covers nothing",
     {{4, 0, 0}, {7, 0, 0}, {7, 5, 0}, {4, 5, 0}}, 0, 0},
    {"a pitch on the room's outline covers it whole", kRoom, 20, 4},
    {"a corner reaching in from the east", {{2, 2.5, 0}, {6, -2, 0}, {6, 7, 0}}, 0.5 * 4.5 * 2, 3},
    {"a band across the middle", {{-1, 1, 0}, {5, 1, 0}, {5, 3, 0}, {-1, 3, 0}}, 8, 4},
};

TEST_F(AtticTest, ThePitchCoversTheCommonRegionOfTheTwoOutlines) {
  for (const ClipCase& c : kClipCases) {
    SCOPED_TRACE(c.name);
    PointList pitch(pointList(c.pitch));
    PointList room(pointList(kRoom));
    PointList covered(clipPolygonToPolygon(pitch.get(), room.get()));
    EXPECT_EQ(countNodes(pitch.get()), static_cast<int>(c.pitch.size())) << "the pitch is unchanged";
    EXPECT_EQ(countNodes(room.get()), 4) << "the room is unchanged";
    if (c.vertices == 0) {
      EXPECT_EQ(covered, nullptr);
      continue;
    }
    ASSERT_NE(covered, nullptr);
    EXPECT_EQ(countNodes(covered.get()), c.vertices);
    EXPECT_NEAR(planArea(covered.get()), c.area, kAreaTol) << "counter-clockwise like its outlines";
    for (const PointNode* p = covered.get(); p != nullptr; p = p->next) {
      EXPECT_NE(pointInPolygonArea(p->point, room.get(), 1), 0) << p->point.x << "," << p->point.y;
      EXPECT_NE(pointInPolygonArea(p->point, pitch.get(), 1), 0) << p->point.x << "," << p->point.y;
    }
  }
}

// The covered area does not depend on where the outlines start.
TEST_F(AtticTest, TheCoverDoesNotDependOnTheStartVertices) {
  for (const ClipCase& c : kClipCases) {
    for (std::size_t shift = 1; shift < c.pitch.size(); ++shift) {
      SCOPED_TRACE(std::string(c.name) + ", pitch started at vertex " + std::to_string(shift));
      Points pitchPoints = c.pitch;
      std::rotate(pitchPoints.begin(), pitchPoints.begin() + static_cast<long>(shift), pitchPoints.end());
      Points roomPoints = kRoom;
      std::rotate(roomPoints.begin(), roomPoints.begin() + static_cast<long>(shift % 4), roomPoints.end());
      PointList pitch(pointList(pitchPoints));
      PointList room(pointList(roomPoints));
      PointList covered(clipPolygonToPolygon(pitch.get(), room.get()));
      EXPECT_NEAR(covered ? planArea(covered.get()) : 0.0, c.area, kAreaTol);
    }
  }
}

}  // namespace
}  // namespace trlv::test
