// The room model file <model>.ua with its messages, and the old model names.
#include <gtest/gtest.h>

#include <string>

#include "rooms/room_calculator.h"
#include "rooms_fixture.h"

namespace trlv::test {
namespace {

// Writes small model files into the test's own support folder, has a calculator read them, and
// compares the result, the whole transcript and the four blocks. A file is accepted when it has a
// label block and an end line; a refusal is reported by one message. The old model names are
// checked apart from this, as a plain text mapping that needs no folder.
class RoomModelFileTest : public RoomsSupportTest {};

TEST_F(RoomModelFileTest, ReadsTheFourBlocks) {
  struct Case {
    const char* name;
    std::string text;
    bool read;
    const char* message;  // the transcript starts on a new line: no leading line feed shows
    // Compared after a refusal too: the label then comes back empty while other blocks keep what
    // was read, so "eti=LBL", "tot=TOT" without an end line leaves only "TOT".
    RoomModelBlocks expected;
  };
  const char* kRefused = "Error in the room label definition file TMS_TAB1.ua";
  // The last two rows rest on the piece length: 80 x's fill one piece, so "end" opens the next and
  // counts as a key; "eti=" plus 76 A's is also exactly 80, so "tot=T" is still read as a line of
  // its own.
  const Case cases[] = {
      {"all four keys", "eti=LBL\ntab=HEAD\nrec=ROW\ntot=TOT\nend\n", true, "",
       {"LBL", "HEAD", "ROW", "TOT"}},
      {"keys in upper case, the first word after the key", "ETI= LBL more\nTab=HEAD x\nEND\n",
       true, "", {"LBL", "HEAD", "", ""}},
      {"a later key wins, other lines are ignored",
       "; models\neti=OLD\neti=NEW\nrem tot=X\nend\neti=AFTER\n", true, "", {"NEW", "", "", ""}},
      {"no end line refuses the file", "eti=LBL\ntot=TOT\n", false, kRefused,
       {"", "", "", "TOT"}},
      {"no label block", "tab=HEAD\nend\n", false, kRefused, {"", "HEAD", "", ""}},
      {"a long line is read in pieces of 80",
       "eti=LBL\n" + std::string(80, 'x') + "end\n", true, "", {"LBL", "", "", ""}},
      {"a piece of 80 ends exactly before a key", "eti=" + std::string(76, 'A') + "tot=T\nend\n",
       true, "", {std::string(76, 'A'), "", "", "T"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    trlvhost::transcript().clear();
    folder.write("tms_tab1.ua", c.text);
    // A new calculator for each row, so that no block read from the previous file can satisfy the
    // comparison.
    CCALCVANI calculator;
    calculator.modelName = "TMS_TAB1";
    EXPECT_EQ(calculator.readModelFile(), c.read);
    EXPECT_EQ(transcriptText(), c.message);
    EXPECT_EQ(calculator.blocks.label, c.expected.label);
    EXPECT_EQ(calculator.blocks.header, c.expected.header);
    EXPECT_EQ(calculator.blocks.row, c.expected.row);
    EXPECT_EQ(calculator.blocks.total, c.expected.total);
  }
}

TEST_F(RoomModelFileTest, MissingFileIsReported) {
  CCALCVANI calculator;
  calculator.modelName = "NOSUCH";
  EXPECT_FALSE(calculator.readModelFile());
  EXPECT_EQ(transcriptText(), "NOSUCH.UA: File not found");
}

TEST(OldRoomModelNames, EveryRowAndAnUnknownName) {
  // Old names match in any letter case, but the new name has one fixed spelling. The match is on
  // the whole name: "att_tab" begins several rows yet comes back unchanged, as do other unknown
  // names and the empty one.
  const std::pair<const char*, const char*> rows[] = {
      {"att_eti1", "att_ec1"},     {"ATT_ETI2", "Att_el2"},    {"ATT_ETI3", "Att_ei3"},
      {"att_eti4", "Att_ei4"},     {"ATT_ORTO", "Att_tp4"},    {"Att_ret", "Att_e4"},
      {"ATT_RET1", "Att_e41"},     {"ATT_TAB1", "Att_tab1"},   {"att_tab1c", "Att_tpc1"},
      {"Att_Tab1i", "Att_ti1"},    {"ATT_TAB1IC", "Att_tic1"}, {"Att_tab2", "Att_tpc2"},
      {"ATT_TAB2I", "Att_tic2"},   {"att_tab3", "Att_tp3"},    {"ATT_TAB3C", "Att_tpc3"},
      {"att_tab3i", "Att_ti3"},    {"att_tab3ic", "Att_tic3"}, {"ATT_TAB5", "Att_tres"},
      {"att_tabch", "Att_tabch"},  {"TMS_ETI1", "TMS_ETI1"},   {"att_tab", "att_tab"},
      {"", ""},
  };
  for (const auto& [old, current] : rows) {
    SCOPED_TRACE(old);
    EXPECT_EQ(mapOldRoomModelName(old), current);
  }
}

}  // namespace
}  // namespace trlv::test
