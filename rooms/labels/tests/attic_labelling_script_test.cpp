// TRLVSUNITV through the shell on the floor of two rooms under a hip roof drawn by TRLVHIPROOF:
// the label's height, area, volume and wall surface against the heights worked out by hand,
// TRLVSUNITR measuring it again under the roof as it is now, with the triangle blocks and
// their layers, a room that no roof covers, and a room of the example house's upper floor.
#include <string>

#include "room_script_fixture.h"

namespace trlv::test {
namespace {

constexpr const char* kReader = "rooms/labels/tests/attic_labels.py";

// The hip roof over the wall ring's centre lines: eaves 20 beyond them, pitches of 30 %, the
// ridge over y 300 from x 300 to 500. Its eaves stand at the elevation given.
std::string hipRoof(const std::string& eaves) {
  return "TRLVHIPROOF\n> set 106 " + eaves + "\n> click 4\n0,0\n800,0\n800,600\n0,600\n\n";
}

// The four pitches, each crossing a window about an end of the ridge, erased.
const std::string kEraseRoof = "ERASE\nC\n299,299\n301,301\nC\n499,299\n501,301\n\n";

// A room labelled in attic mode at the point, use "Kitchen", table "A"; tablePoint places a new
// header (empty: the header exists). The room dialog has no height: the pitches give it.
std::string sunitv(const std::string& at, const std::string& tablePoint = "") {
  std::string s = "TRLVSUNITV\n> select 1063 3\n> set 154 A\n> ok\n";
  if (!tablePoint.empty()) s += "> ok\n" + tablePoint + "\n\n";
  return s + at + "\n\n";
}

struct AtticCase {
  const char* name;
  std::string script;  // after the roof
  const char* drawing;
};

// Under the roof with its eaves at 650, over (x, y) the roof stands 650 + 0.3 min(820 - x,
// y + 20, 620 - y, x + 20) high.
const AtticCase kUnderEaves650[] = {
    // The east room, 507.5..785 by 15..585 (area 158175, perimeter 1695); the west eave is
    // never the nearest. With u = 820 - x over 35..312.5 and v the nearer of the south and
    // north eaves over 35..320 in each half, the integral of min(u, v) over one half is
    //   7.5 (312.5^2 - 35^2) / 2 + 35 x 277.5^2 + 277.5^3 / 3 = 10179914.0625,
    // so the volume is 650 x 158175 + 0.3 x 2 x 10179914.0625 = 108921698.4375 and the height
    // 688.615132 (as "%f"); the label's volume is the area times that height. The walls: south
    // and north 277.5 x 660.5 each, east 570 x 660.5, west 650 x 570 + 0.3 x 2 x ((312.5^2 -
    // 35^2) / 2 + 7.5 x 312.5), in all 1143898.125.
    {"a room of walls", sunitv("600,300", "100,-300"),
     "LABEL TRLV2DROOMDATA$0 60=158175 63=1695 68=108921698.5041 69=1143898.125 70=688.615132 "
     "h=0\n"
     "ROW NUMBER=1 USE=Kitchen AREA=15.82 VOLUME=108.92\n"},
    // The square 600..700 by 100..200 across the hip line x + y = 800: u and v = y + 20 both
    // run over 120..220, the integral of min(u, v) is 120 x 100^2 + 100^3 / 3, the volume
    // 650 x 10000 + 0.3 x 1533333.33 = 6960000 and the height 696. The walls: south and east
    // 100 x 686 each, north and west 650 x 100 + 0.3 (220^2 - 120^2) / 2 = 70100 each.
    {"a polyline", "PLINE\n600,100\n700,100\n700,200\n600,200\nC\n" +
                       sunitv("Polyline\n650,100\n650,150", "100,-300"),
     "LABEL TRLV2DROOMDATA$0 60=10000 63=400 68=6960000 69=277400 70=696 h=0\n"
     "ROW NUMBER=1 USE=Kitchen AREA=1.00 VOLUME=6.96\n"},
};

TEST_F(RoomScriptTest, ARoomUnderTheHipRoofTakesTheMeanHeightUnderItsPitches) {
  for (const AtticCase& c : kUnderEaves650) {
    SCOPED_TRACE(c.name);
    const RoomRun r = readWith(hipRoof("650") + c.script, kReader);
    EXPECT_EQ(r.drawing, c.drawing) << r.transcript;
    EXPECT_EQ(count(r.transcript, "Height"), 0) << "the room dialog asks for no height";
  }
}

// The roof drawn again 50 lower: every height 50 less, the volume the area times 638.615132
// and the walls 50 x 1695 less. The recalculation keeps the label's attic mode and, with the
// triangles on, draws them on the catalogue's layers: they cover the room and hold its volume.
TEST_F(RoomScriptTest, RecalculatingTheLabelMeasuresUnderTheRoofAsItIsNow) {
  const RoomRun r =
      readWith(hipRoof("650") + sunitv("600,300", "100,-300") + kEraseRoof + hipRoof("600") +
                   "TRLVSETVAR\nDISEGNATRIANGOLI\n1\nTRLVSUNITR\n600,300\n\n\n",
               kReader);
  EXPECT_EQ(r.drawing,
            "LABEL TRLV2DROOMDATA$0 60=158175 63=1695 68=101012948.5041 69=1059148.125 "
            "70=638.615132 h=0\n"
            "ROW NUMBER=1 USE=Kitchen AREA=15.82 VOLUME=101.01\n"
            "TRIANGLES 4 numbers=True area=158175 volume=101012948.4375\n"
            "  on TRLVROOMTRIANGLE$0 holding LINE 2DROOMTRIANGLE, TEXT 2DROOMTRIANGLE_VAL\n"
            "LAYER TRLVROOMTRIANGLE$0 colour=3 Continuous\n"
            "LAYER 2DROOMTRIANGLE colour=3 DASHED\n"
            "LAYER 2DROOMTRIANGLE_COD colour=3 Continuous\n"
            "LAYER 2DROOMTRIANGLE_VAL colour=3 Continuous\n")
      << r.transcript;
}

// Without a pitch over it the room is labelled with its area and a height, volume and wall
// surface of 0; nothing is drawn for it.
TEST_F(RoomScriptTest, ARoomUnderNoPitchHasNoHeight) {
  const RoomRun r =
      readWith("TRLVSETVAR\nDISEGNATRIANGOLI\n1\n" + sunitv("250,300", "100,-300"), kReader);
  EXPECT_EQ(r.drawing,
            "LABEL TRLV2DROOMDATA$0 60=272175 63=2095 68=0 69=0 70=0 h=0\n"
            "ROW NUMBER=1 USE=Kitchen AREA=27.22 VOLUME=0.00\n"
            "LAYER TRLVROOMTRIANGLE$0 colour=3 Continuous\n"
            "LAYER 2DROOMTRIANGLE colour=3 DASHED\n"
            "LAYER 2DROOMTRIANGLE_COD colour=3 Continuous\n"
            "LAYER 2DROOMTRIANGLE_VAL colour=3 Continuous\n")
      << r.transcript;
}

// The east room of the upper floor of examples/house.scr, 507.5..785 by 15..585, under the
// floor's slab (its soffit 275 above the floor) and over that the hip roof (294 to 394.5 above
// the floor there). The slab is the room's ceiling: the height is 275, the volume 158175 x
// 275, the walls 1695 x 275, and the triangles drawn are the slab's alone.
TEST(HouseAtticScript, TheUpperFloorsRoomIsAsHighAsTheSlabUnderTheRoof) {
  trlvhost::test::TempFolder out;
  const std::string saved = out.file("house.dxf");
  const std::string script =
      trlvhost::test::readFile(std::string(TRLV_SOURCE_DIR) + "/examples/house.scr") +
      "TRLVSETVAR\nSQPAV\n300\nTRLVSETVAR\nDISEGNATRIANGOLI\n1\n" + sunitv("650,300", "1000,0");
  auto result = trlvhost::test::runShellScript(script, {"--config", out.path(), "--save", saved});
  ASSERT_EQ(result.exitStatus, trlvhost::kExitOk) << result.err << result.out;
  EXPECT_EQ(trlvhost::test::runEzdxfScript(kReader, {saved}).output,
            "LABEL TRLV2DROOMDATA$300 60=158175 63=1695 68=43498125 69=466125 70=275 h=0\n"
            "ROW NUMBER=1 USE=Kitchen AREA=15.82 VOLUME=43.50\n"
            "TRIANGLES 2 numbers=True area=158175 volume=43498125\n"
            "  on TRLVROOMTRIANGLE$300 holding LINE 2DROOMTRIANGLE, TEXT 2DROOMTRIANGLE_VAL\n"
            "LAYER TRLVROOMTRIANGLE$300 colour=3 Continuous\n"
            "LAYER 2DROOMTRIANGLE colour=3 DASHED\n"
            "LAYER 2DROOMTRIANGLE_COD colour=3 Continuous\n"
            "LAYER 2DROOMTRIANGLE_VAL colour=3 Continuous\n")
      << result.out;
}

}  // namespace
}  // namespace trlv::test
