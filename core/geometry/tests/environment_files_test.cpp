// The program folders, the configuration values, hatch pattern lookup and line reading.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

#include "core/geometry/config_keys.h"
#include "core/geometry/hatch_patterns.h"
#include "core/geometry/program_folders.h"
#include "platform/config_folder.h"
#include "testing/host_fixture.h"

namespace trlv {
namespace {

using trlvhost::test::TempFolder;

// The shipped trlvDconfig.cfg gives the user support folder as the configuration folder: the
// user's files go there, never into the shipped folder.
TEST(ProgramFolders, AreTheFoldersOfTheShippedMarkers) {
  TempFolder user;
  // Has to come before configDir is called, since the expected result is the support folder below
  // this one.
  trlvhost::setConfigFolder(user.path());
  std::string data;
  std::string config;
  ASSERT_TRUE(programDataDir(data));
  ASSERT_TRUE(configDir(config));
  trlvhost::setConfigFolder("");
  // Both folders come back with a closing slash, so a file name can be appended directly, as the
  // next check does.
  EXPECT_EQ(data, std::string(TRLV_SUPPORT_DIR) + "/");
  EXPECT_TRUE(std::filesystem::exists(data + "VXD.LST"));
  EXPECT_EQ(config, user.path() + "/support/");
}

TEST(ConfigKeys, IntegerLines) {
  struct Case {
    const char* what;
    std::vector<std::string> lines;
    int value;
  };
  // The key must be followed directly by the equal sign, so a blank or a further character before
  // it is no match. A matching line without an integer is passed over: of "=x", "=4" and "=5" the
  // result is 4. When nothing is usable the result is -1, which a caller cannot tell from a stored
  // -1.
  const Case cases[] = {
      {"letters after the equal sign", {"NUM_INF_VANI=abc"}, -1},
      {"an integer", {"NUM_INF_VANI=3"}, 3},
      {"blank before the equal sign", {"NUM_INF_VANI =3"}, -1},
      {"longer name", {"NUM_INF_VANI2=5"}, -1},
      {"letter case counts", {"num_inf_vani=5"}, -1},
      {"first matching line wins", {"NUM_INF_VANI=x", "NUM_INF_VANI=4", "NUM_INF_VANI=5"}, 4},
      {"blanks after the equal sign", {"NUM_INF_VANI= 7"}, 7},
      {"negative", {"NUM_INF_VANI=-2"}, -2},
      {"no lines", {}, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(configIntIn(c.lines, "NUM_INF_VANI"), c.value);
  }
}

TEST(ConfigKeys, TextKeepsInnerSpacesToTheEndOfLine) {
  std::string value = "old";
  // The line with nothing after the equal sign is skipped and the next one supplies the value,
  // with its two trailing blanks kept.
  EXPECT_TRUE(configStringIn({"PATHCATALOG=", "PATHCATALOG=/home/my blocks/CAT  "}, "PATHCATALOG",
                             value));
  EXPECT_EQ(value, "/home/my blocks/CAT  ");
  value = "old";
  // Without a match the caller's value stays as it was, so a default can be set before the call.
  EXPECT_FALSE(configStringIn({"PATHCATALOG ="}, "PATHCATALOG", value));
  EXPECT_EQ(value, "old");
}

TEST(ConfigKeys, ShippedFileSetsNoKey) {
  std::string value;
  // The readers that take no lines report an absent key in the same way: -1 for an integer, false
  // for a text.
  EXPECT_EQ(readConfigInt("NUM_INF_VANI"), -1);
  EXPECT_EQ(readConfigInt("STR_INF_VANI"), -1);
  EXPECT_FALSE(readConfigString("PATHCATALOG", value));
}

TEST(ReadTextLine, DropsTheLineEndAndSplitsLongLines) {
  TempFolder folder;
  std::string path = folder.write("lines.txt", "one\r\ntwo\n\nabcdef\nabcd\r\nxy");
  // Binary mode keeps the "\r" characters in the data on every platform, so that dropping them is
  // left to readTextLine.
  std::FILE* file = std::fopen(path.c_str(), "rb");
  ASSERT_NE(file, nullptr);
  std::string line;
  std::vector<std::string> read;
  while (readTextLine(file, line, 4)) read.push_back(line);
  std::fclose(file);
  // With a limit of 4, "abcdef" comes back as "abcd" and "ef", while "abcd" fits exactly and adds
  // no empty piece. An empty line is a valid result, so only the return value marks the end of the
  // file.
  EXPECT_EQ(read, (std::vector<std::string>{"one", "two", "", "abcd", "ef", "abcd", "xy"}));
}

class HatchPatternTest : public ::testing::Test {
 protected:
  TempFolder folder;
};

TEST_F(HatchPatternTest, OwnFileIsFound) {
  std::string own = folder.write("BRICKS.pat", "*BRICKS,bricks\n0,0,0,0,10\n");
  std::string path;
  // The name is given with its folder but without ".pat"; the lookup adds the extension.
  EXPECT_TRUE(findHatchPattern(folder.path() + "/BRICKS", path, true));
  EXPECT_EQ(path, std::filesystem::path(own).lexically_normal().string());
}

TEST_F(HatchPatternTest, MissingEverywhereIsFalse) {
  std::string path = "untouched";
  // The path is checked only if there is no standard pattern file, since a failed search may
  // change it when there is one.
  bool standard = std::filesystem::exists(std::string(TRLV_SUPPORT_DIR) + "/acadiso.pat");
  bool found = findHatchPattern(folder.path() + "/NOSUCHPATTERN", path, true);
  EXPECT_FALSE(found);
  if (!standard) {
    EXPECT_EQ(path, "untouched");
  }
}

TEST_F(HatchPatternTest, StandardFileDefinitionIsAPrefixTest) {
  std::string path = folder.write("acadiso.pat", "; patterns\n*ANSI31, ANSI Iron\n45, 0,0, 0,3.175\n");
  struct Case {
    const char* name;
    bool defined;
  };
  // Letter case is ignored and the start of a defined name is enough, so "ANSI3" matches
  // "*ANSI31". "45" begins a line too, but not one that opens with an asterisk.
  const Case cases[] = {{"ANSI31", true}, {"ANSI3", true}, {"ansi31", true},
                        {"ANSI32", false}, {"45", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(patternFileDefines(path, c.name), c.defined);
  }
}

}  // namespace
}  // namespace trlv
