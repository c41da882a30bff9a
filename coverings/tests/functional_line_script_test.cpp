// FUNLINE as a user drives it through the shell: chains of functional lines that start and
// end on the floor's lines, the saved LINEs read back by ezdxf (data/line_entities.py).
#include <string>
#include <vector>

#include "coverings/tests/covering_script.h"

namespace trlv::test {
namespace {

// Two functional lines crossing at the origin, and one along y = 100.
constexpr const char* kCrossing = "TRLVFUNLINE\n0,-50\n0,50\n\nTRLVFUNLINE\n-50,0\n50,0\n\n";
constexpr const char* kTop = "TRLVFUNLINE\n-100,100\n100,100\n\n";
constexpr const char* kCrossingLines = "TRLV2DFUNL$0 (0,-50,0) (0,50,0)\nTRLV2DFUNL$0 (-50,0,0) (50,0,0)\n";
constexpr const char* kTopLine = "TRLV2DFUNL$0 (-100,100,0) (100,100,0)\n";

std::string linesOf(const std::string& script) {
  const CoveringScriptRun run = runOnCoverings(script, {}, "coverings/tests/data/line_entities.py");
  std::string lines;
  for (const std::string& line : run.lines) lines += line + "\n";
  return lines;
}

TEST(FunctionalLineScript, ChainsEndOnTheFloorLinesTheyReach) {
  struct Case {
    const char* name;
    std::string script;
    std::string lines;
  };
  const Case cases[] = {
      {"a start near two crossing lines is not snapped", std::string(kCrossing) + "TRLVFUNLINE\n1,1\n100,100\n\n",
       std::string(kCrossingLines) + "TRLV2DFUNL$0 (1,1,0) (100,100,0)\n"},
      {"a start near one line is put on it", std::string(kTop) + "TRLVFUNLINE\n10,103\n10,0\n\n",
       std::string(kTopLine) + "TRLV2DFUNL$0 (10,100,0) (10,0,0)\n"},
      // Within 0.3 x 30 at 45 degrees: 6.36 from the line.
      {"an end near one line ends the chain on its foot", std::string(kTop) + "TRLVFUNLINE\n0,0\n10,104\n",
       std::string(kTopLine) + "TRLV2DFUNL$0 (0,0,0) (10,100,0)\n"},
      {"an end 7 from the line goes on", std::string(kTop) + "TRLVFUNLINE\n0,0\n10,107\n\n",
       std::string(kTopLine) + "TRLV2DFUNL$0 (0,0,0) (10,107,0)\n"},
      {"a start at a distance along a selected line", std::string(kTop) + "TRLVFUNLINE\nS\n90,100\n30\n70,0\n\n",
       std::string(kTopLine) + "TRLV2DFUNL$0 (70,100,0) (70,0,0)\n"},
      {"a chain ended on a selected line", std::string(kTop) + "TRLVFUNLINE\n0,0\nS\n-90,100\n10\n",
       std::string(kTopLine) + "TRLV2DFUNL$0 (0,0,0) (-90,100,0)\n"},
      {"Enter keeps every segment", "TRLVFUNLINE\n0,0\n100,0\n100,100\n\n",
       "TRLV2DFUNL$0 (0,0,0) (100,0,0)\nTRLV2DFUNL$0 (100,0,0) (100,100,0)\n"},
      {"Undo at the third end point erases the second segment", "TRLVFUNLINE\n0,0\n100,0\n100,100\nU\n\n",
       "TRLV2DFUNL$0 (0,0,0) (100,0,0)\n"},
      {"Esc at the third end point erases the chain", "TRLVFUNLINE\n0,0\n100,0\n100,100\n*cancel*\n", ""},
      {"Undo at the first end point draws nothing", "TRLVFUNLINE\n0,0\nU\n", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(linesOf(c.script), c.lines);
  }
}

TEST(FunctionalLineScript, OnlyAFloorLineCanBeSelected) {
  // A plain LINE on layer 0 is refused; the functional line picked after it is taken.
  const CoveringScriptRun run = runOnCoverings(
      std::string("LINE\n-100,-100\n100,-100\n\n") + kTop + "TRLVFUNLINE\nS\n0,-100\n90,100\n30\n70,0\n\n", {},
      "coverings/tests/data/line_entities.py");
  expectShown(run.transcript, "\nThe selected entity is neither a line representing a wall neither a functional line");
  ASSERT_EQ(run.lines.size(), 3u) << run.transcript;
  EXPECT_EQ(run.lines[2], "TRLV2DFUNL$0 (70,100,0) (70,0,0)");
}

}  // namespace
}  // namespace trlv::test
