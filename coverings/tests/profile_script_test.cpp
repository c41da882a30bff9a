// The cornices and railings as a user makes them through the shell: the profile drawn as a
// closed polyline and picked, the drawing saved and read back by ezdxf.
#include <gtest/gtest.h>

#include <string>

#include "rx/exit_status.h"
#include "testing/dxf_audit.h"
#include "testing/host_fixture.h"

namespace {

constexpr const char* kData = "coverings/tests/data/";

struct ScriptRun {
  std::string transcript;
  std::string inserts;  // what the reader printed
};

// Runs the script on the drawing (a new one when empty) and reads the saved drawing.
ScriptRun runProfileScript(const std::string& script, const std::string& drawing = "") {
  trlvhost::test::TempFolder folder;
  const std::string saved = folder.file("profiles.dxf");
  std::vector<std::string> args = {"--save", saved};
  if (!drawing.empty()) args.push_back(drawing);
  const auto run = trlvhost::test::runShellScript(script, args);
  EXPECT_EQ(run.exitStatus, trlvhost::kExitOk) << run.err << run.out;
  return {run.out,
          trlvhost::test::runEzdxfScript(std::string(kData) + "profile_blocks.py", {saved}).output};
}

TEST(ProfileScript, ACorniceAroundAClosedSquareIsOneBlockOfSixteenFaces) {
  const ScriptRun run = runProfileScript(
      "PLINE\n500,0\n510,0\n510,5\n500,5\nClose\n"
      "TRLVGPROF\n> click 1094\n0,0\n100,0\n100,100\n0,100\n0,0\n\n505,0\n500,0\n");
  EXPECT_EQ(run.inserts, "3DEAVES (100,0,0) flags:1 3DEAVES:16 hidden:0 z:0..5\n")
      << run.transcript;
}

TEST(ProfileScript, ARailingOfAClosedPathHasItsPostsOnEverySegment) {
  trlvhost::test::TempFolder folder;
  const std::string drawing = folder.file("posts.dxf");
  ASSERT_EQ(
      trlvhost::test::runEzdxfScript(std::string(kData) + "railing_drawing.py", {drawing}).output,
      "");
  const ScriptRun run = runProfileScript(
      "TRLVGENRFR\n> set 1113 POST\n> ok\n0,0\n100,0\n100,100\n0,0\n\n501,0\n\n500,0\n", drawing);
  EXPECT_EQ(run.inserts, "0 (100,0,0) flags:1 3DRAILINGS_PR:12 hidden:0 z:0..1 POSTx20\n")
      << run.transcript;
}

}  // namespace
