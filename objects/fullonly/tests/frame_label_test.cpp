// The frame component label: its INSERT with the application's data in order, its block (the
// layer text, the line from the text box to the point, the two small texts), and the reading
// of label data that refuses anything but the five items in their order.
#include <gtest/gtest.h>

#include "core/geometry/resbuf_helpers.h"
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

}  // namespace
}  // namespace trlv::test
