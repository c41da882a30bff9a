// The room table commands through the shell on the floor of two rooms labelled 3, 1 and 2
// in table A of TMS_TAB1 (and, where asked, a label of a second model in a table A of its
// own): each checked on the saved drawing.
#include <algorithm>
#include <string>
#include <vector>

#include "rooms/labels/tests/room_script_fixture.h"

namespace trlv::test {
namespace {

// Labels 3 (west room, with the header at 100,-300), 1 and 2 (east room).
const std::string kThreeLabels = spaceUnit("250,300", "3", "A", "100,-300") +
                                 spaceUnit("600,300", "1") + spaceUnit("700,300", "2");
// A point on the header's frame.
const std::string kHeader = "300,-300\n";

class TableScriptTest : public RoomScriptTest {
 protected:
  // A second model, TMS_TAB2, with the blocks and definition of TMS_TAB1, and a label of it
  // in the west room, number 5 of its own table A (its header at 100,-900).
  std::string secondModel() {
    support.write("TMS_TAB2.UA", trlvhost::test::readFile(std::string(TRLV_SUPPORT_DIR) + "/TMS_TAB1.UA"));
    std::string definitions = trlvhost::test::readFile(std::string(TRLV_SUPPORT_DIR) + "/UA_DEF.DLC");
    const std::size_t at = definitions.find("[TMS_TAB1]");
    definitions += "[TMS_TAB2]" + definitions.substr(at + 10, definitions.find("[END]", at) + 6 - at - 10);
    support.write("UA_DEF.DLC", definitions);
    return roomModel("TMS_TAB2") + spaceUnit("250,450", "5", "A", "100,-900") + roomModel("TMS_TAB1");
  }
};

// The lines of the drawing that start with the kind.
std::string linesOf(const std::string& drawing, const std::string& kind) {
  std::string found;
  for (std::size_t at = 0; at < drawing.size();) {
    const std::size_t end = drawing.find('\n', at);
    const std::string line = drawing.substr(at, end - at);
    if (line.rfind(kind, 0) == 0) found += line + "\n";
    at = end == std::string::npos ? drawing.size() : end + 1;
  }
  return found;
}

// "table:number " of each row, sorted.
std::string rowKeys(const std::string& drawing) {
  std::vector<std::string> keys;
  for (std::size_t at = drawing.find("ROW "); at != std::string::npos; at = drawing.find("ROW ", at + 1)) {
    const std::size_t bar = drawing.find("| ", at) + 2;
    const std::size_t space = drawing.find(' ', bar);
    keys.push_back(drawing.substr(bar, space - bar) + ":" +
                   drawing.substr(space + 1, drawing.find(' ', space + 1) - space - 1) + " ");
  }
  std::sort(keys.begin(), keys.end());
  std::string text;
  for (const std::string& k : keys) text += k;
  return text;
}

TEST_F(TableScriptTest, HeadersMadeAgainOrRestored) {
  struct Case {
    const char* name;
    const char* answers;
    const char* header;
  } cases[] = {
      {"cancelled", "> cancel\n", "HEADER 2DROOMDATA 100,-300 r=0 s=1 | TMS_TAB1 A 10\n"},
      {"more rows", "> set 115 12\n> ok\n", "HEADER 2DROOMDATA 100,-300 r=0 s=1 | TMS_TAB1 A 12\n"},
      {"not a table first", nullptr, "HEADER 2DROOMDATA 100,-300 r=0 s=1 | TMS_TAB1 A 10\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string answers =
        c.answers != nullptr ? kHeader + c.answers : "250,300\n" + kHeader + "> cancel\n";
    const RoomRun r = objects(kThreeLabels + "TRLVEDITTAB\n" + answers);
    EXPECT_EQ(linesOf(r.drawing, "HEADER"), c.header);
    EXPECT_EQ(rowKeys(r.drawing), "A:1 A:2 A:3 ");
    if (c.answers == nullptr) expectContains(r.transcript, "\nThe selected object is not a room tab");
  }
}

TEST_F(TableScriptTest, TotalsOfModelsWithAndWithoutATotalRow) {
  RoomRun r = objects(kThreeLabels + "TRLVTOTAB\n" + kHeader);
  EXPECT_EQ(linesOf(r.drawing, "TOTAL"),
            "TOTAL 2DROOMDATA 100,-300 r=0 s=1 | TMS_TAB1 A WINDOWS=2.86 AREA=58.85 VOLUME=158.90\n");
  support.write("TMS_TAB1.UA", "eti=ROOM_LABEL\ntab=ROOM_TABLE\nrec=ROOM_RECORD\nend\n");
  r = objects(kThreeLabels + "TRLVTOTAB\n" + kHeader);
  expectContains(r.transcript, "\nThis room tab model does not provide a total row");
  EXPECT_EQ(linesOf(r.drawing, "TOTAL"), "");
}

TEST_F(TableScriptTest, RenamingATableRenamesItsLabelsAndRowsOnly) {
  const std::string second = secondModel();
  struct Case {
    const char* name;
    const char* newName;
    const char* rows;
  } cases[] = {
      {"same name in other case", "a", "A:1 A:2 A:3 A:5 "},
      // The other model's label is of a table A too, but no header of its model is called B.
      {"new name", "B", "A:5 B:1 B:2 B:3 "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const RoomRun r = objects(second + kThreeLabels + "TRLVCNAMETAB\n" + kHeader + c.newName + "\n");
    std::string rows = rowKeys(r.drawing);
    EXPECT_EQ(rows, c.rows) << r.drawing;
    expectContains(r.transcript, "Specify new name for the room tab <A>:");
    expectContains(r.drawing, "TMS_TAB2 60=");
    expectContains(r.drawing, "78=5 79=A ");
  }
}

TEST_F(TableScriptTest, RenumberingKeepsEveryRowAndSkipsAnotherTable) {
  const std::string second = secondModel();
  const RoomRun r = objects(second + kThreeLabels +
                            "TRLVREINDEXROOM\n1\n250,300\n250,450\n600,300\n700,300\n\n");
  expectContains(r.transcript, "\nThis room label does not refer to the same tab as the first one selected"
                               "\nSelect the room label to which assign the room  number 2. Enter to exit:");
  EXPECT_EQ(rowKeys(r.drawing), "A:1 A:2 A:3 A:5 ");
  expectContains(r.drawing, "LABEL TRLV2DROOMDATA$0 250,300 r=0 s=1 | TMS_TAB1 60=");
  expectContains(r.drawing, "78=1 79=A 85=0 h=1 room=250,300");
  expectContains(r.drawing, "78=2 79=A 85=0 h=1 room=600,300");
  expectContains(r.drawing, "78=3 79=A 85=0 h=1 room=700,300");
}

}  // namespace
}  // namespace trlv::test
