// OPENSET applied to picked objects through the shell: each is rebuilt with the five detail
// values the dialog shows, the others are left alone, and the drawing's preference word
// stays as it was.
#include <gtest/gtest.h>

#include <string>

#include "object_script_fixture.h"

namespace {

using trlvtest::count;
using trlvtest::runObjects;
using trlvtest::ScriptRun;

// A free object whose line rises by its sill elevation value.
const char* const kDetailLine =
    "VAR\n$3 = 10\nEND_VAR\nDRAW\n2DCONTOUR\nLINE\n2DCONTOUR\n(0 0 0) (10 $10002 0)\nEND\n";

const char* const kPreferenceQuery = "(trlvgetvar \"CALC_INT_SEZ\")\n";

// The preference word as the last query printed it.
std::string lastPreference(const std::string& transcript) {
  const std::size_t at = transcript.rfind(kPreferenceQuery);
  if (at == std::string::npos) return "";
  const std::size_t from = at + std::string(kPreferenceQuery).size();
  return transcript.substr(from, transcript.find('\n', from) - from);
}

// With the sill elevation ticked, button 3 rebuilds the picked object only and keeps the
// word; button 4 also stores the word (0x4: the sill elevation).
TEST(OpeningDetailsScript, ApplyingRebuildsOnlyThePickedObjects) {
  struct Case {
    const char* button;
    const char* wordAfter;
  };
  for (const Case& c : {Case{"3", "0"}, Case{"4", "4"}}) {
    SCOPED_TRACE(c.button);
    ScriptRun run = runObjects(
        {{"DET", kDetailLine}},
        std::string("TRLVOBJECT\nDET\n0,0\n\nTRLVOBJECT\nDET\n100,0\n\n") + kPreferenceQuery +
            "TRLVOPENSET\n> check 1141\n> click " + c.button + "\n5,0\n\n" + kPreferenceQuery,
        true);
    const std::size_t second = run.drawing.find("INSERT 2DCONTOUR (100,0,0)");
    ASSERT_NE(second, std::string::npos) << run.drawing;
    const std::string picked = run.drawing.substr(0, second);
    const std::string other = run.drawing.substr(second);
    EXPECT_EQ(count(picked, "LINE 2DCONTOUR (0,0,0) (10,1,0)"), 1) << run.drawing;
    EXPECT_EQ(count(picked, "type values 10005 0 10004 0 10003 0 10002 1 10001 0 "), 1) << run.drawing;
    EXPECT_EQ(count(other, "LINE 2DCONTOUR (0,0,0) (10,0,0)"), 1) << run.drawing;
    EXPECT_EQ(count(other, "10002 0 "), 1) << run.drawing;
    EXPECT_EQ(lastPreference(run.transcript), c.wordAfter) << run.transcript;
  }
}

}  // namespace
