// TRLVSPACEUNIT through the shell on a floor of two rooms: the header placed once, labels
// on the floor's room data layer with their areas (less a deductible polyline) and rows, the
// next number proposed, a model without a table, and labels without measures.
#include <string>

#include "room_script_fixture.h"

namespace trlv::test {

namespace {

TEST_F(RoomScriptTest, LabelsOfTheTableModelWithTheirHeaderAndRows) {
  const RoomRun r = objects(
      "PLINE\n100,100\n200,100\n200,200\n100,200\nC\nTRLVPOLYDEDUCT\n150,100\n\n" +
      spaceUnit("250,300", "", "A", "100,-300") + spaceUnit("600,300") +
      spaceUnit("700,300", "12") + "TRLVSPACEUNIT\n> ok\n*cancel*\n");
  // The west room less the marked square of 100 by 100; the east room; the third label
  // proposed 3 and was given 12, and 13 is proposed next.
  EXPECT_EQ(r.drawing,
            "HEADER 2DROOMDATA 100,-300 r=0 s=1 | TMS_TAB1 A 10\n"
            "LABEL TRLV2DROOMDATA$0 250,300 r=0 s=1 | TMS_TAB1 60=262175 63=2095 64=0 66=0 "
            "68=70787250 75=Kitchen 78=1 79=A 85=0 h=1 room=250,300 at=250,300\n"
            "LABEL TRLV2DROOMDATA$0 600,300 r=0 s=1 | TMS_TAB1 60=158175 63=1695 64=0 66=0 "
            "68=42707250 75=Kitchen 78=2 79=A 85=0 h=1 room=600,300 at=600,300\n"
            "LABEL TRLV2DROOMDATA$0 700,300 r=0 s=1 | TMS_TAB1 60=158175 63=1695 64=0 66=0 "
            "68=42707250 75=Kitchen 78=12 79=A 85=0 h=1 room=700,300 at=700,300\n"
            "ROW 2DROOMDATA 100,-300 r=0 s=1 | A 1 NUMBER=1 USE=Kitchen AREA=26.22 VOLUME=70.79\n"
            "ROW 2DROOMDATA 100,-300 r=0 s=1 | A 12 NUMBER=12 USE=Kitchen AREA=15.82 VOLUME=42.71\n"
            "ROW 2DROOMDATA 100,-300 r=0 s=1 | A 2 NUMBER=2 USE=Kitchen AREA=15.82 VOLUME=42.71\n");
  EXPECT_EQ(count(r.transcript, "Insertion point for the rooms tab:"), 1);
  expectContains(r.transcript, "154 edit \"13\"");
}

TEST_F(RoomScriptTest, AModelWithoutTableAsksForNone) {
  const RoomRun r = objects(roomModel("TMS_ETI1") + spaceUnit("250,300", "", ""));
  EXPECT_EQ(r.drawing,
            "LABEL TRLV2DROOMDATA$0 250,300 r=0 s=1 | TMS_ETI1 60=272175 63=2095 64=0 66=0 "
            "68=73487250 75=Kitchen 78=1 79= 85=0 h=1 room=250,300 at=250,300\n");
  EXPECT_EQ(count(r.transcript, "rooms tab"), 0);
}

TEST_F(RoomScriptTest, WithoutCalculationLabelsFollowOneAnotherUntilCancelled) {
  const RoomRun r = objects("TRLVSETVAR\nNOCALCOLOUA\n1\n" + spaceUnit("250,300", "", "A", "100,-300") +
                            "> set 153 270\n> ok\n600,300\n\n> cancel\n");
  EXPECT_EQ(r.drawing,
            "HEADER 2DROOMDATA 100,-300 r=0 s=1 | TMS_TAB1 A 10\n"
            "LABEL TRLV2DROOMDATA$0 250,300 r=0 s=1 | TMS_TAB1 60=0 63=0 64=0 66=0 68=0 75=Kitchen "
            "78=1 79=A 85=0 h=1 room=250,300 at=250,300\n"
            "LABEL TRLV2DROOMDATA$0 600,300 r=0 s=1 | TMS_TAB1 60=0 63=0 64=0 66=0 68=0 75=Kitchen "
            "78=2 79=A 85=0 h=1 room=600,300 at=600,300\n");
}

TEST_F(RoomScriptTest, LabelsAreExtractedByTheShippedTemplate) {
  const std::string file = out.file("rooms.csv");
  const RoomRun r = run(spaceUnit("250,300", "", "A", "100,-300") + spaceUnit("600,300") +
                        "TRLVEXTRACTR\n" + file + "\n");
  // Table, number, use, areas, perimeter, height and volume in metres, each line after a line
  // feed and ending with the template's own.
  EXPECT_EQ(trlvhost::test::readFile(file),
            "\nA;1;Kitchen;27.22;0.00;20.95;0.00;0.00;2.70;73.487\n"
            "\nA;2;Kitchen;15.82;0.00;16.95;1.43;0.71;2.70;42.707\n");
  expectContains(r.transcript, "\nNumber of extracted records:2");
}

}  // namespace
}  // namespace trlv::test
