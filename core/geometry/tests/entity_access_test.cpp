// Entity getters: application data, line and face points, circles and arcs, type and
// effective colour, the parametric type code, highlighting, and application registration.
#include "core/geometry/entity_access.h"

#include <gtest/gtest.h>

#include "core/geometry/tests/module_drawing_fixture.h"
#include "core/geometry/xdata_names.h"

namespace trlv {
namespace {

const ads_point kOrigin = {0.0, 0.0, 0.0};
const ads_point kEast = {10.0, 0.0, 0.0};
const ads_point kNorthEast = {10.0, 10.0, 0.0};
// The only one of these points off the plane z = 0, so a test that reads its z back can tell a
// real read from a default of zero.
const ads_point kNorth = {0.0, 10.0, 5.0};
const double kQuarterTurn = 1.5707963267948966;  // entity data lists keep angles in radians

class EntityAccessTest : public test::ModuleDrawingTest {};

// The first line carries the data of a single application, which gives three outcomes: data for
// the name it carries, null for another application's name on the same entity, and null for an
// entity with no application data at all.
TEST_F(EntityAccessTest, ApplicationDataOfOneApplication) {
  ads_name line;
  // RTDXF0 stands for group code 0, because a plain 0 ends the argument list of acutBuildList. The
  // -3 opens the extended data, and the 1001 after it names the application that owns the values
  // behind it.
  ASSERT_TRUE(makeEntity(ResbufPtr(acutBuildList(RTDXF0, "LINE", 10, kOrigin, 11, kEast, -3, 1001,
                                                 xdata::kWallSide, 1040, 300.0, 0)),
                         line));
  // The name is written out here although the line was made with the constant, so a change to the
  // constant's text shows up as a failed lookup.
  ResbufPtr data = getAppXData(line, "trlv5$_$ddmuro-");
  ASSERT_TRUE(data);
  EXPECT_EQ(getAppXData(line, xdata::kWallType), nullptr);
  ads_name bare;
  ASSERT_TRUE(makeEntity(ResbufPtr(acutBuildList(RTDXF0, "LINE", 10, kOrigin, 11, kEast, 0)), bare));
  EXPECT_EQ(getAppXData(bare, xdata::kWallSide), nullptr);
}

TEST_F(EntityAccessTest, RegistrationAddsTheNameOnce) {
  xdata::registerApplication(xdata::kCovering);
  xdata::registerApplication("trlv5$_$vfalda-");
  // The search hands over a list that the caller must release, which ResbufPtr does. A null result
  // would mean that the table has no record of this name.
  ResbufPtr record(acdbTblSearch("APPID", xdata::kCovering, 0));
  EXPECT_TRUE(record);
}

// Each getter accepts its own entity type and returns false for another: the face is refused as a
// line, and the line is refused both as a face and as a circle.
TEST_F(EntityAccessTest, LineAndFacePoints) {
  ads_name line;
  ads_name face;
  ads_name circle;
  ASSERT_TRUE(makeEntity(ResbufPtr(acutBuildList(RTDXF0, "LINE", 10, kOrigin, 11, kNorth, 0)), line));
  ASSERT_TRUE(makeEntity(ResbufPtr(acutBuildList(RTDXF0, "3DFACE", 10, kOrigin, 11, kEast, 12,
                                                 kNorthEast, 13, kNorth, 0)),
                         face));
  ASSERT_TRUE(makeEntity(ResbufPtr(acutBuildList(RTDXF0, "CIRCLE", 10, kEast, 40, 2.0, 0)), circle));
  Point3 two[2];
  ASSERT_TRUE(getLinePoints(line, two));
  EXPECT_EQ(two[1].z, 5.0);
  EXPECT_FALSE(getLinePoints(face, two));
  Point3 four[4];
  ASSERT_TRUE(get3dFacePoints(face, four));
  // Groups 10 to 13 fill the array in order, so index 2 is kNorthEast and index 3 is kNorth.
  EXPECT_EQ(four[2].x, 10.0);
  EXPECT_EQ(four[3].y, 10.0);
  EXPECT_FALSE(get3dFacePoints(line, four));
  ArcData arc;
  // A marker value: getCircle fills the centre and the radius but must leave the angles to the
  // caller, so 1.5 has to be there afterwards.
  arc.startAngle = 1.5;
  ASSERT_TRUE(getCircle(circle, arc));
  EXPECT_EQ(arc.centre.x, 10.0);
  EXPECT_EQ(arc.radius, 2.0);
  EXPECT_EQ(arc.startAngle, 1.5);
  EXPECT_FALSE(getCircle(line, arc));
}

TEST_F(EntityAccessTest, ArcDataOfArcsOnly) {
  ads_name arcName;
  ads_name line;
  ASSERT_TRUE(makeEntity(ResbufPtr(acutBuildList(RTDXF0, "ARC", 10, kEast, 40, 3.0, 50, 0.0, 51,
                                                 kQuarterTurn, 0)),
                         arcName));
  ASSERT_TRUE(makeEntity(ResbufPtr(acutBuildList(RTDXF0, "LINE", 10, kOrigin, 11, kEast, 0)), line));
  ArcData arc;
  Point3 normal;
  ASSERT_TRUE(getArcData(arcName, arc, &normal));
  EXPECT_EQ(arc.radius, 3.0);
  EXPECT_DOUBLE_EQ(arc.endAngle, kQuarterTurn);
  // The arc was made without an extrusion direction, so its normal is the default (0, 0, 1). The
  // normal is an optional result, and the call below leaves it out.
  EXPECT_EQ(normal.z, 1.0);
  EXPECT_FALSE(getArcData(line, arc));
}

TEST_F(EntityAccessTest, TypeAndEffectiveColour) {
  addLayer("SHOWN", 5);
  addLayer("OFF", 3, true);
  struct Case {
    const char* what;
    const char* layer;
    int ownColour;
    int colour;
  };
  // Colour 256 means "by layer", so the layer's own colour is expected in its place. A layer that
  // is off has its colour negated in its table record, yet the result must be the plain 3.
  const Case cases[] = {{"own colour", "SHOWN", 2, 2},
                        {"by layer", "SHOWN", 256, 5},
                        {"by layer on a layer that is off", "OFF", 256, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ads_name line;
    ASSERT_TRUE(makeEntity(ResbufPtr(acutBuildList(RTDXF0, "LINE", 8, c.layer, 62, c.ownColour, 10,
                                                   kOrigin, 11, kEast, 0)),
                           line));
    std::string type;
    // No case expects -1, so a colour that is never written fails the check.
    int colour = -1;
    getEntityTypeColor(line, type, &colour);
    EXPECT_EQ(type, "LINE");
    EXPECT_EQ(colour, c.colour);
  }
  // A zero name denotes no entity. The type must then be emptied and not keep its old text; the
  // colour pointer may be left out.
  ads_name dead = {0, 0};
  std::string type = "old";
  getEntityTypeColor(dead, type);
  EXPECT_EQ(type, "");
}

TEST_F(EntityAccessTest, ParametricTypeCode) {
  struct Case {
    const char* definition;
    int code;
  };
  // Both cases store the same 1070 value, 11, so the definition name alone decides between
  // returning that code and returning -1.
  const Case cases[] = {{"F1", 11}, {"$$temp$$__$$", -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.definition);
    ads_name point;
    ASSERT_TRUE(makeEntity(ResbufPtr(acutBuildList(RTDXF0, "POINT", 10, kOrigin, -3, 1001,
                                                   xdata::kParameters, 1000, c.definition, 1000,
                                                   "Last insert parameters", 1070, 11, 1070, 1, 0)),
                           point));
    EXPECT_EQ(getParametricTypeCode(point), c.code);
  }
  ads_name bare;
  ASSERT_TRUE(makeEntity(ResbufPtr(acutBuildList(RTDXF0, "POINT", 10, kOrigin, 0)), bare));
  EXPECT_EQ(getParametricTypeCode(bare), -1);
  ads_name noSetName;
  // Here the 1070 follows the definition name directly, without the second 1000 string. The code
  // 11 is present, but without that string the result is -1, as for a point with no data.
  ASSERT_TRUE(makeEntity(ResbufPtr(acutBuildList(RTDXF0, "POINT", 10, kOrigin, -3, 1001,
                                                 xdata::kParameters, 1000, "F1", 1070, 11, 0)),
                         noSetName));
  EXPECT_EQ(getParametricTypeCode(noSetName), -1);
}

TEST_F(EntityAccessTest, HighlightAndBack) {
  ads_name line;
  ASSERT_TRUE(makeEntity(ResbufPtr(acutBuildList(RTDXF0, "LINE", 10, kOrigin, 11, kEast, 0)), line));
  AcDbObjectId id;
  ASSERT_EQ(acdbGetObjectId(id, line), Acad::eOk);
  // Opens the entity afresh for each question and closes it before returning, so that it is not
  // still open when highlightEntity runs again.
  auto highlighted = [&] {
    AcDbEntity* entity = nullptr;
    EXPECT_EQ(acdbOpenAcDbEntity(entity, id, AcDb::kForRead), Acad::eOk);
    bool on = entity->isHighlighted();
    entity->close();
    return on;
  };
  // The flag works in reverse of what the call's name suggests: false switches the highlight on
  // and true switches it off.
  highlightEntity(line, false);
  EXPECT_TRUE(highlighted());
  highlightEntity(line, true);
  EXPECT_FALSE(highlighted());
}

}  // namespace
}  // namespace trlv
