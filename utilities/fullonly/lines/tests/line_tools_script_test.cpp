// The line construction tools through the shell on wall lines of the floor at 0: the
// transcript and the saved drawing's lines as ezdxf reads them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "utilities/tests/utilities_script_fixture.h"

namespace trlv::test {
namespace {

// Builds drawing scripts, runs each through the shell and compares the transcript and the lines of
// the resulting drawing with a table of expectations. A script draws its own lines first, then
// names a command and answers its prompts one per row, an empty row standing for Enter. Commands
// that repeat are ended by a cancel, while the one-shot ones finish by themselves.
std::string line(const char* from, const char* to) { return std::string("LINE\n") + from + "\n" + to + "\n\n"; }

// The wall layer 2DWALLS of the floor at 0 as the multi-floor switch names it.
std::string onWallLayer(const std::string& lines) { return "-LAYER\nMake\nTRLV2DWALLS$0\n\n" + lines + "-LAYER\nSet\n0\n\n"; }

// The expected text of one line, which must name the same layer that onWallLayer makes. The start
// comes before the end, so a case also shows which end moved: (6,0,0)-(10,0,0) means the start of
// a line from 0 to 10 was rewritten.
std::string wallLine(const char* points) { return "LINE layer=TRLV2DWALLS$0 colour=256 linetype=BYLAYER " + std::string(points); }

// A corner at A (0,0): AB to (30,0), AC to (20,30); a line leaving C, one leaving B, and one
// that starts 0.001 from C without touching it.
const std::string kCorner = onWallLayer(line("0,0", "30,0") + line("0,0", "20,30") + line("20,30", "80,90") +
                                        line("30,0", "30,-50") + line("20.001,30", "90,100"));

// A reference line from (0,10) to (100,10) and a line from (60,40) to (100,10) that ends on it.
const std::string kReference = onWallLayer(line("0,10", "100,10") + line("60,40", "100,10"));

struct Case {
  const char* name;
  std::string script;
  std::vector<std::string> shown;    // in the transcript
  std::vector<std::string> present;  // lines of the saved drawing
  // Texts the drawing must not hold; one case uses it, to show that the old end (10,0,0) is gone
  // after the stretch to 20.
  std::vector<std::string> absent;
};

// The right-angle cases follow from the law of cosines: sides 60 and 80 with diagonal 100 give
// (3600 + 6400 - 10000) / 9600 = 0, so AC turns 90 degrees from AB. Of (0,80) and (0,-80) the
// first is nearer the old C at (20,30), and B slides to (60,0). The line from (20.001,30) stays
// because 0.001 is more than the touching tolerance.
const std::vector<Case>& cases() {
  // In the turning cases the pick at (62,38.5) makes (60,40) the base, and the line is 50 long.
  // Parallel to the reference at angle 0 its end lands on (110,40), and the reference end at
  // (100,10) goes with it. For the perpendicular the cross product is 100 * -30, negative, so the
  // line turns to -90 degrees and ends at (60,-10).
  static const std::vector<Case> table = {
      {"NEWLEN: a pick in the middle keeps the start; a missed pick asks again",
       onWallLayer(line("0,0", "10,0")) + "TRLVNEWLEN\n500,500\n5,0\n20\n*cancel*\n",
       {"New line length:<10.0000>:"}, {wallLine("(0,0,0)-(20,0,0)")}, {"(10,0,0)"}},
      {"NEWLEN: the end nearer the pick stays; Enter changes nothing",
       onWallLayer(line("0,0", "10,0") + line("0,20", "10,20")) + "TRLVNEWLEN\n9,0\n4\n9,20\n\n*cancel*\n",
       {}, {wallLine("(6,0,0)-(10,0,0)"), wallLine("(0,20,0)-(10,20,0)")}, {}},
      {"NEWLEN: a line off the wall layers is refused and the prompt comes back",
       line("0,50", "10,50") + onWallLayer(line("0,0", "10,0")) + "TRLVNEWLEN\n5,50\n1,0\n5\n*cancel*\n",
       {}, {"LINE layer=0 colour=256 linetype=BYLAYER (0,50,0)-(10,50,0)", wallLine("(0,0,0)-(5,0,0)")}, {}},
      {"TRLINE: 60, 80 and 100 make a right angle on C's side; lines that met B and C follow",
       kCorner + "TRLVTRLINE\n3,0\n10,15\n60\n80\n100\n*cancel*\n",
       {"Length of the highlighted line<30.0000>:", "Length of the highlighted line<36.0555>:", "Diagonal length<31.6228>:"},
       {wallLine("(0,0,0)-(60,0,0)"), wallLine("(0,0,0)-(0,80,0)"), wallLine("(0,80,0)-(80,90,0)"),
        wallLine("(60,0,0)-(30,-50,0)"), wallLine("(20.001,30,0)-(90,100,0)")},
       {}},
      {"TRLINE: a diagonal longer than the two sides changes nothing",
       kCorner + "TRLVTRLINE\n3,0\n10,15\n\n\n1000\n*cancel*\n",
       {"\nThe intersection point does not exist"},
       {wallLine("(0,0,0)-(30,0,0)"), wallLine("(0,0,0)-(20,30,0)"), wallLine("(20,30,0)-(80,90,0)")}, {}},
      {"TRLINE: three Enters change nothing; lines that do not touch are refused",
       kCorner + "TRLVTRLINE\n3,0\n10,15\n\n\n\n3,0\n30,-40\n*cancel*\n",
       {"\nThe two endpoints do not touch"}, {wallLine("(0,0,0)-(30,0,0)"), wallLine("(0,0,0)-(20,30,0)")}, {}},
      {"TRPOINT: two equal points", kCorner + "TRLVTRPOINT\n0,0\n0,0\n",
       {"\nValore nullo della distanza non valido."}, {wallLine("(0,0,0)-(20,30,0)")}, {}},
      {"TRPOINT: the side from the fixed segment's start closed by the diagonal; the line met at its end follows",
       kCorner + "TRLVTRPOINT\n0,0\n30,0\n10,15\n40\n50\n",
       {"Length of the highlighted segment =30.0000", "Diagonal length<31.6228>:"},
       {wallLine("(0,0,0)-(0,40,0)"), wallLine("(0,40,0)-(80,90,0)"), wallLine("(0,0,0)-(30,0,0)")}, {}},
      {"TRPOINT: points given from the far end trade places",
       kCorner + "TRLVTRPOINT\n30,0\n0,0\n10,15\n40\n50\n", {}, {wallLine("(0,0,0)-(0,40,0)")}, {}},
      {"PARALINE: the line turns about its base; the reference that met its end follows",
       kReference + "TRLVPARALINE\n50,10\n62,38.5\n", {}, {wallLine("(60,40,0)-(110,40,0)"), wallLine("(0,10,0)-(110,40,0)")}, {}},
      {"PARALINE: a line starting on the reference would overlap it",
       kReference + "TRLVPARALINE\n50,10\n98,11.5\n", {"\nThe two lines would be overlapped: it is not correct"},
       {wallLine("(60,40,0)-(100,10,0)"), wallLine("(0,10,0)-(100,10,0)")}, {}},
      {"PARALINE: a line already parallel keeps its place",
       onWallLayer(line("0,0", "100,0") + line("0,20", "50,20")) + "TRLVPARALINE\n50,0\n1,20\n", {},
       {wallLine("(0,20,0)-(50,20,0)")}, {}},
      {"ORTHOLINE: perpendicular on the line's side; the reference stays even where it met the end",
       kReference + "TRLVORTHOLINE\n50,10\n62,38.5\n", {}, {wallLine("(60,40,0)-(60,-10,0)"), wallLine("(0,10,0)-(100,10,0)")}, {}},
  };
  return table;
}

TEST_F(UtilitiesScriptTest, LineToolsReshapeWallLinesAsTheirCasesSay) {
  for (const Case& c : cases()) {
    SCOPED_TRACE(c.name);
    const ScriptRun r = runState(c.script);
    // The second list holds what the transcript must lack, so a command that is still a stub fails
    // its case even where no other text is expected.
    expectTexts(r.transcript, c.shown, {"not available yet"});
    expectTexts(r.inserts, c.present, c.absent);
  }
}

}  // namespace
}  // namespace trlv::test
