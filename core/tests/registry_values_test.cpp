// The per-user registry values: defaults, the text form written, and unreadable values.
#include <gtest/gtest.h>

#include <string>

#include "core/registry_values.h"
#include "platform/config_folder.h"
#include "platformapi.h"
#include "testing/host_fixture.h"

namespace trlv {
namespace {

// Writes registry values into a temporary configuration folder and reads them back, as the typed
// value or, through stored(), as the text that is held. The read and write calls take one pointer
// each for an integer, a real and a text, and the tests pass null for the kinds they do not want.
// Variables start at a value other than the expected one, so that a read that sets nothing is
// noticed.
std::string repeated(const std::string& text, int times) {
  std::string result;
  for (int i = 0; i < times; ++i) result += text;
  return result;
}

class RegistryValues : public ::testing::Test {
 protected:
  void SetUp() override { trlvhost::setConfigFolder(m_folder.path()); }
  // Runs before m_folder is destroyed, so the setting does not outlive the folder it names.
  void TearDown() override { trlvhost::setConfigFolder(""); }

  // The text the registry holds for the value.
  std::string stored(const char* name) {
    // The marker tells a read that left the text alone from one that gave an empty text.
    std::string text = "(none)";
    readRegistryVariable(name, nullptr, nullptr, &text);
    return text;
  }

 private:
  trlvhost::test::TempFolder m_folder;
};

TEST_F(RegistryValues, MissingKeyGivesTheDefaults) {
  int colour = 0;
  double brightness = -1.0;
  readRegistryVariable("povColSfondo", &colour, nullptr, nullptr);
  readRegistryVariable("povbrightness", nullptr, &brightness, nullptr);
  EXPECT_EQ(colour, 15540736);
  EXPECT_EQ(brightness, 0.0);
  // A name without a default leaves the caller's variable as it was, here 7.
  int untouched = 7;
  readRegistryVariable("notAKnownValue", &untouched, nullptr, nullptr);
  EXPECT_EQ(untouched, 7);
}

TEST_F(RegistryValues, WrittenValuesAreTextsAndReadBack) {
  double ambient = 0.5;
  writeRegistryVariable("povIntAmbiente", nullptr, &ambient, nullptr);
  EXPECT_EQ(stored("povIntAmbiente"), "0.500000");
  double read = 0;
  readRegistryVariable("povIntAmbiente", nullptr, &read, nullptr);
  EXPECT_EQ(read, 0.5);
  // With all three pointers given, 255 is stored, neither 0.5 nor the text.
  int red = 255;
  writeRegistryVariable("povColAmbiente", &red, &ambient, "ignored");  // the integer wins
  EXPECT_EQ(stored("povColAmbiente"), "255");
}

TEST_F(RegistryValues, UnreadableValuesKeepTheDefault) {
  writeRegistryVariable("qualitaRadiosity", nullptr, nullptr, "high");
  // "high" has no number in it; the read gives the default 2, not the 0 a failed conversion would
  // give.
  int quality = 0;
  readRegistryVariable("qualitaRadiosity", &quality, nullptr, nullptr);
  EXPECT_EQ(quality, 2);
  // 200 characters are over the limit and read as the empty default, while 129 come back whole.
  writeRegistryVariable("povDirSupporto", nullptr, nullptr, std::string(200, 'x').c_str());
  std::string folder = "(none)";
  readRegistryVariable("povDirSupporto", nullptr, nullptr, &folder);
  EXPECT_EQ(folder, "");
  writeRegistryVariable("povDirSupporto", nullptr, nullptr, std::string(129, 'y').c_str());
  readRegistryVariable("povDirSupporto", nullptr, nullptr, &folder);
  EXPECT_EQ(folder, std::string(129, 'y'));
}

TEST_F(RegistryValues, TheLimitCountsCharactersNotBytes) {
  struct Case {
    const char* what;
    std::string value;
    bool kept;
  };
  // In bytes the first value is 120 + 9 x 2 = 138 and is kept, though the last, with only 130
  // bytes, is not.
  const Case cases[] = {
      {"129 characters, nine of two bytes", std::string(120, 'a') + repeated("\xC3\xA8", 9), true},
      {"130 characters, ten of two bytes", std::string(120, 'a') + repeated("\xC3\xA8", 10), false},
      {"130 characters of one byte", std::string(130, 'a'), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    writeRegistryVariable("povDirSupporto", nullptr, nullptr, c.value.c_str());
    std::string folder = "(none)";
    readRegistryVariable("povDirSupporto", nullptr, nullptr, &folder);
    EXPECT_EQ(folder, c.kept ? c.value : std::string());
  }
}

}  // namespace
}  // namespace trlv
