// TRLVEXTRACTR on a drawing of room labels: one record per label by the template, the
// template's line feed kept, the fields that stop the extraction, and the messages.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/commands/command_handlers.h"
#include "core/geometry/tests/module_drawing_fixture.h"
#include "platform/support_path.h"
#include "rooms/labels/room_label_data.h"

namespace trlv {
namespace {

// Each test writes its own template into the support folder, adds labels to the drawing and lets
// run() drive the command. What is checked is the written file and the host's transcript.
class ExtractionCommandTest : public test::ModuleDrawingTest {
 protected:
  void SetUp() override {
    ModuleDrawingTest::SetUp();
    // The command finds tralvo.DEX by a search of the support folders, so the temporary folder
    // must be among them before a run. TearDown takes it out again, which keeps one test's
    // template from being found by the next.
    trlvhost::addSupportFolder(support.path());
    setSetupReal(13, 0.1);  // SRAPPORTO_UM: drawing units of 10 cm
    // The block needs no content, but it must be defined before addLabel makes an INSERT that
    // names it.
    ResbufPtr block(acutBuildList(RTDXF0, "BLOCK", 2, "LABEL", 70, 0, 10, origin, 0));
    ResbufPtr end(acutBuildList(RTDXF0, "ENDBLK", 0));
    ASSERT_EQ(acdbEntMake(block.get()), RTNORM);
    ASSERT_EQ(acdbEntMake(end.get()), RTNORM);
  }
  void TearDown() override {
    trlvhost::clearAddedSupportFolders();
    ModuleDrawingTest::TearDown();
  }
  // A label of the table with values 60 to the last one: 60 the area, 68 the volume.
  void addLabel(const std::string& table, double area, double volume, int last = 84) {
    std::vector<LabelValue> values;
    for (int n = 60; n <= last; ++n) {
      LabelValue v;
      v.number = n;
      // Only 79 is a text, so "$79.0 " gives the table's name whatever its decimals, while the
      // other variables print as reals.
      v.isText = n == 79;
      v.text = table;
      v.real = n == 60 ? area : n == 68 ? volume : 0.0;
      values.push_back(v);
    }
    ResbufPtr insert(acutBuildList(RTDXF0, "INSERT", 2, "LABEL", 10, origin, 0));
    // The extended data must hang behind the -3 group at the end of the INSERT's list, hence the
    // walk to the last node first.
    resbuf* tail = insert.get();
    while (tail->rbnext != nullptr) tail = tail->rbnext;
    tail->rbnext = acutBuildList(-3, 0);
    ResbufPtr data = last == 84 ? buildRoomLabelXdata("TMS_TAB1", values, 0.0, true, {}, {}, nullptr)
                                : olderLabel(values);
    // release() hands the nodes to the insert's list; keeping them in data as well would give them
    // two owners.
    tail->rbnext->rbnext = data.release();
    ads_name made;
    ASSERT_TRUE(makeEntity(insert, made));
  }
  // Written by an older release: the values it had, then the two points at once.
  ResbufPtr olderLabel(const std::vector<LabelValue>& values) {
    ResbufPtr data(acutBuildList(1001, xdata::kRoomLabel, 1000, "TMS_TAB1", 0));
    // The list starts with two nodes, application name and model name, so the values are appended
    // from the second one on.
    resbuf* last = data->rbnext;
    for (const LabelValue& v : values) {
      last = last->rbnext = v.isText ? acutBuildList(1000, v.text.c_str(), 0)
                                     : acutBuildList(1040, v.real, 0);
    }
    last->rbnext = acutBuildList(1011, origin, 1011, origin, 0);
    return data;
  }
  // The file name is queued before the command starts, as the answer to its file dialog. The
  // transcript returned covers the whole test so far, not just this run.
  std::string run(const std::string& file) {
    input << file;
    cmd_EXTRACTR();
    return transcriptText();
  }

  const double origin[3] = {0, 0, 0};
  trlvhost::test::TempFolder support;
  trlvhost::test::TempFolder out;
};

TEST_F(ExtractionCommandTest, OneRecordPerLabelByTheTemplate) {
  struct Case {
    const char* name;
    const char* pattern;
    const char* written;
    const char* message;
  } cases[] = {
      {"worked example", "$79.0 ;$60.02;$68.03", "\nA;25.00;75.000\nB;1.00;0.001",
       "\nNumber of extracted records:2"},
      {"with its line feed", "$79.0 ;$60.02;$68.03\n", "\nA;25.00;75.000\n\nB;1.00;0.001\n",
       "\nNumber of extracted records:2"},
      {"variable 9", "$09.00;$60.02", "", "\ntralvo.DEX: Error"},
      {"variable 85", "$85.00", "\nTMS_TAB1\nTMS_TAB1", "\nNumber of extracted records:2"},
      {"a dollar at the end", "$79.0 ;$60.1", "\nA;25.0\nB;1.0", "\nNumber of extracted records:2"},
  };
  // With the ratio 0.1 the area 2500 becomes 2500 x 0.01 = 25 and the volume 75000 x 0.001 = 75;
  // for B, 100 gives 1 and 1 gives 0.001.
  addLabel("A", 2500.0, 75000.0);
  addLabel("B", 100.0, 1.0);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The labels stay for all cases; template and output file are overwritten by each one, so a
    // case stopped at its first field leaves an empty file.
    support.write("tralvo.DEX", c.pattern);
    const std::string file = out.file("rooms.csv");
    const std::string transcript = run(file);
    EXPECT_EQ(trlvhost::test::readFile(file), c.written);
    EXPECT_NE(transcript.find(c.message), std::string::npos) << transcript;
  }
}

TEST_F(ExtractionCommandTest, AnOlderLabelStopsAtAFieldItDoesNotHold) {
  support.write("tralvo.DEX", "$79.0 ;$80.00");
  addLabel("A", 2500.0, 75000.0);
  // This label ends at 79, so the template's field 80 has no value in it.
  addLabel("B", 100.0, 1.0, 79);
  const std::string file = out.file("rooms.csv");
  const std::string transcript = run(file);
  // A's record was written before B failed and stays in the file. B adds nothing, not even its
  // name, because a record is printed only once all its fields are filled.
  EXPECT_EQ(trlvhost::test::readFile(file), "\nA;0");
  EXPECT_NE(transcript.find("\ntralvo.DEX: Error"), std::string::npos) << transcript;
}

TEST_F(ExtractionCommandTest, NoLabelsAnEmptyTemplateAndAFileThatCannotBeMade) {
  support.write("tralvo.DEX", "$60.00");
  const std::string file = out.file("none.csv");
  std::string transcript = run(file);
  EXPECT_EQ(trlvhost::test::readFile(file), "");
  EXPECT_NE(transcript.find("\nNumber of extracted records:0"), std::string::npos) << transcript;

  const std::string nowhere = out.path() + "/no/such/folder/x.csv";
  transcript = run(nowhere);
  EXPECT_NE(transcript.find("\nI cannot create the file " + nowhere), std::string::npos)
      << transcript;

  // An empty file gives no first line, so the command ends before it asks for an output file; that
  // is why no answer is queued here.
  support.write("tralvo.DEX", "");
  cmd_EXTRACTR();
  EXPECT_NE(transcriptText().find("\ntralvo.DEX: Error"), std::string::npos);
  // The search starts where the previous transcript ended, since the earlier runs did show the
  // dialog.
  EXPECT_EQ(transcriptText().find("Filename to extract", transcript.size()), std::string::npos);
}

}  // namespace
}  // namespace trlv
