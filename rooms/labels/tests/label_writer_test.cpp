// A room label of the shipped model generated and written: its data, layer, scales and
// attributes, its leader reaching the room point whatever the label's scales, and a label
// refused when a value is missing.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "core/geometry/tests/module_drawing_fixture.h"
#include "core/geometry/tolerance.h"
#include "dbentities.h"
#include "rooms/labels/label_writer.h"
#include "rooms/labels/room_label_data.h"
#include "rooms/labels/room_object_generation.h"
#include "rooms/schedules/opening_schedule.h"

namespace trlv {
namespace {

constexpr double kPlanTol = 1e-9;  // drawing units: products of a rotation and a scale

TEST(RoomPointInBlock, MovedTurnedBackAndUnscaled) {
  struct Case {
    const char* name;
    Point3 room, at;
    double rotation, xScale, yScale;
    Point3 expected;
  } cases[] = {
      {"moved", {110, 220, 0}, {100, 200, 0}, 0.0, 1, 1, {10, 20, 0}},
      {"turned a quarter", {100, 210, 0}, {100, 200, 0}, std::numbers::pi / 2, 1, 1, {10, 0, 0}},
      {"scaled", {120, 240, 0}, {100, 200, 0}, 0.0, 2, 4, {10, 10, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Point3 p = roomPointInBlock(c.room, c.at, c.rotation, c.xScale, c.yScale);
    EXPECT_NEAR(p.x, c.expected.x, kPlanTol);
    EXPECT_NEAR(p.y, c.expected.y, kPlanTol);
  }
}

class LabelWriterTest : public test::ModuleDrawingTest {
 protected:
  // The calculator's parameters: 60 to 84 but the one left out (0: none).
  static ExtraParameters values(int leftOut) {
    return [leftOut](ObjectContext& c) {
      setRoomParameter(c, 47, 0.01);
      for (int n = 60; n <= 84; ++n) {
        if (n != leftOut) setRoomParameter(c, n, n == 60 ? 150000.0 : 0.0);
      }
      setRoomParameter(c, 70, 270.0);
      setRoomParameter(c, 75, std::string("Kitchen"));
      setRoomParameter(c, 78, 3.0);
      setRoomParameter(c, 79, std::string("A"));
    };
  }
  ObjectContextPtr generate(int leftOut = 0) {
    RoomObjectRequest request;
    request.definition = "ROOM_LABEL";
    request.elevation = 300.0;
    request.insertionPoint = {100, 200, 0};
    request.rotation = std::numbers::pi / 2;
    ObjectContextPtr held;
    generateRoomObject(request, held, [&] { values(leftOut)(*held); });
    return held;
  }
  LabelWriting writing() {
    LabelWriting w;
    w.modelName = "TMS_ETI1";
    w.leaderFlag = 1;
    w.roomPoint = {100, 260, 0};
    w.roomDataLayer = "TRLV2DROOMDATA$300";
    w.labelScale = {2.0, 2.0, 1.0};
    return w;
  }
};

TEST_F(LabelWriterTest, TheLabelIsInsertedWithItsDataAttributesAndLeader) {
  ObjectContextPtr generated = generate();
  ASSERT_FALSE(generated->blockName.empty()) << transcriptText();
  const RoomPolylineLink link{true, "2A"};
  LabelWriting w = writing();
  w.polyline = &link;
  ASSERT_TRUE(writeRoomLabel(*generated, w)) << transcriptText();

  const EntityList labels = entitiesWithXdata(xdata::kRoomLabel);
  ASSERT_EQ(labels.size(), 1u);
  const std::optional<RoomLabelData> data = readRoomLabel(labels[0].name);
  ASSERT_TRUE(data.has_value());
  EXPECT_EQ(data->modelName, "TMS_ETI1");
  ASSERT_EQ(data->values.size(), 26u);
  EXPECT_EQ(data->value(60)->real, 150000.0);  // exact: copied
  EXPECT_EQ(data->value(75)->text, "Kitchen");
  EXPECT_EQ(data->value(85)->real, 1.0);
  EXPECT_EQ(data->roomPoint.z, 300.0);
  EXPECT_EQ(data->insertionPoint.z, 300.0);
  const std::optional<RoomPolylineLink> read = readRoomPolylineLink(labels[0].name);
  ASSERT_TRUE(read.has_value());
  EXPECT_EQ(read->handle, "2A");

  AcDbObjectId id;
  ASSERT_EQ(acdbGetObjectId(id, labels[0].name), Acad::eOk);
  AcDbBlockReference* insert = nullptr;
  ASSERT_EQ(acdbOpenObject(insert, id, AcDb::kForRead), Acad::eOk);
  EXPECT_STREQ(insert->layer(), "TRLV2DROOMDATA$300");
  EXPECT_NEAR(insert->scaleFactors().sx, 2.0, kPlanTol);
  const AcDbObjectId block = insert->blockTableRecord();
  insert->close();

  // The leader, in the block, ends at the origin and starts where the room point lies in it.
  AcDbBlockTableRecord* record = nullptr;
  ASSERT_EQ(acdbOpenObject(record, block, AcDb::kForRead), Acad::eOk);
  AcDbBlockTableRecordIterator* it = nullptr;
  record->newIterator(it);
  int leaders = 0;
  for (; !it->done(); it->step()) {
    AcDbEntity* e = nullptr;
    if (it->getEntity(e, AcDb::kForRead) != Acad::eOk) continue;
    if (auto* line = AcDbLine::cast(e)) {
      ++leaders;
      // 60 up from the insertion point, turned back a quarter and halved by the scale.
      EXPECT_NEAR(line->startPoint().x, 30.0, kPlanTol);
      EXPECT_NEAR(line->startPoint().y, 0.0, kPlanTol);
      EXPECT_NEAR(line->endPoint().x, 0.0, kPlanTol);
      EXPECT_STREQ(line->layer(), "2DROOMDATA");
    }
    e->close();
  }
  delete it;
  record->close();
  EXPECT_EQ(leaders, 1);
}

TEST_F(LabelWriterTest, AMissingValueWritesNoLabel) {
  ObjectContextPtr generated = generate(72);
  ASSERT_FALSE(generated->blockName.empty());
  EXPECT_FALSE(writeRoomLabel(*generated, writing())) << transcriptText();
  // The transcript starts with the message: its line feed begins no new line.
  EXPECT_NE(transcriptText().find("Internal error due to values indexed from 60 to 79"),
            std::string::npos)
      << transcriptText();
  EXPECT_TRUE(entitiesWithXdata(xdata::kRoomLabel).empty());
}

}  // namespace
}  // namespace trlv
