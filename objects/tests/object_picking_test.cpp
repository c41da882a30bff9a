// The definition name a user's answer gives: a typed name cut to its file name and looked up
// on the support path, or the definition of a parametric object picked in the drawing.
#include "objects/placement/object_picking.h"

#include <gtest/gtest.h>

#include <string>

#include "core/geometry/xdata_names.h"
#include "objects/tests/objects_fixture.h"
#include "objects/tests/transcript_marks.h"

namespace trlv {
namespace {

class PickingTest : public test::ObjectsTest {
 protected:
  void SetUp() override {
    ObjectsTest::SetUp();
    support.write("door.txt", "VAR\nEND_VAR\n");
  }
  // A line at y; a parametric object of the definition and type when file is given.
  void entity(double y, ads_name name, const char* file = nullptr, int type = 0) {
    const ads_point from = {0, y, 0}, to = {10, y, 0};
    ResbufPtr list(file == nullptr
                       ? acutBuildList(RTDXF0, "LINE", 8, "0", 10, from, 11, to, 0)
                       : acutBuildList(RTDXF0, "LINE", 8, "0", 10, from, 11, to, -3, 1001,
                                       xdata::kParameters, 1000, file, 1000, "set", 1070, type, 0));
    ASSERT_TRUE(makeEntity(list, name));
  }
};

TEST_F(PickingTest, ATypedNameLosesOnlyItsFileNamesExtension) {
  const struct {
    const char* typed;
    const char* resolved;
  } cases[] = {
      {"door", "door"},
      {"door.txt", "door"},
      {"door.old.txt", "door"},          // two dots: what stands before the first
      {"C:\\lib.v2\\door.txt", "door"},  // found on the support path: the bare name
      {"lib.v2/door", "door"},
      {"C:\\lib.v2\\window.txt", "C:\\lib.v2\\window"},  // not found: the folders stay
      {"a.b.txt", "a"},
      {".door", ".door"},  // a dot in the first place is no extension
  };
  for (const auto& c : cases) {
    std::string name = c.typed;
    ads_name none{0, 0};
    EXPECT_EQ(resolveObjectFileName("Pick:", name, none), 1) << c.typed;
    EXPECT_EQ(name, c.resolved) << c.typed;
  }
}

TEST_F(PickingTest, ADotPicksAnObjectAndAPresetOneIsTriedWithoutAsking) {
  ads_name line, window;
  entity(0, line);
  entity(20, window, "window", 11);
  std::string name = ".";
  ads_name picked{0, 0};
  input << "5,20";
  EXPECT_EQ(resolveObjectFileName("\nPick:", name, picked), 11);
  EXPECT_EQ(name, "window");
  // A preset line is no object: the user is asked, without the message; a missed pick asks
  // again; a picked line gets the message.
  input << "50,50"
        << "5,0"
        << "5,20";
  test::startTranscript();
  ads_name preset = {line[0], line[1]};
  EXPECT_EQ(pickParametricObject("\nPick:", name, preset), 11);
  EXPECT_EQ(test::printed(),
            "\nPick:50,50\nPick:5,0\nThe selected entity is not a parametric object\nPick:5,20\n");
  input << "*cancel*";
  ads_name none{0, 0};
  EXPECT_EQ(pickParametricObject("\nPick:", name, none), 0);
}

}  // namespace
}  // namespace trlv
