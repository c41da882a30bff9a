// A room table of the shipped model TMS_TAB1 generated in a drawing: the header refused when
// its parameter 40 is 0, rows taken by table name and number (never one just made when a
// number is given), and the total over the table's labels, restored when it cannot be made.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/geometry/tests/module_drawing_fixture.h"
#include "core/geometry/xdata_names.h"
#include "objects/records/xdata_reader.h"
#include "platform/support_path.h"
#include "rooms/labels/room_label_data.h"
#include "rooms/room_calculator.h"
#include "rooms/tables/room_table.h"
#include "rooms/schedules/opening_schedule.h"
#include "rooms/tables/room_table_data.h"

namespace trlv {
namespace {

class RoomTableTest : public test::ModuleDrawingTest {
 protected:
  void SetUp() override {
    ModuleDrawingTest::SetUp();
    trlvhost::addSupportFolder(support.path());
  }
  // A calculator of the shipped model with a room table, placed at (100, 200).
  static void prepare(CCALCVANI& c, const std::string& table = "A") {
    c.modelName = "TMS_TAB1";
    c.tableName = table;
    c.tablePoint = {100, 200, 0};
    ASSERT_TRUE(c.readModelFile() && c.loadLabelDefinition());
  }
  void TearDown() override {
    trlvhost::clearAddedSupportFolders();
    ModuleDrawingTest::TearDown();
  }
  // A label of the model and table whose values are 60 = area, 72 = text or real 2.
  void addLabel(const std::string& model, const std::string& tableName, double area,
                bool textIn72 = false) {
    std::vector<LabelValue> values;
    for (int n = 60; n <= 84; ++n) {
      LabelValue v;
      v.number = n;
      v.isText = n == 79 || (n == 72 && textIn72);
      v.text = n == 79 ? tableName : "text";
      v.real = n == 60 ? area : n == 72 ? 2.0 : 0.0;
      values.push_back(v);
    }
    const double origin[3] = {0, 0, 0};
    ResbufPtr block(acutBuildList(RTDXF0, "BLOCK", 2, "L", 70, 0, 10, origin, 0));
    ResbufPtr end(acutBuildList(RTDXF0, "ENDBLK", 0));
    acdbEntMake(block.get());
    acdbEntMake(end.get());
    ResbufPtr insert(acutBuildList(RTDXF0, "INSERT", 2, "L", 10, origin, -3, 0));
    resbuf* last = insert.get();
    while (last->rbnext != nullptr) last = last->rbnext;
    last->rbnext = buildRoomLabelXdata(model, values, 0.0, true, {}, {}, nullptr).release();
    ads_name made;
    ASSERT_TRUE(makeEntity(insert, made));
  }
  // "table:number" of each row standing in the drawing.
  std::string rows() {
    std::string text;
    ResbufPtr filter(acutBuildList(-3, 1001, xdata::kRoomTableRow, 0));
    ads_name set;
    if (acedSSGet("X", nullptr, nullptr, filter.get(), set) != RTNORM) return text;
    for (const EntityRef& e : takeSelection(set)) {
      XdataReader reader(e.name, xdata::kRoomTableRow);
      std::string name;
      int number = 0;
      reader.text(name);
      reader.integer(number);
      text += (text.empty() ? "" : " ") + name + ":" + std::to_string(number);
    }
    return text;
  }
  // The value of the attribute of that tag on the last total, or "-" without a total.
  std::string totalAttribute(const char* tag) {
    ads_name total;
    if (!findTableTotal("TMS_TAB1", "A", total)) return "-";
    ads_name next{total[0], total[1]};
    while (acdbEntNext(next, next) == RTNORM) {
      ResbufPtr data(acdbEntGet(next));
      const resbuf* type = data.get();
      while (type != nullptr && type->restype != 0) type = type->rbnext;
      if (type == nullptr || std::string(type->resval.rstring) != "ATTRIB") break;
      std::string own, value;
      for (const resbuf* g = data.get(); g != nullptr; g = g->rbnext) {
        if (g->restype == 2) own = g->resval.rstring;
        if (g->restype == 1) value = g->resval.rstring;
      }
      if (own == tag) return value;
    }
    return "?";
  }

  trlvhost::test::TempFolder support;
};

TEST_F(RoomTableTest, AHeaderIsInsertedOnTheRoomDataLayerWithItsData) {
  CCALCVANI c;
  prepare(c);
  c.headerParameter40 = 12;  // a header made again without asking keeps its rows
  ASSERT_TRUE(c.insertTableHeader(true, true)) << transcriptText();
  CCALCVANI found;
  found.modelName = "tms_tab1";
  found.tableName = "a";
  ASSERT_TRUE(found.findTableHeader());
  EXPECT_EQ(found.headerParameter40, 12);
  EXPECT_EQ(found.tablePoint.x, 100.0);  // exact: the point it was placed at
  const std::optional<RoomTableHeader> header = findTableHeaderOf("TMS_TAB1", "A");
  ASSERT_TRUE(header.has_value());
  EXPECT_EQ(header->layer, kRoomDataLayer);
  found.tableName = "B";
  EXPECT_FALSE(found.findTableHeader());
}

TEST_F(RoomTableTest, AHeaderWhoseParameter40IsZeroIsRefused) {
  support.write("ZERO_TABLE.txt", "VAR\n$3 = 21\n$40 =\"Rows:\"0I0\nEND_VAR\nDRAW\n2DROOMDATA\n"
                                  "LINE\n2DROOMDATA\n(0 0 0) (10 0 0)\nEND\n");
  CCALCVANI c;
  prepare(c);
  c.blocks.header = "ZERO_TABLE";
  EXPECT_FALSE(c.insertTableHeader(true, true));
  EXPECT_FALSE(findTableHeaderOf("TMS_TAB1", "A").has_value());
}

TEST_F(RoomTableTest, RowsAreTakenByTableAndNumberNeverOneJustMadeForANumber) {
  CCALCVANI other, old, c;
  prepare(other, "B");
  prepare(old);
  prepare(c);
  other.roomNumber = old.roomNumber = c.roomNumber = 11;
  ASSERT_TRUE(other.makeTableRow());  // another table's row 11
  ASSERT_TRUE(old.makeTableRow());    // made in an earlier command
  ASSERT_TRUE(c.makeTableRow());      // made now
  EXPECT_EQ(rows(), "B:11 A:11 A:11");
  ads_name taken;
  // A given number takes the older row of the table, not the one this calculator made.
  ASSERT_TRUE(c.takeTableRow(taken, nullptr, 11));
  EXPECT_EQ(rows(), "B:11 A:11");
  EXPECT_FALSE(c.takeTableRow(taken, nullptr, 11));
  // Without a number the room's own row is taken, whoever made it.
  const std::string b = "b";
  ASSERT_TRUE(c.takeTableRow(taken, &b, -1));
  EXPECT_EQ(rows(), "A:11");
  acdbEntDel(taken);  // restored
  EXPECT_EQ(rows(), "B:11 A:11");
}

TEST_F(RoomTableTest, TheTotalSumsTheRealsOfTheTablesLabels) {
  addLabel("TMS_TAB1", "A", 10000.0);
  addLabel("tms_tab1", "a", 30000.0, true);  // its 72 is a text and counts 0
  addLabel("TMS_ETI1", "A", 1e6);           // another model
  addLabel("TMS_TAB1", "B", 1e6);           // another table
  std::array<double, kLabelVariableCount> sums{};
  ASSERT_TRUE(sumTableLabels("TMS_TAB1", "A", sums));
  EXPECT_EQ(sums[0], 40000.0);  // exact: sums of whole numbers
  EXPECT_EQ(sums[72 - 60], 2.0);

  CCALCVANI c;
  prepare(c);
  c.headerParameter40 = 10;
  c.makeTableTotal(true);
  EXPECT_EQ(totalAttribute("AREA"), "-") << "only when present, and none was";
  c.makeTableTotal(false);
  EXPECT_EQ(totalAttribute("AREA"), "4.00");
  addLabel("TMS_TAB1", "A", 20000.0);
  c.makeTableTotal(true);
  EXPECT_EQ(totalAttribute("AREA"), "6.00");
  EXPECT_EQ(entitiesWithXdata(xdata::kRoomTableTotal).size(), 1u);
}

TEST_F(RoomTableTest, AnOldTotalIsRestoredWhenNoBlockIsMade) {
  addLabel("TMS_TAB1", "A", 10000.0);
  CCALCVANI c;
  prepare(c);
  c.makeTableTotal(false);
  c.blocks.total = "NO_SUCH_TOTAL";
  c.makeTableTotal(false);
  EXPECT_EQ(totalAttribute("AREA"), "1.00");
}

}  // namespace
}  // namespace trlv
