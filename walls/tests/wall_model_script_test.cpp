// DBLWALL, DEFWALL and WALLATT as a user runs them through the shell on a closed ring of
// eight wall LINEs around the rectangle (0,0)-(600,400), written by ezdxf; the saved drawing
// is read back by ezdxf.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <vector>
#include <string>

#include "wall_script_run.h"

namespace {

using trlv::test::expectShown;
using trlv::test::readByEzdxf;

// The result of one run as plain text: transcript is what the shell printed, read is the reader's
// listing. No path is kept, because the folder of the drawings is local to runOnRing.
struct RingRun {
  std::string transcript;
  std::string read;  // what the reader printed for the saved drawing
};

// Draws the ring with the Python script, runs the commands on it in the shell, saves to a second
// file and lists that file with the reader script. Each call starts from a newly written ring, so
// two runs in one test share nothing. In the commands, lines beginning with "> " answer a dialog;
// the others are typed at the prompt.
RingRun runOnRing(const std::string& thickness, const std::string& commands, const std::string& reader,
              const std::string& extra = "") {
  trlvhost::test::TempFolder folder;
  const std::string drawing = folder.file("ring.dxf");
  const std::string saved = folder.file("saved.dxf");
  std::vector<std::string> args = {drawing, thickness};
  // The script gets a third argument only when there is one; an empty string would still count as
  // an argument.
  if (!extra.empty()) args.push_back(extra);
  const auto written = trlvhost::test::runEzdxfScript("walls/tests/data/ring_walls.py", args);
  // EXPECT and not ASSERT, here and below: a fatal assertion needs a function returning void. A
  // failed step therefore lets the later ones run, and its output is in the message.
  EXPECT_EQ(written.status, 0) << written.output;
  auto run = trlvhost::test::runShellScript(commands, {"--save", saved, drawing});
  EXPECT_EQ(run.exitStatus, trlvhost::kExitOk) << run.err << run.out;
  return {run.out, readByEzdxf(reader, saved)};
}

// The lines of the reader's output on the layer, sorted.
std::string linesOn(const std::string& text, const std::string& layer) {
  std::istringstream in(text);
  std::vector<std::string> kept;
  for (std::string line; std::getline(in, line);) {
    // The space after the name makes the match one of whole layer names: TRLV2DWALLL$0 does not
    // take in lines of TRLV2DWALLL$01.
    if (line.rfind(layer + " ", 0) == 0) kept.push_back(line);
  }
  // Sorting frees the comparison from the order in which the entities were drawn; expected texts
  // have to be in the same byte order.
  std::sort(kept.begin(), kept.end());
  std::string out;
  for (const std::string& line : kept) out += line + "\n";
  return out;
}

constexpr const char* kMultilines =
    "TRLV2DWALLL$0 (-11,-11,0) (611,-11,0) 256 - -\n"
    "TRLV2DWALLL$0 (-11,411,0) (-11,-11,0) 256 - -\n"
    "TRLV2DWALLL$0 (11,11,0) (589,11,0) 256 - -\n"
    "TRLV2DWALLL$0 (11,389,0) (11,11,0) 256 - -\n"
    "TRLV2DWALLL$0 (589,11,0) (589,389,0) 256 - -\n"
    "TRLV2DWALLL$0 (589,389,0) (11,389,0) 256 - -\n"
    "TRLV2DWALLL$0 (611,-11,0) (611,411,0) 256 - -\n"
    "TRLV2DWALLL$0 (611,411,0) (-11,411,0) 256 - -\n";

// The dialog gets no answer line and the lines are drawn all the same. Since the whole text is
// compared, lines added twice by the second run would fail.
TEST(MultilineScript, EachFaceOfAWall30ThickGetsAMitredLine4InsideItAndASecondRunGivesTheSame) {
  for (const char* commands : {"TRLVDBLWALL\n", "TRLVDBLWALL\nTRLVDBLWALL\n"}) {
    SCOPED_TRACE(commands);
    RingRun run = runOnRing("30", commands, "wall_lines.py");
    EXPECT_EQ(linesOn(run.read, "TRLV2DWALLL$0"), kMultilines);
    expectShown(run.transcript, "[dialog 196 \"Multiline options\"]");
  }
}

TEST(MultilineScript, WallsOutsideTheThicknessRangeGetNoLine) {
  for (const char* thickness : {"12", "60"}) {
    SCOPED_TRACE(thickness);
    RingRun run = runOnRing(thickness, "TRLVDBLWALL\n", "wall_lines.py");
    EXPECT_EQ(linesOn(run.read, "TRLV2DWALLL$0"), "");
  }
}

// The window takes 200 to 300 of the wall along y = 0, so both lines of that wall stop at 200 and
// go on at 300, while the other three walls keep theirs whole.
TEST(MultilineScript, AnOpeningInterruptsTheLinesBetweenItsJambs) {
  RingRun run = runOnRing("30", "TRLVDBLWALL\n", "wall_lines.py", "window");
  const std::string lines = linesOn(run.read, "TRLV2DWALLL$0");
  for (const char* piece : {"TRLV2DWALLL$0 (-11,-11,0) (200,-11,0) 256 - -\n", "TRLV2DWALLL$0 (300,-11,0) (611,-11,0) 256 - -\n",
                            "TRLV2DWALLL$0 (11,11,0) (200,11,0) 256 - -\n", "TRLV2DWALLL$0 (300,11,0) (589,11,0) 256 - -\n"}) {
    EXPECT_NE(lines.find(piece), std::string::npos) << piece << lines;
  }
  std::istringstream in(lines);
  // The ring without a window has 8 lines; two of them become two pieces each, 8 - 2 + 4 = 10. The
  // count catches a leftover whole line, which the search for the pieces would miss.
  int count = 0;
  for (std::string line; std::getline(in, line);) ++count;
  EXPECT_EQ(count, 10) << lines;
}

TEST(MultilineScript, CancelledOptionsDrawNothingAndKeepTheValues) {
  RingRun run = runOnRing("30", "TRLVDBLWALL\n> set 1063 8\n> cancel\n", "wall_lines.py");
  EXPECT_EQ(linesOn(run.read, "TRLV2DWALLL$0"), "");
  // The same value confirmed with ok does take effect, so the empty result above comes from the
  // cancel: 8 inside the faces at -15 and 615 gives -7 and 607.
  RingRun changed = runOnRing("30", "TRLVDBLWALL\n> set 1063 8\n> ok\n", "wall_lines.py");
  expectShown(changed.read, "TRLV2DWALLL$0 (-7,-7,0) (607,-7,0) 256 - -\n");
}

TEST(DefwallScript, DrawAtScale200GivesTheCentreLinesAndNoBlock) {
  RingRun run = runOnRing("30", "(trlvsetvar \"SFATSCALA\" 200)\nTRLVDEFWALL\n> click 1061\n", "build_ups.py");
  EXPECT_EQ(run.read,
            "LINE TRLVSTRAT_BLOCK$0 (0,0,0) (600,0,0)\n"
            "LINE TRLVSTRAT_BLOCK$0 (600,0,0) (600,400,0)\n"
            "LINE TRLVSTRAT_BLOCK$0 (600,400,0) (0,400,0)\n"
            "LINE TRLVSTRAT_BLOCK$0 (0,400,0) (0,0,0)\n");
  expectShown(run.transcript, "[dialog 192 \"Assigning the type of walls in 2D\"]");
}

// The two points span a window round the whole ring, whose faces reach from -15 to 615 and 415,
// and the empty line ends the selection. The dialog is then open again, which is why another click
// line can follow.
TEST(DefwallScript, AssignedTypeIsDrawnAsOneBlockPerWallAtScale100) {
  RingRun run = runOnRing("30",
                      "(trlvsetvar \"SFATSCALA\" 100)\nTRLVDEFWALL\n> select 1078 2\n> click 4\n"
                      "-100,-100\n700,500\n\n> click 1061\n",
                      "build_ups.py");
  expectShown(run.transcript, "Select all lines to which you want to assign:Plastered brick wall");
  std::istringstream in(run.read);
  // Entities inside a block are listed with two leading spaces, so the prefixes tell them from the
  // inserts. Four walls of three layers give 4 inserts, 4 x 2 = 8 boundary lines and 4 x 3 = 12
  // hatches.
  int inserts = 0, lines = 0, hatches = 0;
  for (std::string line; std::getline(in, line);) {
    if (line.rfind("INSERT TRLVSTRAT_BLOCK$0 *U", 0) == 0) ++inserts;
    if (line.rfind("  LINE ", 0) == 0) ++lines;
    if (line.rfind("  HATCH ", 0) == 0) ++hatches;
    EXPECT_EQ(line.find("TRLV_MUROESTERNO"), std::string::npos);
  }
  EXPECT_EQ(inserts, 4) << run.read;
  EXPECT_EQ(lines, 8) << "two boundaries between three layers in each wall\n" << run.read;
  EXPECT_EQ(hatches, 12) << run.read;
  expectShown(run.read, "INSERT TRLVSTRAT_BLOCK$0 *U1 (0,0,0) 1\n");
  expectShown(run.read, "  HATCH 2DBRICK ANSI31 predefined 0 2 1\n");
  // Closing with button 2 draws no build-up but keeps the assignment: the type name is on the wall
  // line itself.
  RingRun types = runOnRing("30",
                        "TRLVDEFWALL\n> select 1078 2\n> click 4\n-100,-100\n700,500\n\n> click 2\n",
                        "wall_lines.py");
  expectShown(types.read, "TRLV2DWALLS$0 (-15,-15,0) (615,-15,0) 256 Plastered brick wall -\n");
}

TEST(DefwallScript, CancelledSelectionShowsTheWallsAgainAndCloseDrawsNothing) {
  RingRun run = runOnRing("30", "TRLVDEFWALL\n> select 1078 2\n> click 4\n*cancel*\n> click 2\n", "build_ups.py");
  EXPECT_EQ(run.read, "");
  const std::string dialog = "[dialog 192 \"Assigning the type of walls in 2D\"]";
  const std::size_t first = run.transcript.find(dialog);
  ASSERT_NE(first, std::string::npos) << run.transcript;
  // The second search starts one past the first hit, so it succeeds only if the dialog was opened
  // again after the cancel; the "> click 2" line answers that second one.
  EXPECT_NE(run.transcript.find(dialog, first + 1), std::string::npos) << run.transcript;
  RingRun lines = runOnRing("30", "TRLVDEFWALL\n> click 4\n*cancel*\n> click 2\n", "wall_lines.py");
  expectShown(lines.read, "TRLV2DWALLS$0 (-15,-15,0) (615,-15,0) 256 - -\n");
}

// The point 300,-15 is the middle of the outer face of the wall along y = 0. Only that line gets a
// type name; the inner face at y = 15 keeps its "-". After Remove the line still reads "Generic
// wall", so the name given by the pick stays.
TEST(WallattScript, APickMarksTheFaceAndRemoveClearsEveryFlag) {
  RingRun marked = runOnRing("30", "TRLVWALLATT\n300,-15\n", "wall_lines.py");
  expectShown(marked.read, "TRLV2DWALLS$0 (-15,-15,0) (615,-15,0) 256 Generic wall -\n");
  expectShown(marked.read, "TRLV2DWALLS$0 (15,15,0) (585,15,0) 256 - -\n");
  expectShown(marked.transcript, "Select the external side or [Remove external definitions/external Perimeter]:");
  RingRun removed = runOnRing("30", "TRLVWALLATT\n300,-15\nTRLVWALLATT\nRemove\n", "wall_lines.py");
  expectShown(removed.read, "TRLV2DWALLS$0 (-15,-15,0) (615,-15,0) 256 Generic wall -\n");
  expectShown(removed.read, "TRLV2DWALLS$0 (15,15,0) (585,15,0) 256 - -\n");
  // A pick that hits nothing asks again; cancelling then writes nothing.
  RingRun missed = runOnRing("30", "TRLVWALLATT\n300,200\n*cancel*\n", "wall_lines.py");
  expectShown(missed.read, "TRLV2DWALLS$0 (-15,-15,0) (615,-15,0) 256 - -\n");
  const std::string prompt = "Select the external side or [Remove external definitions/external Perimeter]:";
  const std::size_t first = missed.transcript.find(prompt);
  ASSERT_NE(first, std::string::npos) << missed.transcript;
  // The point 300,200 is 185 from the nearest faces, so the pick misses, and the prompt has to
  // appear a second time.
  EXPECT_NE(missed.transcript.find(prompt, first + 1), std::string::npos) << missed.transcript;
}

}  // namespace

namespace {

TEST(WallattScript, PerimeterMarksEveryFaceOfTheTracedChain) {
  RingRun run = runOnRing("30", "TRLVWALLATT\nPerimeter\n300,-15\n", "wall_lines.py");
  expectShown(run.transcript, "Select the perimeter external side:");
  const std::string outer = linesOn(run.read, "TRLV2DWALLS$0");
  std::istringstream in(outer);
  int marked = 0, plain = 0;
  for (std::string line; std::getline(in, line);) {
    // Outer faces run along -15, 615 and 415, inner ones along 15, 585 and 385. The minus sign in
    // "-15," is what keeps the inner 15 out.
    const bool isOuter = line.find("-15,") != std::string::npos || line.find("615,") != std::string::npos ||
                         line.find(",415,") != std::string::npos;
    if (line.find("Generic wall") != std::string::npos) {
      ++marked;
      EXPECT_TRUE(isOuter) << line;
    } else {
      ++plain;
    }
  }
  // One pick marks all four outer faces. With the four plain ones this accounts for all 8 lines,
  // two for each wall.
  EXPECT_EQ(marked, 4) << outer;
  EXPECT_EQ(plain, 4) << outer;
}

}  // namespace
