// The frame component label: its INSERT with the application's data in order, its block (the
// layer text, the line from the text box to the point, the two small texts), and the reading
// of label data that refuses anything but the five items in their order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/geometry/resbuf_helpers.h"
#include "edapi.h"
#include "objects/fullonly/frame_label.h"
#include "opening_fixture.h"

namespace trlv::test {
namespace {

class FrameLabel : public OpeningTest {};

TEST_F(FrameLabel, AnInsertOfItsBlockCarriesTheLabelDataInOrder) {
  CINFISSIETI label;
  label.layer = "3DWINDOWS_G";
  label.thickness = 2.5;
  label.distance = 4.0;
  label.showDims = true;
  label.insertionPoint = {10, 20, 0};
  label.textPoint = {40, 60, 0};
  ASSERT_TRUE(writeLabel(label));
  ads_name last;
  ASSERT_EQ(acdbEntLast(last), RTNORM);
  const std::optional<LabelData> data = readLabelData(last);
  ASSERT_TRUE(data);
  EXPECT_EQ(data->layer, "3DWINDOWS_G");
  EXPECT_EQ(data->thickness, 2.5);
  EXPECT_EQ(data->distance, 4.0);
  EXPECT_TRUE(data->showDims);
  EXPECT_EQ(data->textPoint.x, 40.0);
  EXPECT_EQ(data->textPoint.y, 60.0);
}

// The entity lists of the label block's entities, in order.
std::vector<ResbufPtr> blockEntities(const ads_name insert) {
  ResbufPtr data(acdbEntGet(insert));
  resbuf* name = findGroup(data.get(), 2);
  std::vector<ResbufPtr> entities;
  if (name == nullptr) return entities;
  ResbufPtr block(acdbTblSearch("BLOCK", name->resval.rstring, 0));
  resbuf* first = block ? findGroup(block.get(), -2) : nullptr;
  if (first == nullptr) return entities;
  ads_name e = {first->resval.rlname[0], first->resval.rlname[1]};
  do {
    entities.emplace_back(acdbEntGet(e));
  } while (acdbEntNext(e, e) == RTNORM);
  return entities;
}

std::string typeOf(const ResbufPtr& entity) { return findGroup(entity.get(), 0)->resval.rstring; }
Point3 pointOf(const ResbufPtr& entity, int code) {
  const double* p = findGroup(entity.get(), code)->resval.rpoint;
  return {p[0], p[1], p[2]};
}

// Coordinates the label computes from the text box: exact but for rounding.
constexpr double kComputed = 1e-9;

struct BlockCase {
  const char* name;
  Point3 insertion, text;
  bool showDims;
  const char* leaves;  // the box edge the line leaves through: "bottom", "right", "top", "left", "none"
};

TEST_F(FrameLabel, TheBlockShowsTheLayerWithALineFromItsBoxToThePoint) {
  const BlockCase cases[] = {
      {"the text above the point", {10, 20, 0}, {10, 60, 0}, true, "bottom"},
      {"the text to the left", {10, 20, 0}, {-60, 22, 0}, false, "right"},
      {"the text below the point", {0, 0, 0}, {5, -40, 0}, true, "top"},
      {"the text to the right", {0, 0, 0}, {80, 0, 0}, false, "left"},
      // The point inside the box: no edge is crossed and the line starts at the text.
      {"the text on the point", {0, 0, 0}, {0, 0, 0}, false, "none"},
  };
  for (const BlockCase& c : cases) {
    SCOPED_TRACE(c.name);
    CINFISSIETI label;
    label.layer = "3DDOORS";
    label.thickness = 6;
    label.distance = 1.5;
    label.showDims = c.showDims;
    label.insertionPoint = c.insertion;
    label.textPoint = c.text;
    ASSERT_TRUE(writeLabel(label));
    ads_name insert;
    ASSERT_EQ(acdbEntLast(insert), RTNORM);
    const std::vector<ResbufPtr> entities = blockEntities(insert);
    ASSERT_EQ(entities.size(), c.showDims ? 4u : 2u);
    const Point3 q{c.text.x - c.insertion.x, c.text.y - c.insertion.y, 0};
    ASSERT_EQ(typeOf(entities[0]), "TEXT");
    EXPECT_STREQ(findGroup(entities[0].get(), 1)->resval.rstring, "3DDOORS");
    EXPECT_EQ(findGroup(entities[0].get(), 72)->resval.rint, 4);
    EXPECT_NEAR(pointOf(entities[0], 11).x, q.x, kComputed);
    EXPECT_NEAR(pointOf(entities[0], 11).y, q.y, kComputed);
    ads_point p1, p2;
    ASSERT_EQ(acedTextBox(entities[0].get(), p1, p2), RTNORM);
    const double halfWidth = (p2[0] - p1[0]) / 2, halfHeight = (p2[1] - p1[1]) / 2;
    ASSERT_EQ(typeOf(entities[1]), "LINE");
    const Point3 from = pointOf(entities[1], 10), to = pointOf(entities[1], 11);
    EXPECT_EQ(to.x, 0.0);
    EXPECT_EQ(to.y, 0.0);
    const std::string edge = c.leaves;
    const double expected[][2] = {{from.x, q.y - halfHeight}, {q.x + halfWidth, from.y},
                                  {from.x, q.y + halfHeight}, {q.x - halfWidth, from.y}, {q.x, q.y}};
    const int k = edge == "bottom" ? 0 : edge == "right" ? 1 : edge == "top" ? 2 : edge == "left" ? 3 : 4;
    EXPECT_NEAR(from.x, expected[k][0], kComputed);
    EXPECT_NEAR(from.y, expected[k][1], kComputed);
    // The start lies on the segment from the base point to the text.
    EXPECT_NEAR(from.x * q.y - from.y * q.x, 0.0, kComputed);
    if (!c.showDims) continue;
    EXPECT_STREQ(findGroup(entities[2].get(), 1)->resval.rstring, "6");
    EXPECT_EQ(findGroup(entities[2].get(), 73)->resval.rint, 3);
    EXPECT_NEAR(pointOf(entities[2], 11).x, q.x + halfWidth, kComputed);
    EXPECT_NEAR(pointOf(entities[2], 11).y, q.y + halfHeight, kComputed);
    EXPECT_STREQ(findGroup(entities[3].get(), 1)->resval.rstring, "1.5");
    EXPECT_NEAR(pointOf(entities[3], 10).x, q.x + halfWidth, kComputed);
    EXPECT_NEAR(pointOf(entities[3], 10).y, q.y - halfHeight, kComputed);
    EXPECT_NEAR(findGroup(entities[3].get(), 40)->resval.rreal, 0.4 * findGroup(entities[0].get(), 40)->resval.rreal,
                kComputed);
  }
}

// Data that does not hold the five items in their order is no label (a line carries each).
TEST_F(FrameLabel, DataWithoutTheFiveItemsInOrderIsNoLabel) {
  struct Case {
    const char* name;
    ResbufPtr data;
    bool label;
  };
  const double at[3] = {1, 2, 0};
  const char* app = xdata::kFrameComponentLabel;
  Case cases[] = {
      {"the five items", ResbufPtr(acutBuildList(1001, app, 1000, "L", 1040, 1.0, 1040, 2.0, 1070, 1, 1010, at, 0)), true},
      {"the distance missing", ResbufPtr(acutBuildList(1001, app, 1000, "L", 1040, 1.0, 1070, 1, 1010, at, 0)), false},
      {"the flag before the distance",
       ResbufPtr(acutBuildList(1001, app, 1000, "L", 1040, 1.0, 1070, 1, 1040, 2.0, 1010, at, 0)), false},
      {"no text point", ResbufPtr(acutBuildList(1001, app, 1000, "L", 1040, 1.0, 1040, 2.0, 1070, 1, 0)), false},
      {"another application's data", ResbufPtr(acutBuildList(1001, xdata::kParameters, 1000, "L", 1040, 1.0, 1040, 2.0, 1070, 1, 1010, at, 0)), false},
  };
  for (Case& c : cases) {
    SCOPED_TRACE(c.name);
    ads_name line;
    ResbufChain list;
    list.text(RTDXF0, "LINE").text(8, "0").point(10, Point3{}).point(11, Point3{1, 0, 0}).add(-3).append(std::move(c.data));
    ASSERT_TRUE(makeEntity(list.release(), line));
    const std::optional<LabelData> data = readLabelData(line);
    EXPECT_EQ(data.has_value(), c.label);
    if (data) {
      EXPECT_EQ(data->textPoint.y, 2.0);
    }
  }
}

}  // namespace
}  // namespace trlv::test
