// TRLVVFLOOR through the shell: the area and volume of the outline of the outer walls and of
// a room, a pick that is no wall asked again, and a wall whose faces do not close.
#include <string>

#include "room_script_fixture.h"

namespace trlv::test {
namespace {

TEST_F(RoomScriptTest, FloorVolumeOfAnOutlineOfWallFaces) {
  struct Case {
    const char* name;
    const char* answers;
    const char* message;
  } cases[] = {
      // 830 by 630 outside, in drawing units of a centimetre; the floor is 1 high.
      {"outer walls", "400,-15\n",
       "\nFLOOR ELEVATION:0\nAREA=52.29\nVOLUME=0.5229 (AVERAGE FLOOR HEIGHT=1.00)"},
      {"the west room", "400,15\n", "\nAREA=27.2175\n"},
      {"a line asked again", "50,2000\n400,15\n",
       "\nThe selected object is not a line or arc representing a wall"
       "\nSelect the external perimeter of the floor or of the room:400,15"},
      // The floor leaves walls 15 thick: the open wall's faces are at y 992.5 and 1007.5.
      {"an open wall", "150,992.5\n", "The selected contour is not closed"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const RoomRun r = run("TRLVWALLD\n0,1000\n300,1000\n300,1200\n\nLINE\n0,2000\n100,2000\n\n"
                          "TRLVVFLOOR\n" + std::string(c.answers));
    expectContains(r.transcript, c.message);
  }
}

}  // namespace
}  // namespace trlv::test
