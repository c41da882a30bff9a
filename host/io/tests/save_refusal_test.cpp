// A save that the file system refuses, as a user of the shell meets it: the reason names the
// file once, and the step fails.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "rx/exit_status.h"
#include "testing/host_fixture.h"

namespace {

namespace fs = std::filesystem;
using trlvhost::test::runShell;

int count(const std::string& text, const std::string& part) {
  int n = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

TEST(SaveRefusal, ALinkLoopIsNamedOnceWithItsReason) {
  trlvhost::test::TempFolder folder;
  const std::string first = folder.file("first.dxf");
  fs::create_symlink("second.dxf", first);
  fs::create_symlink("first.dxf", folder.file("second.dxf"));
  const auto run = runShell({{"--module", "none", "--script", "-"}, "SAVEAS\n" + first + "\n", {}});
  EXPECT_EQ(run.exitStatus, trlvhost::kExitFailure);
  EXPECT_EQ(count(run.out, "cannot write \"" + first + "\": Too many levels of symbolic links\n"), 1) << run.out;
  EXPECT_EQ(count(run.out, "cannot write"), 1) << run.out;
  EXPECT_NE(run.out.find("The drawing cannot be saved as \"" + first + "\"."), std::string::npos) << run.out;
}

}  // namespace
