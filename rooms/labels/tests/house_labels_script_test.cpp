// The rooms of the house of examples/house.scr labelled on both floors into one room table,
// its total made, and the saved drawing read back by ezdxf: a label per room with its area,
// a row per label, and the total's area the sum of the labels'.
#include <string>

#include "room_script_fixture.h"

namespace trlv::test {
namespace {

// Per label its floor layer, number and net area; then the rows, and the total's area
// against the sum of the labels' areas in square metres.
const char* kHouseRooms =
    "import sys\n"
    "doc = ezdxf.readfile(sys.argv[1])\n"
    "labels, rows, total = [], [], None\n"
    "for e in doc.modelspace().query('INSERT'):\n"
    "    if e.has_xdata('TRLV5$_$ETICHETTEVANI-'):\n"
    "        v = [t.value for t in e.get_xdata('TRLV5$_$ETICHETTEVANI-') if t.code in (1000, 1040)]\n"
    "        labels.append((e.dxf.layer, int(v[19]), v[1] + v[5]))\n"
    "    if e.has_xdata('TRLV5$_$RECORDVANI-'):\n"
    "        rows.append(e.get_xdata('TRLV5$_$RECORDVANI-')[1].value)\n"
    "    if e.has_xdata('TRLV5$_$TOTABVANI-'):\n"
    "        total = {a.dxf.tag: a.dxf.text for a in e.attribs}['AREA']\n"
    "for layer, number, area in sorted(labels, key=lambda l: l[1]):\n"
    "    print(layer, number, '%.1f' % area)\n"
    "print('rows', sorted(rows))\n"
    "print('total', total, 'sum', '%.2f' % (sum(l[2] for l in labels) * 0.0001))\n";

TEST(HouseLabelsScript, EveryRoomLabelledAndTotalled) {
  trlvhost::test::TempFolder out;
  const std::string saved = out.file("house.dxf");
  const std::string script =
      trlvhost::test::readFile(std::string(TRLV_SOURCE_DIR) + "/examples/house.scr") +
      "TRLVSETVAR\nSQPAV\n0\n" + spaceUnit("250,300", "", "A", "1000,0") +
      spaceUnit("650,300") + "TRLVSETVAR\nSQPAV\n300\n" + spaceUnit("250,300") +
      spaceUnit("650,300") + "TRLVTOTAB\n1200,0\n";
  auto result = trlvhost::test::runShellScript(script, {"--config", out.path(), "--save", saved});
  ASSERT_EQ(result.exitStatus, trlvhost::kExitOk) << result.err << result.out;
  const std::string drawing = trlvhost::test::runEzdxf(kHouseRooms, {saved}).output;
  // The west rooms 477.5 by 570, less the stair on the ground floor; the east rooms 277.5 by
  // 570.
  EXPECT_EQ(drawing,
            "TRLV2DROOMDATA$0 1 254025.0\n"
            "TRLV2DROOMDATA$0 2 158175.0\n"
            "TRLV2DROOMDATA$300 3 272175.0\n"
            "TRLV2DROOMDATA$300 4 158175.0\n"
            "rows [1, 2, 3, 4]\n"
            "total 84.26 sum 84.26\n");
}

}  // namespace
}  // namespace trlv::test
