// SCALEF's room tags step through the shell on the room labels and room tables: the labels
// and headers of every floor made again (new entities, as many as before), each table with
// its rows.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <sstream>
#include <string>

#include "rooms/labels/tests/room_script_fixture.h"

namespace trlv::test {
namespace {

// "KIND handle layer" per room object of the saved drawing.
const char* const kRoomHandles = R"(
import sys
doc = ezdxf.readfile(sys.argv[1])
apps = {"TRLV5$_$ETICHETTEVANI-": "LABEL", "TRLV5$_$TABELLEVANI-": "HEADER", "TRLV5$_$RECORDVANI-": "ROW"}
for e in doc.modelspace().query("INSERT"):
    for app, kind in apps.items():
        if e.has_xdata(app):
            print(kind, e.dxf.handle, e.dxf.layer)
)";

// Two labels with their table on floor 0, and one with its table on the same walls on floor
// 300; the current floor is 0 again.
const std::string kLabelsOnTwoFloors =
    spaceUnit("250,300", "1", "A", "100,-300") + spaceUnit("600,300", "2") +
    "TRLVSETVAR\nSQPAV\n300\n" + kTwoRooms + spaceUnit("250,300", "1", "B", "100,-900") +
    "TRLVSETVAR\nSQPAV\n0\n";

struct Objects {
  std::map<std::string, int> counts;  // kind -> how many
  std::set<std::string> handles;
  std::set<std::string> floors;  // the layers' floor suffixes seen ("" for none)
};

Objects read(const std::string& rows) {
  Objects o;
  std::istringstream text(rows);
  std::string kind, handle, layer;
  while (text >> kind >> handle >> layer) {
    ++o.counts[kind];
    o.handles.insert(handle);
    const std::size_t suffix = layer.rfind('$');
    o.floors.insert(suffix == std::string::npos ? "" : layer.substr(suffix));
  }
  return o;
}

class RoomTablesScript : public RoomScriptTest {};

TEST_F(RoomTablesScript, TheLabelsAndTablesOfEveryFloorAreMadeAgain) {
  const Objects before = read(run(kLabelsOnTwoFloors, kRoomHandles).drawing);
  const RoomRun after = run(kLabelsOnTwoFloors + "TRLVSCALEF\n> select 1047 1\n> check 1039\n> ok\n",
                            kRoomHandles);
  const Objects rebuilt = read(after.drawing);
  ASSERT_EQ(before.counts.count("LABEL"), 1u) << after.drawing << after.transcript;
  ASSERT_EQ(before.counts.at("LABEL"), 3) << after.transcript;
  ASSERT_EQ(before.counts.at("HEADER"), 2);
  EXPECT_EQ(before.floors.count("$0"), 1u) << after.drawing;
  EXPECT_EQ(before.floors.count("$300"), 1u) << "labels on both floors\n" << after.drawing;
  EXPECT_EQ(rebuilt.counts, before.counts) << after.drawing;
  for (const std::string& handle : rebuilt.handles) {
    EXPECT_EQ(before.handles.count(handle), 0u) << "made again: " << handle << "\n" << after.drawing;
  }
}

}  // namespace
}  // namespace trlv::test
