// DEFMXT as a user drives it through the shell, with a configuration folder of its own: the
// type files it leaves there are read back as text.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "rx/exit_status.h"
#include "testing/host_fixture.h"

namespace {

// The test plays a scripted dialog session to the shell, with a temporary folder as its support
// path, and then compares the files of that folder with exact text. The partition text serves
// twice: it is the type file the session starts from, and the content the .mxk backup must still
// hold once the .mxt file has grown.
constexpr const char* kPartition = "Partition\npartition\n1\n0\n2DWALLS\nSTRATIFICAZIONE100\nBoard\nANSI31\n"
                                   "1.000000\n$\n2DBOARD\nENDSTRATIFICAZIONE100\n";

TEST(DefmxtScript, ANewTypeAndACopiedBuildUpAreWrittenWithBackups) {
  trlvhost::test::TempFolder folder;
  folder.write("trlvDconfig.cfg", "");
  folder.write("partition.mxt", kPartition);
  auto run = trlvhost::test::runShellScript(
      "TRLVDEFMXT\n"
      "> select 1021 \"100\"\n> click 1006\n"
      "> select 1021 0\n> click 1002\n> 153 set 1001 ../escape\n> 153 ok\n> msgbox ok\n"
      "> 153 set 1001 brick\n> 153 set 1005 Brick\n> 153 ok\n"
      "> ok\n",
      {"--support", folder.path()});
  EXPECT_EQ(run.exitStatus, trlvhost::kExitOk) << run.err << run.out;
  EXPECT_NE(run.out.find("The file name ../escape is not valid"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("[dialog 129 ended: OK]"), std::string::npos) << run.out;
  EXPECT_EQ(trlvhost::test::readFile(folder.file("partition.mxk")), kPartition);
  // The copy is appended behind the unchanged original as build-up 101, with the layer lines of
  // build-up 100.
  EXPECT_EQ(trlvhost::test::readFile(folder.file("partition.mxt")),
            std::string(kPartition) + "STRATIFICAZIONE101\nBoard\nANSI31\n1.000000\n$\n2DBOARD\nENDSTRATIFICAZIONE101\n");
  EXPECT_EQ(trlvhost::test::readFile(folder.file("brick.mxt")),
            "Brick\nbrick\n2\n0\n2DWALLS\nSTRATIFICAZIONE100\nWall\n0\n1.000000\n\n\nENDSTRATIFICAZIONE100\n");
  // From the support folder, ../escape leads to its parent, so a file written in spite of the
  // refusal would turn up there.
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(folder.path()).parent_path() / "escape.mxt"));
}

}  // namespace
