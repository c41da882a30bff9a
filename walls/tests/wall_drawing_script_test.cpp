// Walls drawn as a user draws them through the shell: closed rings, walls started on an
// existing wall, head lines and undo, arcs, triangles, cancel, the options dialog and the
// object snaps, with the saved drawing read by ezdxf entity by entity.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "wall_script_run.h"

namespace {

using trlv::test::expectShown;

using trlv::test::ScriptRun;

// Reads the drawing back with the entity type at the start of each row, so arcs and lines can be
// told apart.
ScriptRun runScript(const std::string& commands) { return trlv::test::runWallScript(commands, "wall_entities.py"); }

// A wall from -300,0 to 300,0 (thickness 30, centred): its faces at y = -15 and y = 15.
constexpr const char* kExistingWall = "TRLVWALLD\n-300,0\n300,0\n\n";

// The faces lie 15 to either side of the drawn ring, so the outer corners run from -15,-15 to
// 615,415 and the inner ones from 15,15 to 585,385. Closing also mitres the first corner, which
// moves the start of the first segment from x 0 to -15 and 15.
TEST(WallDrawingScript, AClosedRingMitresEveryCorner) {
  ScriptRun run = runScript("TRLVWALLD\n0,0\n600,0\n600,400\n0,400\nClose\n");
  EXPECT_EQ(run.drawing,
            "LINE TRLV2DWALLS$0 (-15,-15,0) (615,-15,0) Generic wall\n"
            "LINE TRLV2DWALLS$0 (15,15,0) (585,15,0) Generic wall\n"
            "LINE TRLV2DWALLS$0 (615,-15,0) (615,415,0) Generic wall\n"
            "LINE TRLV2DWALLS$0 (585,15,0) (585,385,0) Generic wall\n"
            "LINE TRLV2DWALLS$0 (615,415,0) (-15,415,0) Generic wall\n"
            "LINE TRLV2DWALLS$0 (585,385,0) (15,385,0) Generic wall\n"
            "LINE TRLV2DWALLS$0 (-15,415,0) (-15,-15,0) Generic wall\n"
            "LINE TRLV2DWALLS$0 (15,385,0) (15,15,0) Generic wall\n");
  expectShown(run.transcript, "[Header/<Select>]First point:0,0\n[Select]Next point:600,0\n");
  expectShown(run.transcript, "[Undo/Arc/Options/Select/Header/Triangle]Next point:600,400\n");
  // Close is offered once two segments are drawn, as fewer could not make a ring.
  expectShown(run.transcript, "[Undo/Arc/Close/Options/Select/Header/Triangle]Next point:0,400\n");
}

// With no neighbouring segment to mitre against, both faces end square at x 0 and x 100. The floor
// gives them z 300 and the layer ending.
TEST(WallDrawingScript, OneSegmentEndedWithEnterLeavesItsTwoSidesAtTheFloor) {
  ScriptRun run = runScript("TRLVSETVAR\nSQPAV\n300\nTRLVWALLD\n0,0\n100,0\n\n");
  EXPECT_EQ(run.drawing,
            "LINE TRLV2DWALLS$300 (0,-15,300) (100,-15,300) Generic wall\n"
            "LINE TRLV2DWALLS$300 (0,15,300) (100,15,300) Generic wall\n");
}

// The new wall is 30 wide about x 0, so with cleanup on the face at y 15 is opened from -15 to 15.
// The far face at y -15 stays whole. With cleanup off, the new faces just end on the unbroken
// face.
TEST(WallDrawingScript, AWallStartedOnAWallOpensItOnlyWithWallCleanup) {
  struct Case {
    const char* name;
    const char* cleanup;
    const char* entities;
  };
  const Case cases[] = {
      {"cleanup on", "1",
       "LINE TRLV2DWALLS$0 (-300,-15,0) (300,-15,0) Generic wall\n"
       "LINE TRLV2DWALLS$0 (-300,15,0) (-15,15,0) Generic wall\n"
       "LINE TRLV2DWALLS$0 (15,15,0) (300,15,0) Generic wall\n"
       "LINE TRLV2DWALLS$0 (15,15,0) (15,300,0) Generic wall\n"
       "LINE TRLV2DWALLS$0 (-15,15,0) (-15,300,0) Generic wall\n"},
      {"cleanup off", "0",
       "LINE TRLV2DWALLS$0 (-300,-15,0) (300,-15,0) Generic wall\n"
       "LINE TRLV2DWALLS$0 (-300,15,0) (300,15,0) Generic wall\n"
       "LINE TRLV2DWALLS$0 (15,15,0) (15,300,0) Generic wall\n"
       "LINE TRLV2DWALLS$0 (-15,15,0) (-15,300,0) Generic wall\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScriptRun run = runScript(std::string("TRLVSETVAR\nMTRIMAUTO\n") + c.cleanup + "\n" + kExistingWall +
                              "TRLVWALLD\n0,15\n0,300\n\n");
    EXPECT_EQ(run.drawing, c.entities);
  }
}

// In the first case the empty answer takes the default Select, and 100 along the face from -300
// gives the start -200,15. The wall to 100,300 crosses the face at a slant, so the opening reaches
// 15 * 413.793 / 285 = 21.7786 to either side, from -221.7786 to -178.2214. In the second, 50
// gives the arrival point -250,15 and the drawing ends there without a further Enter.
TEST(WallDrawingScript, SelectPicksTheWallToStartOnOrToArriveAtAndADistanceAlongIt) {
  struct Case {
    const char* name;
    const char* input;
    const char* entities;
  };
  // The picked face runs from -300,15 to 300,15; the distance is taken from its end -300,15.
  const Case cases[] = {
      {"start", "TRLVWALLD\n\n0,15\n100\n100,300\n\n",
       "LINE TRLV2DWALLS$0 (-300,-15,0) (300,-15,0) Generic wall\n"
       "LINE TRLV2DWALLS$0 (-300,15,0) (-221.7786,15,0) Generic wall\n"
       "LINE TRLV2DWALLS$0 (-178.2214,15,0) (300,15,0) Generic wall\n"
       "LINE TRLV2DWALLS$0 (-178.2214,15,0) (110.3312,289.125,0) Generic wall\n"
       "LINE TRLV2DWALLS$0 (-221.7786,15,0) (89.6688,310.875,0) Generic wall\n"},
      {"arrive", "TRLVWALLD\n0,300\n100,300\nSelect\n0,15\n50\n",
       "LINE TRLV2DWALLS$0 (-300,-15,0) (300,-15,0) Generic wall\n"
       "LINE TRLV2DWALLS$0 (-300,15,0) (-273.7557,15,0) Generic wall\n"
       "LINE TRLV2DWALLS$0 (0,285,0) (57.8232,285,0) Generic wall\n"
       "LINE TRLV2DWALLS$0 (0,315,0) (142.1768,315,0) Generic wall\n"
       "LINE TRLV2DWALLS$0 (-226.2443,15,0) (300,15,0) Generic wall\n"
       "LINE TRLV2DWALLS$0 (57.8232,285,0) (-273.7557,15,0) Generic wall\n"
       "LINE TRLV2DWALLS$0 (142.1768,315,0) (-226.2443,15,0) Generic wall\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScriptRun run = runScript(std::string(kExistingWall) + c.input);
    EXPECT_EQ(run.drawing, c.entities) << run.transcript;
  }
}

// A closed ring 800 by 600 (30 thick, centred): its inner faces at y = 15 and y = 585 run in
// opposite directions (15,15 to 785,15 and 785,585 to 15,585).
constexpr const char* kRoom = "TRLVSETVAR\nMTRIMAUTO\n1\nTRLVWALLD\n0,0\n800,0\n800,600\n0,600\nClose\n";

// The pieces of the LINEs at y, each as "x0..x1" with x0 < x1, in increasing order.
std::string piecesAt(const std::string& drawing, double y) {
  // Pieces are stored with the smaller x first, so the direction of a line is lost here. Tests
  // that care about it must look at the row itself.
  std::vector<std::pair<double, double>> pieces;
  std::istringstream in(drawing);
  for (std::string row; std::getline(in, row);) {
    double x0, y0, z0, x1, y1, z1;
    // Rows that do not hold two points in brackets are skipped. An arc row has a single point
    // followed by plain numbers, so it yields fewer than six values.
    std::size_t at = row.find('(');
    if (at == std::string::npos ||
        std::sscanf(row.c_str() + at, "(%lf,%lf,%lf) (%lf,%lf,%lf)", &x0, &y0, &z0, &x1, &y1, &z1) != 6) {
      continue;
    }
    // Exact: the reader rounds to four decimals.
    if (y0 == y && y1 == y) pieces.emplace_back(std::min(x0, x1), std::max(x0, x1));
  }
  std::sort(pieces.begin(), pieces.end());
  std::ostringstream out;
  // A blank follows the last piece too, so the expected strings end in one.
  for (const auto& [from, to] : pieces) out << from << ".." << to << " ";
  return out.str();
}

// The two faces run in opposite directions and the wall is drawn both ways, so a start and an
// arrival are tried on either face.
TEST(WallDrawingScript, AnInnerWallAcrossARoomOpensBothFacesItEndsOn) {
  struct Case {
    const char* name;
    const char* wall;
    const char* pieces;  // of each inner face, y = 15 and y = 585
  };
  const Case cases[] = {
      {"x 300 upwards", "TRLVWALLD\n300,15\n300,585\n\n", "15..292.5 307.5..785 "},
      {"x 300 downwards", "TRLVWALLD\n300,585\n300,15\n\n", "15..292.5 307.5..785 "},
      {"x 500 upwards", "TRLVWALLD\n500,15\n500,585\n\n", "15..492.5 507.5..785 "},
      {"x 500 downwards", "TRLVWALLD\n500,585\n500,15\n\n", "15..492.5 507.5..785 "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The width is set to 15 after the room is drawn, so the room keeps its 30. The inner wall
    // then opens 7.5 to either side of its axis: 292.5 to 307.5 at x 300.
    ScriptRun run = runScript(std::string(kRoom) + "TRLVSETVAR\nMDPLINESTART\n15\nTRLVSETVAR\nMDPLINEEND\n15\n" + c.wall);
    EXPECT_EQ(piecesAt(run.drawing, 15.0), c.pieces) << run.drawing;
    EXPECT_EQ(piecesAt(run.drawing, 585.0), c.pieces) << run.drawing;
  }
}

// The run has two segments by the time it is cancelled. Both must go, and the two pieces of the
// split face must become one line again.
TEST(WallDrawingScript, CancelErasesTheRunAndGivesTheSplitWallBack) {
  ScriptRun run = runScript(std::string(kExistingWall) + "TRLVWALLD\n0,15\n0,300\n0,400\n*Cancel*\n");
  EXPECT_EQ(run.drawing,
            "LINE TRLV2DWALLS$0 (-300,-15,0) (300,-15,0) Generic wall\n"
            "LINE TRLV2DWALLS$0 (-300,15,0) (300,15,0) Generic wall\n");
  // The face picked nearer its own end point is given back running as it ran.
  run = runScript(std::string(kRoom) + "TRLVWALLD\n300,585\n300,300\n*Cancel*\n");
  expectShown(run.drawing, "LINE TRLV2DWALLS$0 (785,585,0) (15,585,0) Generic wall\n");
  EXPECT_EQ(piecesAt(run.drawing, 585.0), "15..785 ") << run.drawing;
}

// The Header setting outlives the Undo, so the new first segment gets a head line of its own, from
// 15,0 to -15,0. One left from the undone segment would be a fourth row, across the axis at x 0.
TEST(WallDrawingScript, UndoOfTheFirstSegmentTakesItsHeadLineAway) {
  ScriptRun run = runScript("TRLVWALLD\nHeader\n0,0\n100,0\nUndo\n0,100\n\n");
  EXPECT_EQ(run.drawing,
            "LINE TRLV2DWALLS$0 (15,0,0) (15,100,0) Generic wall\n"
            "LINE TRLV2DWALLS$0 (-15,0,0) (-15,100,0) Generic wall\n"
            "LINE TRLV2DWALLS$0 (15,0,0) (-15,0,0) Generic wall\n");
  expectShown(run.transcript, "First point:Header\nFirst point:0,0\n");
  // After the Undo the short prompt is back, the one shown when just a first point exists.
  expectShown(run.transcript, "Next point:Undo\n[Select]Next point:0,100\n");
}

// A chord of 200 with a sagitta of 100 has radius (100 * 100 + 100 * 100) / 200 = 100, so the
// faces have radii 115 and 85. They meet the straight faces at y -15 and y 15, which moves their
// ends off 180 degrees: asin(15/115) is 7.4947 and asin(15/85) is 10.1642, giving 187.4947 and
// 169.8358.
TEST(WallDrawingScript, ArcsAreStoredAnticlockwiseAndNoArcFollowsAnArc) {
  struct Case {
    const char* name;
    const char* input;
    const char* arcs;  // the two ARC lines
  };
  // After 0,0 -> 100,0 a half circle on the chord 100,0 -> 300,0 about 200,0, or a quarter
  // about it by centre and angle; anticlockwise it bulges to the right (down).
  const Case cases[] = {
      {"chord, sagitta, angle", "Arc\n200\n100\n0\n",
       "ARC TRLV2DWALLS$0 (200,0,0) 115 187.4947 0 Generic wall\n"
       "ARC TRLV2DWALLS$0 (200,0,0) 85 169.8358 0 Generic wall\n"},
      {"reversed", "Arc\nReverse\n200\n100\n0\n",
       "ARC TRLV2DWALLS$0 (200,0,0) 85 0 190.1642 Generic wall\n"
       "ARC TRLV2DWALLS$0 (200,0,0) 115 0 172.5053 Generic wall\n"},
      {"centre and angle", "Arc\nAngle\n200,0\n90\n",
       "ARC TRLV2DWALLS$0 (200,0,0) 115 187.4947 270 Generic wall\n"
       "ARC TRLV2DWALLS$0 (200,0,0) 85 169.8358 270 Generic wall\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScriptRun run = runScript(std::string("TRLVWALLD\n0,0\n100,0\n") + c.input + "\n");
    // The two rows have to follow each other in the order given. In the reversed case the arc is
    // drawn clockwise but stored from 0 up to where it began.
    EXPECT_NE(run.drawing.find(c.arcs), std::string::npos) << run.drawing;
    expectShown(run.transcript, "\n[Undo/Close/Options/Select/Header/Triangle]Next point:\n");
  }
  // Arc is no longer among the options after an arc. Typing it all the same is refused as an
  // invalid point, and the same question is asked again.
  ScriptRun run = runScript("TRLVWALLD\n0,0\n100,0\nArc\n200\n100\n0\nArc\n\n");
  expectShown(run.transcript, "Next point:Arc\nInvalid point.\n[Undo/Close/Options/Select/Header/Triangle]Next point:\n");
}

TEST(WallDrawingScript, ATriangleRefusesADiagonalEndOnTheStart) {
  // The point 100,300 is 300 from the start 100,0, which sets the wall length. The diagonal's end
  // is refused on the start itself and accepted at 400,0. 500,0 then makes the diagonal 100 long,
  // and the 400,0 after it, at distance 0, does not replace that.
  ScriptRun run = runScript("TRLVWALLD\n0,0\n100,0\nTriangle\n100,300\n100,0\n400,0\n~500,0\n400,0\n\n");
  expectShown(run.transcript, "\nWall length:100,300\nEndpoint of the diagonal:100,0\nSpecified point is invalid\n"
                              "Endpoint of the diagonal:400,0\nDiagonal length:400,0\n");
  // Wall length 300, the diagonal end 300 away and the last valid diagonal 100 long.
  EXPECT_NE(run.drawing.find("LINE TRLV2DWALLS$0 (97.4645,-15,0) (378.4033,-112.768,0)"), std::string::npos)
      << run.drawing;
}

TEST(WallDrawingScript, AZeroLengthSideLeftByTheMitreIsErased) {
  // The second segment is just 15 long. Its inner face would run at x 85 from the mitre at y 15 to
  // its end at y 15, so three rows remain in place of four.
  ScriptRun run = runScript("TRLVWALLD\n0,0\n100,0\n100,15\n\n");
  EXPECT_EQ(run.drawing,
            "LINE TRLV2DWALLS$0 (0,-15,0) (115,-15,0) Generic wall\n"
            "LINE TRLV2DWALLS$0 (0,15,0) (85,15,0) Generic wall\n"
            "LINE TRLV2DWALLS$0 (115,-15,0) (115,15,0) Generic wall\n");
}

// The three settings are given unusual values before the wall command. A SETVAR answered with an
// empty line afterwards shows the current value in its prompt, which is how the test reads them
// back.
TEST(WallDrawingScript, SnapsAndAngleSettingsComeBackOnEveryWayOut) {
  struct Case {
    const char* name;
    const char* drawing;
  };
  const Case cases[] = {
      {"finished", "0,0\n100,0\n\n"},
      {"cancelled in an arc", "0,0\n100,0\nArc\nReverse\n*Cancel*\n*Cancel*\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScriptRun run = runScript(std::string("SETVAR\nOSMODE\n35\nSETVAR\nANGDIR\n1\nSETVAR\nANGBASE\n30\n"
                                          "TRLVSETVAR\nOSDISABMURO\n1\nTRLVWALLD\n") +
                              c.drawing + "SETVAR\nOSMODE\n\nSETVAR\nANGDIR\n\nSETVAR\nANGBASE\n\n");
    expectShown(run.transcript, "Enter new value for OSMODE <35>:");
    expectShown(run.transcript, "Enter new value for ANGDIR <1>:");
    expectShown(run.transcript, "Enter new value for ANGBASE <30");
  }
}

TEST(WallDrawingScript, WallShowsItsOptionsFirstAndDrawsNothingWhenTheyAreCancelled) {
  // The first command sets 20 in the dialog and draws one segment; the second is given no points,
  // as a cancelled dialog must end the command.
  ScriptRun run = runScript("TRLVWALL\n> 145 set 1066 20\n> 145 click 1072\n0,0\n100,0\n\n"
                            "TRLVWALL\n> 145 cancel\n");
  // Left justified, the wall has one face on the drawn line y 0 and the other 20 to the right of
  // it, at y -20.
  EXPECT_EQ(run.drawing,
            "LINE TRLV2DWALLS$0 (0,-20,0) (100,-20,0) Generic wall\n"
            "LINE TRLV2DWALLS$0 (0,0,0) (100,0,0) Generic wall\n")
      << "left justified, 20 at both ends";
  expectShown(run.transcript, "1374 picture bitmap IDB_genmuro");
  // The first command asks for its first point quite properly, so just the text after the last
  // cancelled dialog is searched. If that row is absent, substr() throws and the test fails.
  std::string afterCancel = run.transcript.substr(run.transcript.rfind("[dialog 145 ended: Cancel]"));
  EXPECT_EQ(afterCancel.find("First point"), std::string::npos) << afterCancel;
}

}  // namespace
