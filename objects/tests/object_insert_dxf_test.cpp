// An object's block reference as other programs read it: written into the drawing, saved as
// DXF and read back by ezdxf, group by group in the order the file holds them.
#include <gtest/gtest.h>

#include <functional>
#include <numbers>
#include <sstream>

#include "objects/tests/insert_fixture.h"
#include "testing/dxf_audit.h"
#include "testing/temp_folder.h"

namespace trlv {
namespace {

class InsertDxfTest : public test::InsertTest {
 protected:
  // The drawing saved as DXF and what ezdxf reads of its last reference, line by line.
  void readBack(std::vector<std::string>& lines) {
    trlvhost::test::TempFolder folder;
    const std::string path = folder.file("object.dxf");
    ASSERT_EQ(db().saveAs(path.c_str()), Acad::eOk);
    const auto read = trlvhost::test::runEzdxfScript("objects/tests/insert_values.py", {path});
    ASSERT_EQ(read.status, 0) << read.output;
    std::istringstream in(read.output);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
  }
};

// A door in a straight wall, turned a quarter and raised to 3, with every list a wall opening
// can carry and two attributes, the second constant.
void dressDoor(ObjectContext& c, const std::function<void(PointList&, Point3, int)>& add) {
  c.rotation = std::numbers::pi / 2;
  c.insertionPoint = {10, 0, 0};
  c.elevation = 3;
  c.parameterSetName = "Oak";
  for (auto [number, value] : std::initializer_list<std::pair<int, double>>{
           {11008, 1}, {11027, 90}, {11025, 210}, {8, 30}, {1, 25}, {190, 2}, {191, 3.7},
           {192, 4}, {11015, 5}, {11101, 6}, {18, 0.5}}) {
    setSystemValue(number, value, c.parameters);
  }
  setSystemText(11102, "doors", c.parameters);
  setSystemText(11097, "DOORS", c.parameters);
  setSystemText(14, "D-1", c.parameters);
  setSystemText(11030, "WALLS", c.parameters);
  ParameterRecord user;
  user.number = 5;
  user.kind = kUserAssigned;
  user.value = 2.5;
  setParameter(user, c.parameters);
  c.scheduleParameters = {5, 8, 404};  // the section put 404 first; it does not exist
  add(c.holePolygon, {2, 0, 0}, 1);
  add(c.holePolygon, {1, 0, 0}, 1);
  c.layerChanges = {{"B", "FRAMES"}, {"A", "WALLS"}};
  c.structurePlanes.resize(2);
  add(c.structurePlanes[1].outline, {0, 0, 0}, 0);
  add(c.structurePlanes[1].outline, {1, 0, 0}, 0);
  add(c.structurePlanes[0].outline, {0, 1, 0}, 0);
  add(c.islandPoints, {1, 1, 0}, 0);
  add(c.islandPoints, {2, 1, 0}, 0);
  c.components = {{"C2", "b1", "b2"}, {"C1", "a1", "a2"}};
  add(c.deductionPolygon, {0, 2, 0}, 0);
  add(c.cut2D1, {1, 0, 0}, 0);
  add(c.cut3DInt1, {0, 0, 1}, 1);
  add(c.cut3DExt1, {0, 0, 2}, -2);
  add(c.cut3DInt2, {0, 0, 3}, 1);
  c.hostPointA = {5, 5, 0};
  c.hostPointB = {6, 5, 0};
}

TEST_F(InsertDxfTest, DoorAsEzdxfReadsIt) {
  makeObject(kStraightWallOpening,
             "ATTDEF\nA\n(1 0 0) (\"STANDARD\") (2) (0.5) (0) (\"v\") (0) (\"CODE\") (\"Code\")\n"
             "ATTDEF\nA\n(0 0 0) (\"STANDARD\") (2) (0) (0) (\"k\") (2) (\"KEEP\") (\"Keep\")\n");
  dressDoor(*last, [this](PointList& l, Point3 p, int code) { addPoint(l, p, code); });
  ASSERT_EQ(write(), 1);
  std::vector<std::string> lines;
  ASSERT_NO_FATAL_FAILURE(readBack(lines));
  const std::vector<std::string> expected = {
      "INSERT " + last->blockName + " layer 0 at (10,0,3) rotation 90 scale 1,1,1 attribs 1",
      "TRLV5$_$POLIGFALDA- 1070:0 1070:1 1011:(10,1,3) 1070:1 1011:(10,2,3)",
      "TRLV5$_$PARAMETRI- 1000:door 1000:Oak 1070:11 1070:1 1010:(0,0,0) 1070:2 "
      "1010:(90,210,30) 1010:(0,0,0) 1070:5 1040:2.5",
      "TRLV5$_$PARASPEC- 1070:18 1040:0.5 1070:11109 1040:0 1070:11108 1040:0 1070:10005 1040:0 "
      "1070:10004 1040:0 1070:10003 1040:0 1070:10002 1040:0 1070:10001 1040:0 1070:11030 "
      "1000:WALLS 1070:11036 1000: 1070:11035 1000:",
      "TRLV11CAD$_$CAMBIOLAYER- 1000:A 1000:WALLS 1000:B 1000:FRAMES",
      "TRLV7$_$INFOSCALEST3D- 1002:{ 1011:(10,1,3) 1011:(10,0,3) 1002:} 1002:{ 1011:(9,0,3) "
      "1002:}",
      "TRLV5$_$ISOLTRATT- 1011:(9,2,3) 1011:(9,1,3)",
      "TRLV5$_$TERNACOMP- 1000:C1 1000:a1 1000:a2 1000:C2 1000:b1 1000:b2",
      "TRLV7$_$DETCOMPSCALE- 1011:(8,0,3)",
      "TRLV5$_$TAG3DISTR- 1070:11 1070:3 1040:2 1040:5 1040:4 1070:0 1040:25 1040:7.4 "
      "1011:(5,5,0) 1011:(6,5,0) 1002:{ 1011:(10,1,3) 1002:} 1002:{ 1070:1 1011:(10,0,4) 1002:} "
      "1002:{ 1070:-2 1011:(10,0,5) 1002:} 1002:{ 1070:1 1011:(10,0,6) 1002:}",
      "TRLV6$_$ABINFISSI_OBJ- 1000:door 1000:PORTE 1000:Oak 1000: 1000: 1040:0 1000: 1070:6 "
      "1040:30 1040:0 1040:2 1070:1 1040:5 1040:0 1040:0 1070:0 1000: 1070:0 1000: 1000: 1040:25 "
      "1070:6 1040:0",
      "TRLV6$_$ABGENERICI_OBJ- 1000:door 1000:DOORS 1000:Oak 1000: 1000:D-1 1040:0 1070:8 "
      "1040:30 1070:5 1040:2.5",
      "ATTRIB CODE 'v' layer A at (10,1,3) rotation 118.648 height 2 style STANDARD flags 0",
      "SEQEND",
  };
  EXPECT_EQ(lines, expected);
}


// A constant attribute stays in the block alone. The reference still says attributes follow,
// so the entity maker places it only when its SEQEND comes: it is in the drawing, and the
// saved file holds no ATTRIB (the host files no SEQEND for a reference without attributes).
TEST_F(InsertDxfTest, ConstantAttributeGetsNoAttribButASeqend) {
  makeObject(kFreePoint,
             "ATTDEF\nA\n(0 0 0) (\"STANDARD\") (2) (0) (0) (\"k\") (2) (\"KEEP\") (\"Keep\")\n");
  ASSERT_EQ(write(), 1);
  std::vector<std::string> lines;
  ASSERT_NO_FATAL_FAILURE(readBack(lines));
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0].rfind("INSERT " + last->blockName + " layer 0", 0), 0u) << lines[0];
  EXPECT_EQ(lines[1].rfind("TRLV5$_$PARAMETRI- ", 0), 0u) << lines[1];
  EXPECT_EQ(lines[2].rfind("TRLV5$_$PARASPEC- ", 0), 0u) << lines[2];
}

}  // namespace
}  // namespace trlv
