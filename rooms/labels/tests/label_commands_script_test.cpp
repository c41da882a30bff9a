// TRLVSUNITR, TRLVMODTAG, TRLVSHOWTAGFIX and TRLVINFOUNIT through the shell on the floor of
// two rooms, each checked on the saved drawing.
#include <string>

#include "room_script_fixture.h"

namespace trlv::test {
namespace {

// Both rooms labelled, then a square of 100 by 100 marked deductible in each: their labels
// keep the areas measured before.
const std::string kLabelledThenMarked =
    spaceUnit("250,300", "", "A", "100,-300") + spaceUnit("600,300") +
    "PLINE\n100,100\n200,100\n200,200\n100,200\nC\n"
    "PLINE\n600,100\n700,100\n700,200\n600,200\nC\n"
    "TRLVPOLYDEDUCT\n150,100\n650,100\n\n";

std::string areas(const std::string& drawing) {
  std::string found;
  for (std::size_t at = drawing.find(" 60="); at != std::string::npos;
       at = drawing.find(" 60=", at + 1)) {
    found += drawing.substr(at + 1, drawing.find(' ', at + 1) - at - 1) + " ";
  }
  return found;
}

TEST_F(RoomScriptTest, RecalculationOfAPickedLabelOfTheFloorOrOfAllFloors) {
  struct Case {
    const char* name;
    const char* answers;
    const char* areas;  // west, east
  } cases[] = {
      {"picked label", "250,300\n> ok\n\n\n", "60=262175 60=158175 "},
      {"whole current floor", "W\n", "60=262175 60=148175 "},
      {"all floors", "F\n", "60=262175 60=148175 "},
      {"cancelled dialog", "250,300\n> cancel\n\n", "60=272175 60=158175 "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const RoomRun r = objects(kLabelledThenMarked + "TRLVSUNITR\n" + c.answers);
    EXPECT_EQ(areas(r.drawing), c.areas) << r.drawing;
    EXPECT_EQ(count(r.drawing, "ROW "), 2) << r.drawing;
  }
}

TEST_F(RoomScriptTest, RecalculationOfTheWholeFloorElsewhereDoesNothing) {
  const RoomRun r = objects(kLabelledThenMarked + "TRLVSETVAR\nSQPAV\n50\nTRLVSUNITR\nW\n");
  EXPECT_EQ(areas(r.drawing), "60=272175 60=158175 ");
}

TEST_F(RoomScriptTest, EditingALabelKeepsItsPlaceScalesLayerAndPolyline) {
  // A label of a polyline room, turned a quarter, moved off its room point and scaled by 2.
  // The room point is a world position in the label's data, so SCALE takes it along: from
  // 200,150 to 150,150 about the label's insertion point, still inside the room.
  const RoomRun r = objects(roomModel("TMS_ETI1") +
                            "PLINE\n100,100\n300,100\n300,200\n100,200\nC\n"
                            "TRLVSPACEUNIT\n> set 153 270\n> select 1063 3\n> ok\nP\n200,100\n"
                            "200,150\n200,250\n250,150\n"
                            "SCALE\n250,150\n\n250,150\n2\n"
                            "TRLVMODTAG\n250,150\n> select 1063 1\n> ok\n\n");
  EXPECT_EQ(r.drawing,
            "LABEL TRLV2DROOMDATA$0 250,150 r=90 s=2 | TMS_ETI1 60=20000 63=600 64=0 66=0 "
            "68=5400000 75=Bedroom 78=1 79= 85=0 h=1 room=150,150 at=250,150 poly=1\n");
}

TEST_F(RoomScriptTest, FixedValuesAreShownOrNotOnEveryLabel) {
  // The west room's area fixed at 100000 in the room dialog.
  const std::string fixed = "TRLVSPACEUNIT\n> set 153 270\n> click 1371\n> check 1365\n> set 1368 100000\n"
                            "> set 155 A\n> ok\n> ok\n100,-300\n\n250,300\n\n";
  for (const char* answer : {"\n", "H\n", "N\n"}) {
    SCOPED_TRACE(answer);
    const RoomRun r = objects(fixed + spaceUnit("600,300") + "TRLVSHOWTAGFIX\n" + answer);
    expectContains(r.transcript,
                   "Enter to highlight room labels with fixed areas or [Highlight/Normal]:");
    EXPECT_EQ(areas(r.drawing), "60=100000 60=158175 ");
    expectContains(r.drawing, "66=1 ");
    EXPECT_EQ(count(r.drawing, "ROW "), 2) << r.drawing;
  }
}

TEST_F(RoomScriptTest, RoomInformationShowsTheMeasuresAndChangesNothing) {
  // The window's room fields as the drawing holds them.
  const std::string window =
      "import sys\n"
      "doc = ezdxf.readfile(sys.argv[1])\n"
      "for e in doc.modelspace().query('INSERT'):\n"
      "    if e.has_xdata('TRLV6$_$ABINFISSI_OBJ-'):\n"
      "        print([t.value for t in e.get_xdata('TRLV6$_$ABINFISSI_OBJ-')][15:19])\n";
  // Labelling the east room wrote its number and use into its window.
  const std::string labelled = spaceUnit("600,300", "7", "A", "100,-300");
  const RoomRun before = run(labelled, window);
  const RoomRun west = run("TRLVINFOUNIT\n250,300\n", window);
  expectContains(west.transcript, "[dialog 221 \"Room data informations\"]");
  expectContains(west.transcript, "1155 edit \"27.218\" (read-only)");
  expectContains(west.transcript, "1156 edit \"20.950\" (read-only)");
  expectContains(west.transcript, "1159 edit \"\" (read-only)");
  const RoomRun east = run(labelled + "TRLVINFOUNIT\n600,300\n", window);
  expectContains(east.transcript, "1155 edit \"15.818\" (read-only)");
  EXPECT_EQ(count(east.transcript, "1159 edit \"\" (read-only)"), 0);
  EXPECT_EQ(east.drawing, before.drawing);
  expectContains(before.drawing, "Kitchen");
}

}  // namespace
}  // namespace trlv::test
