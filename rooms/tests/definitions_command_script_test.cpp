// TRLVDEFROOMD through the shell, on a copy of the shipped UA_DEF.DLC in a support folder of
// the test's own: the list with its first selection, copy, a used name, a used variable,
// the preview, modify and remove, then OK writing the file and Cancel writing nothing.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "rooms/label_definitions.h"
#include "rooms_fixture.h"
#include "rx/exit_status.h"

namespace trlv::test {
namespace {

// Each test plays a dialog script in the shell against a support folder of its own, then judges
// the result by the printed output, by the bytes of the definitions file or by loading that file
// again. SetUp writes the shipped text into the folder before each test, so a test that needs
// other content has to write it before it calls run. The comparisons with shipped and the reloads
// go through path, the place of that copy.
class DefinitionsCommandTest : public RoomsSupportTest {
 protected:
  void SetUp() override {
    RoomsSupportTest::SetUp();
    shipped = trlvhost::test::readFile(std::string(TRLV_SUPPORT_DIR) + "/UA_DEF.DLC");
    path = folder.write("UA_DEF.DLC", shipped);
  }
  // A wrong exit status does not stop the test: it is recorded with both output streams, and the
  // checks on the returned text still run.
  std::string run(const std::string& script, int status = trlvhost::kExitOk) {
    auto result = trlvhost::test::runShellScript(script, {"--support", folder.path()});
    EXPECT_EQ(result.exitStatus, status) << result.err << result.out;
    return result.out;
  }
  static void expectShown(const std::string& out, const std::string& text) {
    EXPECT_NE(out.find(text), std::string::npos) << text << "\n" << out;
  }

  std::string shipped;
  std::string path;
};

TEST_F(DefinitionsCommandTest, EditsAndWritesTheDefinitions) {
  std::string out = run(
      "TRLVDEFROOMD\n"
      "> click 1065\n> ok\n"
      "> select 1001 TMS_ETI1\n> click 1065\n> ok\n> msgbox ok\n> cancel\n"
      "> select 1001 TMS_TAB1\n> click 1053\n"
      "> click 5\n> select 1059 $75\n> ok\n> msgbox ok\n"
      "> click 5\n> select 1059 $80\n> set 1056 Floor\n> ok\n"
      "> click 1054\n> ok\n"
      "> set 102 TMS_TAB2\n> ok\n"
      "> select 1001 TMS_ETI1 Copy\n> click 1052\n"
      "> ok\n");
  expectShown(out, "[dialog 143 \"Room labels\"]");
  expectShown(out, "* 0 \"TMS_ETI1\"");
  expectShown(out, "102 edit \"TMS_ETI1 Copy\"");
  expectShown(out, "Unit ID already exists!]");
  expectShown(out, "Variable already used]");
  expectShown(out, "[dialog 139 \"Room label with room table\"]");
  CArrayUnitaAmb definitions;
  ASSERT_TRUE(definitions.load(path.c_str()));
  // Back to two: the copy was removed again, and the renamed model took the place of TMS_TAB1
  // instead of joining it.
  ASSERT_EQ(definitions.size(), 2u);
  EXPECT_EQ(definitions[0].name, "TMS_ETI1");
  EXPECT_EQ(definitions[1].name, "TMS_TAB2");
  // $75 stands here once, so the refused second use left nothing behind, and the added $80 comes
  // after the fields that were there.
  EXPECT_EQ(describe(definitions[1]),
            "TMS_TAB2|Room label with room table|$70=70 E Height|$71=71 E Non-living space "
            "area|$75=75 L Use [Bathroom,Bedroom,Corridor,Kitchen,Living room,Storeroom,Study,"
            "Utility room]|$78=78 E Number|$79=79 E Table name|$80=80 E Floor");
}

TEST_F(DefinitionsCommandTest, CopyKeepsTheSelectionSoASecondCopyProposesTheUsedName) {
  std::string out = run(
      "TRLVDEFROOMD\n"
      "> click 1065\n> ok\n"
      "> click 1065\n> ok\n> msgbox ok\n> cancel\n"
      "> ok\n");
  expectShown(out, "Unit ID already exists!]");
  // Had the selection moved to the new copy, the second proposal would have been this doubled
  // name.
  EXPECT_EQ(out.find("TMS_ETI1 Copy Copy"), std::string::npos) << out;
  CArrayUnitaAmb definitions;
  ASSERT_TRUE(definitions.load(path.c_str()));
  EXPECT_GE(definitions.findByName("TMS_ETI1 Copy"), 0);
}

TEST_F(DefinitionsCommandTest, OkWithoutChangeLeavesTheFileAsItWas) {
  // What the reader cannot model: a prompt longer than its line and a definition without
  // "[END]" at the end of the file.
  const std::string text = shipped + "[LONG]\nC\n$70\nT_EDIT\n" + std::string(300, 'p') +
                           "\n[END]\n[UNENDED]\nC\n$70\nT_EDIT\nH\n";
  folder.write("UA_DEF.DLC", text);
  // The file is dated a day back because a rewrite with the same bytes would pass the text
  // comparison; only a changed time gives it away.
  const auto old = std::filesystem::file_time_type::clock::now() - std::chrono::hours(24);
  std::filesystem::last_write_time(path, old);
  run("TRLVDEFROOMD\n> ok\n");
  EXPECT_EQ(trlvhost::test::readFile(path), text);
  EXPECT_EQ(std::filesystem::last_write_time(path), old) << "the file was written";
}

TEST_F(DefinitionsCommandTest, CancelWritesNothing) {
  // A change is made before the cancel, so there is something that could have been written.
  run("TRLVDEFROOMD\n> click 1052\n> cancel\n");
  EXPECT_EQ(trlvhost::test::readFile(path), shipped);
}

TEST_F(DefinitionsCommandTest, AFileWithoutDefinitionsIsRefused) {
  // The reader drops a definition without fields, which leaves the list empty and brings the
  // message box instead of the dialog.
  folder.write("UA_DEF.DLC", "[EMPTY]\nNo fields\n[END]\n");
  std::string out = run("TRLVDEFROOMD\n> msgbox ok\n");
  expectShown(out, "There are not valid labels definitions]");
}

}  // namespace
}  // namespace trlv::test
