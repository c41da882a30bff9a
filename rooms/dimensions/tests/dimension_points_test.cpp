// The points of wall faces and rooms for the dimension chains: a face's ends and, as the
// openings option says, the middle or the jambs of its openings when they run along the
// dimension line; the crossings of a line through a room and the faces walked between them.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/geometry/angles.h"
#include "rooms/dimensions/dimension_points.h"
#include "rooms/dimensions/dimension_variables.h"
#include "rooms/tests/dimensions_fixture.h"
#include "walls/openings/opening_tags.h"

namespace trlv::test {
namespace {

using Points = std::vector<std::string>;

// The points as "x,y" sorted, so that a row reads as a set.
Points pointsOf(const PointNode* head) {
  Points out;
  for (; head != nullptr; head = head->next) {
    char text[64];
    std::snprintf(text, sizeof text, "%.1f,%.1f", head->point.x + 0.0, head->point.y + 0.0);
    out.push_back(text);
  }
  std::sort(out.begin(), out.end());
  return out;
}

WallFace straightFace(const Point3& start, const Point3& end) {
  WallFace face;
  face.kind = kFaceStraight;
  face.start = start;
  face.end = end;
  return face;
}

// A window in the face from x 100 to 220: its jambs' last points on the face, their first
// points 30 behind it.
OpeningTag straightOpening() {
  OpeningTag tag;
  tag.kind = kOpeningStraight;
  tag.P1 = {100, 0, 0};
  tag.P2 = {220, 0, 0};
  tag.P3 = {100, -30, 0};
  tag.P4 = {220, -30, 0};
  return tag;
}

// A corner window at the face's end (300, 0): one leg along the face from (200, 0), the other
// up the next wall from (300, 100). onFace puts the first jamb's last point and the first
// corner point on the face's line.
OpeningTag cornerOpening(bool onFace) {
  OpeningTag tag;
  tag.kind = kOpeningCorner;
  tag.P4 = {200, 0, 0};
  tag.P5 = {300, 0, 0};
  tag.P6 = {300, 100, 0};
  tag.P1 = onFace ? Point3{200, 0, 0} : Point3{200, 30, 0};
  tag.P2 = onFace ? Point3{300, 0, 0} : Point3{270, 30, 0};
  tag.P3 = {270, 100, 0};
  return tag;
}

using FacePointsTest = DimensionsTest;

TEST_F(FacePointsTest, OpeningsAddPointsAsTheOptionSaysWhenTheyRunAlongTheLine) {
  struct Case {
    const char* name;
    OpeningTag tag;
    double angle;
    int option;
    Points expected;
  };
  const double along = 0.0;
  const double across = piValue / 2.0;
  const Case cases[] = {
      {"parallel, only walls", straightOpening(), along, dimvar::kOnlyWalls, {"0.0,0.0", "300.0,0.0"}},
      {"parallel, midline", straightOpening(), along, dimvar::kMidline, {"0.0,0.0", "160.0,0.0", "300.0,0.0"}},
      {"parallel, shoulder", straightOpening(), along, dimvar::kShoulder,
       {"0.0,0.0", "100.0,0.0", "220.0,0.0", "300.0,0.0"}},
      {"perpendicular, midline", straightOpening(), across, dimvar::kMidline, {"0.0,0.0", "300.0,0.0"}},
      {"perpendicular, shoulder", straightOpening(), across, dimvar::kShoulder, {"0.0,0.0", "300.0,0.0"}},
      // The leg along the face counts; the one up the next wall runs across the line.
      {"corner, midline", cornerOpening(false), along, dimvar::kMidline, {"0.0,0.0", "250.0,0.0", "300.0,0.0"}},
      {"corner on the face, shoulder: the first jamb", cornerOpening(true), along, dimvar::kShoulder,
       {"0.0,0.0", "200.0,0.0", "300.0,0.0"}},
      {"corner off the face, shoulder: the second jamb", cornerOpening(false), along, dimvar::kShoulder,
       {"0.0,0.0", "270.0,100.0", "300.0,0.0"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    OpeningTag tag = c.tag;
    OpeningRef ref;
    ref.tag = &tag;
    WallFace face = straightFace({0, 0, 0}, {300, 0, 0});
    face.openings = &ref;
    PointList points(AddFaceDimensionPoints(nullptr, &face, c.option, c.angle));
    EXPECT_EQ(pointsOf(points.get()), c.expected);
    face.openings = nullptr;  // the reference is the test's own
  }
}

TEST_F(FacePointsTest, AnEndAlreadyListedIsNotAddedAgain) {
  WallFace face = straightFace({0, 0, 0}, {300, 0, 0});
  PointList points(addUniquePoint(nullptr, {300, 0, 0}, true));
  points.reset(AddFaceDimensionPoints(points.release(), &face, dimvar::kShoulder, 0.0));
  EXPECT_EQ(pointsOf(points.get()), (Points{"0.0,0.0", "300.0,0.0"}));
}

// A square room 100 by 100 split by a junction at (50, 100) on its north side.
class RoomSectionTest : public DimensionsTest {
 protected:
  void SetUp() override {
    DimensionsTest::SetUp();
    const Point3 corners[][2] = {{{0, 0, 0}, {100, 0, 0}},     {{100, 0, 0}, {100, 100, 0}},
                                 {{100, 100, 0}, {50, 100, 0}}, {{50, 100, 0}, {0, 100, 0}},
                                 {{0, 100, 0}, {0, 0, 0}}};
    for (const auto& side : corners) faces.push_back(straightFace(side[0], side[1]));
    for (std::size_t i = 0; i + 1 < faces.size(); ++i) faces[i].next = &faces[i + 1];
  }
  std::vector<WallFace> faces;
};

TEST_F(RoomSectionTest, ALineThroughTheRoomGivesItsCrossingsAndTheFacesWalkedBetween) {
  const Point3 line[2] = {{1050, 50, 0}, {-950, 50, 0}};  // its middle inside the room
  PointList points(CollectRoomSectionPoints(&faces[0], line, dimvar::kOnlyWalls));
  const Points got = pointsOf(points.get());
  ASSERT_GE(got.size(), 4u);
  EXPECT_TRUE(std::count(got.begin(), got.end(), "0.0,50.0") == 1 && std::count(got.begin(), got.end(), "100.0,50.0") == 1)
      << "the two crossings";
  // The walk takes one side of the room from one crossing face to the other.
  const bool south = std::count(got.begin(), got.end(), "0.0,0.0") == 1 && std::count(got.begin(), got.end(), "100.0,0.0") == 1;
  const bool north = std::count(got.begin(), got.end(), "50.0,100.0") == 1;
  EXPECT_TRUE(south != north) << ::testing::PrintToString(got);
}

TEST_F(RoomSectionTest, ALineBesideTheRoomGivesNothing) {
  const Point3 line[2] = {{1000, 500, 0}, {-1000, 500, 0}};
  EXPECT_EQ(CollectRoomSectionPoints(&faces[0], line, dimvar::kOnlyWalls), nullptr);
  const Point3 half[2] = {{1000, 50, 0}, {50, 50, 0}};  // its first half, from the east beyond the room to its middle, crosses nothing
  EXPECT_EQ(CollectRoomSectionPoints(&faces[0], half, dimvar::kOnlyWalls), nullptr);
}

}  // namespace
}  // namespace trlv::test
