// The side of an opening on a room's face by the kind of its tag, and the room's values
// written into the opening's schedule data.
#include <gtest/gtest.h>

#include <string>

#include "core/geometry/resbuf_helpers.h"
#include "core/geometry/xdata_names.h"
#include "edapi.h"
#include "objects/parameters/stored_parameters.h"
#include "rooms/schedules/opening_schedule.h"
#include "rooms/schedules/opening_room_fields.h"
#include "core/geometry/tests/module_drawing_fixture.h"
#include "core/geometry/tolerance.h"

namespace trlv {
namespace {

// Checks which side of a wall face an opening is found on, and which of its schedule items then
// receive the room's values. The fixture shares one tag and one face between its helpers: jambs()
// sets the tag's kind and jamb points, makeOpening() creates an entity and keeps its name in the
// tag, and fields() reads that entity back. An entity must therefore exist before values are
// written or read.
class RoomFieldsTest : public test::ModuleDrawingTest {
 protected:
  // A drawing in centimetres.
  void SetUp() override {
    ModuleDrawingTest::SetUp();
    // The tolerance is global, so the old value is kept and put back in TearDown() for the tests
    // that follow.
    kept = drawingTolerance;
    drawingTolerance = 0.001;
  }
  void TearDown() override {
    tag.jambA = freeNodes(tag.jambA);
    tag.jambB = freeNodes(tag.jambB);
    drawingTolerance = kept;
    ModuleDrawingTest::TearDown();
  }
  // A tag of the kind whose jambs start at a and b.
  void jambs(int kind, const Point3& a, const Point3& b) {
    freeNodes(tag.jambA);
    freeNodes(tag.jambB);
    tag.kind = kind;
    tag.jambA = newPointNode(a.x, a.y, a.z, 0, 0, 0, 0);
    tag.jambB = newPointNode(b.x, b.y, b.z, 0, 0, 0, 0);
  }
  // An entity with the opening's 23 schedule items, as the engine writes them.
  void makeOpening() {
    // The drawing accepts extended data only under a registered application name, so this precedes
    // acdbEntMake.
    xdata::registerApplication(xdata::kOpeningInSchedule);
    const Point3 start{0, 0, 0};
    const Point3 end{1, 0, 0};
    // Items count from 1 after the application name: "old" is item 4 and the following 1.0 is item
    // 6. Reals need their decimal point, because a variadic call does not turn an int into a
    // double.
    ResbufPtr line(acutBuildList(
        RTDXF0, "LINE", 10, &start.x, 11, &end.x, -3, 1001,
        xdata::kOpeningInSchedule, 1000, "WINDOW", 1000, "FINESTRE", 1000, "Set", 1000, "old",
        1000, "", 1040, 1.0, 1000, "W-", 1070, 3, 1040, 120.0, 1040, 0.0, 1040, 16800.0, 1070,
        1, 1040, 14300.0, 1040, 0.0, 1040, 0.0, 1070, 0, 1000, "", 1070, 0, 1000, "", 1000, "",
        1040, 30.0, 1070, 3, 1040, 7150.0, 0));
    ASSERT_EQ(acdbEntMake(line.get()), RTNORM);
    ASSERT_EQ(acdbEntLast(tag.entity), RTNORM);
  }
  // Items 4, 6 and 16 to 19 as "text number | codeA textA | codeB textB".
  std::string fields() {
    // The list must outlive the formatting below, as the item texts point into it.
    ResbufPtr data = readAllData(tag.entity);
    resbuf* app = findXDataApp(data.get(), xdata::kOpeningInSchedule);
    auto item = [app](int n) { return scheduleItem(app, n)->resval; };
    char out[160];
    std::snprintf(out, sizeof out, "%s %g | %d %s | %d %s", item(4).rstring, item(6).rreal,
                  item(16).rint, item(17).rstring, item(18).rint, item(19).rstring);
    return out;
  }

  OpeningTag tag;
  WallFace face;
  double kept = 0.0;
};

TEST_F(RoomFieldsTest, TheSideFollowsTheKindOfTheTag) {
  face.start = {0, 0, 0};
  face.end = {100, 0, 0};
  face.arc.centre = {0, 0, 0};
  face.arc.radius = 50;
  struct Case {
    const char* name;
    int kind;
    Point3 a, b;
    OpeningSide side;
  } cases[] = {
      {"straight, jambs on the face", 11, {20, 0, 0}, {40, 0, 0}, OpeningSide::A},
      {"straight, jambs on the other face", 11, {20, 30, 0}, {40, 30, 0}, OpeningSide::B},
      {"curved, on the radius", 12, {30, 40, 0}, {0, 0, 0}, OpeningSide::A},
      {"curved, off the radius", 12, {30, 40.001, 0}, {0, 0, 0}, OpeningSide::B},
      {"corner, second jamb on the segment", 18, {-5, 30, 0}, {60, 0, 0}, OpeningSide::A},
      {"corner, neither", 18, {-5, 30, 0}, {160, 0, 0}, OpeningSide::B},
      {"a pillar decides no side", 17, {20, 0, 0}, {40, 0, 0}, OpeningSide::None},
  };
  // The face has both a segment and an arc, so one setup serves each kind. The point (30, 40) lies
  // exactly 50 from the centre; (30, 40.001) is about 0.0008 further out, less than the tolerance
  // of 0.001, and still counts as side B.
  for (const Case& c : cases) {
    jambs(c.kind, c.a, c.b);
    EXPECT_EQ(openingSide(tag, face), c.side) << c.name;
  }
}

TEST_F(RoomFieldsTest, TheRoomIsWrittenOnItsSideAndTheCopiesWhenAsked) {
  face.start = {0, 0, 0};
  face.end = {100, 0, 0};
  struct Case {
    const char* name;
    Point3 a;
    RoomFieldValues values;
    const char* fields;
  } cases[] = {
      {"side A with both copies", {20, 0, 0}, {7, "Kitchen", 1, 1, "Ground", 12.5},
       "Ground 12.5 | 7 Kitchen | 0 "},
      {"side B without copies", {20, 30, 0}, {8, "Hall", 0, 0, "Ground", 12.5},
       "old 1 | 0  | 8 Hall"},
  };
  for (const Case& c : cases) {
    makeOpening();
    // Both jambs share one y: 0 puts them on the face, 30 off it. On side B, items 16 and 17 keep
    // their initial 0 and empty text.
    jambs(11, c.a, {c.a.x + 20, c.a.y, 0});
    setOpeningRoomFields(tag, face, c.values);
    EXPECT_EQ(fields(), c.fields) << c.name;
  }
}

}  // namespace
}  // namespace trlv
