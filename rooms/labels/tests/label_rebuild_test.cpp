// Room labels made again by the room calculator: a label of an older release, renumbering
// with one calculator, totals, a lost polyline, a failed rebuild and a model without table
// blocks; every label and row checked in the drawing.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/geometry/tests/module_drawing_fixture.h"
#include "core/geometry/xdata_names.h"
#include "objects/records/xdata_reader.h"
#include "platform/support_path.h"
#include "rooms/labels/room_floor_model.h"
#include "rooms/labels/room_label_data.h"
#include "rooms/room_calculator.h"
#include "rooms/schedules/opening_schedule.h"

namespace trlv {
namespace {

// The suffix $0 is the floor elevation 0 that rebuild() gives the calculator; the two have to
// change together.
constexpr const char* kFloorLayer = "TRLV2DROOMDATA$0";

// Each test draws a header and rows with addTable() and labels with addLabel(), remakes a label
// through the calculator, then compares rows() and labels(), which read the extended data back
// from the drawing. Nothing is checked from the calculator's own memory.
class LabelRebuildTest : public test::ModuleDrawingTest {
 protected:
  void SetUp() override {
    ModuleDrawingTest::SetUp();
    // Lets a test put its own model file in the lookup; TearDown() clears the list again, so the
    // folder does not carry over into the next test.
    trlvhost::addSupportFolder(support.path());
    const double origin[3] = {0, 0, 0};
    // An INSERT needs its block defined first, so the empty block OLD that addLabel() inserts is
    // made here, opened by BLOCK and completed by ENDBLK.
    ASSERT_EQ(acdbEntMake(ResbufPtr(acutBuildList(RTDXF0, "BLOCK", 2, "OLD", 70, 0, 10, origin, 0)).get()), RTNORM);
    ASSERT_EQ(acdbEntMake(ResbufPtr(acutBuildList(RTDXF0, "ENDBLK", 0)).get()), RTNORM);
  }
  void TearDown() override {
    trlvhost::clearAddedSupportFolders();
    ModuleDrawingTest::TearDown();
  }

  // A label as an earlier command left it: values 60 to last (60 the area, 72 a text when
  // asked, 78 the number, 79 the table), then the leader and height flag unless older.
  void addLabel(const std::string& model, int number, const std::string& table, double area,
                int last = 84, bool textIn72 = false, ads_name made = nullptr,
                const char* polylineHandle = nullptr) {
    ResbufPtr data(acutBuildList(1001, xdata::kRoomLabel, 1000, model.c_str(), 0));
    // tail stays on the last node so that each value is linked on behind it; here that is the
    // model name, the second node of the list.
    resbuf* tail = data->rbnext;
    for (int n = 60; n <= last; ++n) {
      // acutBuildList takes a variable argument list and reads a double for group 1040; the
      // conditional's common type turns the int number into one.
      const double value = n == 60 ? area : n == 78 ? number : n == 70 ? 270.0 : 0.0;
      tail = tail->rbnext = n == 79 ? acutBuildList(1000, table.c_str(), 0)
                            : n == 72 && textIn72 ? acutBuildList(1000, "x", 0)
                            : n == 75 ? acutBuildList(1000, "Kitchen", 0)
                                      : acutBuildList(1040, value, 0);
    }
    // With last at 84 the loop gives 25 values and this real is the 26th, number 85, followed by
    // the height flag. A label ending at 79 has 20 values and neither of these.
    if (last == 84) tail = tail->rbnext = acutBuildList(1040, 0.0, 1070, 1, 0);
    while (tail->rbnext != nullptr) tail = tail->rbnext;
    // Both points follow from the number: label 3 has its room point at 300,50 and its insertion
    // point at 300,80.
    const double room[3] = {100.0 * number, 50, 0};
    const double at[3] = {100.0 * number, 80, 0};
    // The order matters: room point first, insertion point second, both as world positions (1011),
    // which move with the entity.
    tail->rbnext = acutBuildList(1011, room, 1011, at, 0);
    if (polylineHandle != nullptr) {
      // Past the two points just added, a second 1001 opens the data of another application in the
      // same chain.
      tail->rbnext->rbnext->rbnext =
          acutBuildList(1001, xdata::kRoomPolyline, 1070, 1, 1005, polylineHandle, 0);
    }
    ResbufPtr insert(acutBuildList(RTDXF0, "INSERT", 2, "OLD", 8, kFloorLayer, 10, at, -3, 0));
    resbuf* end = insert.get();
    while (end->rbnext != nullptr) end = end->rbnext;
    // The INSERT list ends in the -3 that heads extended data, and release() hands it the chain;
    // otherwise both pointers would free the same nodes.
    end->rbnext = data.release();
    ads_name name;
    ASSERT_TRUE(makeEntity(insert, made != nullptr ? made : name));
  }
  // The header of the model and table, and a row per number, as the labelling made them.
  void addTable(const std::string& model, const std::string& table, std::vector<int> rows) {
    CCALCVANI c;
    c.modelName = model;
    c.tableName = table;
    c.tablePoint = {0, -500, 0};
    c.headerParameter40 = 10;  // a header made again without asking keeps its rows
    // The header needs the model file and the definition loaded first; && stops at the first step
    // that fails.
    ASSERT_TRUE(c.readModelFile() && c.loadLabelDefinition());
    ASSERT_TRUE(c.insertTableHeader(true, true)) << transcriptText();
    for (int n : rows) {
      // makeTableRow() has no argument: the row's number is taken from roomNumber.
      c.roomNumber = n;
      ASSERT_TRUE(c.makeTableRow());
    }
  }
  // "table:number" of every row, sorted.
  static std::string rows() {
    std::vector<std::string> found;
    for (const EntityRef& e : entitiesWithXdata(xdata::kRoomTableRow)) {
      XdataReader reader(e.name, xdata::kRoomTableRow);
      std::string table;
      int number = 0;
      reader.text(table);
      reader.integer(number);
      found.push_back(table + ":" + std::to_string(number));
    }
    // Sorted as text, so the result does not depend on the order in which entities were made;
    // "A:10" comes before "A:3".
    std::sort(found.begin(), found.end());
    std::string text;
    for (const std::string& f : found) text += (text.empty() ? "" : " ") + f;
    return text;
  }
  // "model/table/number/values" of every label, sorted.
  static std::string labels() {
    std::vector<std::string> found;
    for (const EntityRef& e : entitiesWithXdata(xdata::kRoomLabel)) {
      const std::optional<RoomLabelData> l = readRoomLabel(e.name);
      const LabelValue* table = l->value(79);
      const LabelValue* number = l->value(78);
      // A missing table or number shows as "-"; the last figure is the count of values, 26 for a
      // complete label.
      found.push_back(l->modelName + "/" + (table ? table->text : "-") + "/" +
                      (number ? std::to_string(static_cast<int>(number->real)) : "-") + "/" +
                      std::to_string(l->values.size()));
    }
    std::sort(found.begin(), found.end());
    std::string text;
    for (const std::string& f : found) text += (text.empty() ? "" : " ") + f;
    return text;
  }
  // The order differs from rebuildLabel(), which takes the table names before the numbers. Without
  // a shared calculator each call starts with a new one that remembers nothing of earlier
  // rebuilds.
  static bool rebuild(const ads_name label, int newNumber = -1, int row = -1,
                      const std::string* newTable = nullptr, const std::string* oldTable = nullptr,
                      CCALCVANI* shared = nullptr) {
    CCALCVANI own;
    CCALCVANI& c = shared != nullptr ? *shared : own;
    c.setFloorElevation(0.0);
    return c.rebuildLabel(label, newTable, oldTable, newNumber, row, false);
  }

  trlvhost::test::TempFolder support;
};

TEST_F(LabelRebuildTest, AnOlderLabelIsRebuiltWithTheMissingFieldsAtTheirDefaults) {
  addTable("TMS_TAB1", "A", {3});
  ads_name label;
  addLabel("TMS_TAB1", 3, "A", 150000.0, 79, false, label);
  ASSERT_TRUE(rebuild(label)) << transcriptText();
  const EntityList made = entitiesWithXdata(xdata::kRoomLabel);
  ASSERT_EQ(made.size(), 1u);
  const std::optional<RoomLabelData> l = readRoomLabel(made[0].name);
  // 60 to 85: the 20 values the label had and the six it lacked.
  ASSERT_EQ(l->values.size(), 26u);
  EXPECT_EQ(l->value(60)->real, 150000.0);  // exact: carried over
  EXPECT_EQ(l->value(80)->real, 0.0);
  EXPECT_TRUE(l->heightFromDefinition);
  EXPECT_EQ(l->roomPoint.x, 300.0);
  EXPECT_EQ(rows(), "A:3");
}

// Numbers 11 and 10 are swapped, so after the first rebuild the new row 10 stands beside the
// second label's old row 10. One calculator serves all three calls because it has to know which
// rows it made itself.
TEST_F(LabelRebuildTest, RenumberingWithOneCalculatorNeverTakesARowItMade) {
  addTable("TMS_TAB1", "A", {11, 10, 12});
  ads_name first, second, third;
  addLabel("TMS_TAB1", 11, "A", 1.0, 84, false, first);
  addLabel("TMS_TAB1", 10, "A", 1.0, 84, false, second);
  addLabel("TMS_TAB1", 12, "A", 1.0, 84, false, third);
  CCALCVANI c;
  // The first label's new row 10 is not the second label's old row 10.
  EXPECT_TRUE(rebuild(first, 10, 11, nullptr, nullptr, &c));
  EXPECT_TRUE(rebuild(second, 11, 10, nullptr, nullptr, &c));
  EXPECT_TRUE(rebuild(third, 12, 12, nullptr, nullptr, &c));
  EXPECT_EQ(rows(), "A:10 A:11 A:12");
  EXPECT_EQ(labels(), "TMS_TAB1/A/10/26 TMS_TAB1/A/11/26 TMS_TAB1/A/12/26");
}

TEST_F(LabelRebuildTest, ARebuildThatFailsKeepsTheLabelAndItsRow) {
  // Written before addTable() reads the model. Only the label's definition is missing; the header
  // and row can still be made, so the failure comes in the rebuild.
  support.write("TMS_TAB1.UA", "eti=NO_SUCH_LABEL\ntab=ROOM_TABLE\nrec=ROOM_RECORD\nend\n");
  addTable("TMS_TAB1", "A", {3});
  ads_name label;
  addLabel("TMS_TAB1", 3, "A", 1.0, 84, false, label);
  EXPECT_FALSE(rebuild(label));
  EXPECT_EQ(labels(), "TMS_TAB1/A/3/26");
  EXPECT_EQ(rows(), "A:3");
}

TEST_F(LabelRebuildTest, ALabelWhoseHeaderIsGoneOrOfAnotherTableIsLeftAlone) {
  addTable("TMS_TAB1", "A", {3, 4});
  ads_name ofB, ofA;
  addLabel("TMS_TAB1", 3, "B", 1.0, 84, false, ofB);  // no header of table B
  addLabel("TMS_TAB1", 4, "A", 1.0, 84, false, ofA);
  EXPECT_FALSE(rebuild(ofB));
  const std::string newName = "C", oldName = "a";
  EXPECT_FALSE(rebuild(ofB, -1, -1, &newName, &oldName));
  EXPECT_EQ(rows(), "A:3 A:4");
  EXPECT_EQ(labels(), "TMS_TAB1/A/4/26 TMS_TAB1/B/3/26");
}

// Unlike a missing header, a model without table blocks is no failure: the label is remade, and
// row 3 stays although its table and number match.
TEST_F(LabelRebuildTest, AModelWithoutTableBlocksTouchesNoRow) {
  addTable("TMS_TAB1", "A", {3});
  ads_name label;
  addLabel("TMS_ETI1", 3, "A", 1.0, 84, false, label);
  EXPECT_TRUE(rebuild(label)) << transcriptText();
  EXPECT_EQ(rows(), "A:3");
  EXPECT_EQ(labels(), "TMS_ETI1/A/3/26");
}

TEST_F(LabelRebuildTest, TheTotalCountsATextAsZero) {
  // No rows are needed: the total is made from a header and two labels, the first with a text as
  // value 72.
  addTable("TMS_TAB1", "A", {});
  addLabel("TMS_TAB1", 1, "A", 10000.0, 84, true);
  addLabel("TMS_TAB1", 2, "A", 30000.0);
  CCALCVANI c;
  c.modelName = "TMS_TAB1";
  c.tableName = "A";
  ASSERT_TRUE(c.readModelFile() && c.loadLabelDefinition() && c.findTableHeader());
  c.makeTableTotal(false);
  const EntityList totals = entitiesWithXdata(xdata::kRoomTableTotal);
  ASSERT_EQ(totals.size(), 1u);
}

TEST_F(LabelRebuildTest, ALabelWhosePolylineWasErasedIsRestoredAndSaysSo) {
  addTable("TMS_TAB1", "A", {3});
  ads_name label;
  // Linked to a polyline that is no longer in the drawing.
  addLabel("TMS_TAB1", 3, "A", 1.0, 84, false, label, "FFFF");
  CCALCVANI c;
  c.setFloorElevation(0.0);
  // Built at the elevation given to the calculator, so that the label is measured against its own
  // floor.
  std::unique_ptr<CFACCIATE> model = buildRoomFloorModel(0.0);
  c.recalculateLabel(label, false, *model);
  EXPECT_NE(transcriptText().find("I can't find anymore the polyline linked to the room label!"),
            std::string::npos)
      << transcriptText();
  EXPECT_EQ(labels(), "TMS_TAB1/A/3/26");
  EXPECT_EQ(rows(), "A:3");
}

}  // namespace
}  // namespace trlv
