// Scripts a user would run through the shell, each with the fault it once showed: the
// transcript is checked, and the saved drawing is read back by ezdxf value by value.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "rx/exit_status.h"
#include "testing/dxf_audit.h"
#include "testing/host_fixture.h"
#include "testing/temp_folder.h"

namespace {

using trlvhost::test::TempFolder;

// The path is relative, so the tests must run from the folder that contains host. The script's
// first argument selects its task: "dump" or "selfblock".
constexpr const char* kValues = "host/cmds/tests/data/dxf_values.py";

std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  // getline drops the line ends, and a final line end adds no empty line: "a\nb\n" gives two
  // lines. The caller relies on this when it takes the last line as the view.
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// What ezdxf reads in the drawing: model space entities, then the active view.
std::vector<std::string> drawingValues(const std::string& path) {
  const trlvhost::test::AuditRun run = trlvhost::test::runEzdxfScript(kValues, {"dump", path});
  EXPECT_EQ(run.status, 0) << run.output;
  return linesOf(run.output);
}

struct Case {
  const char* name;
  std::string script;                   // @DIR@ is the case's own folder
  std::vector<std::string> said;        // parts of the transcript, in any order
  // The list has to match exactly, so an empty one means that model space must be empty, not that
  // it goes unchecked.
  std::vector<std::string> entities;    // ezdxf's lines for model space, in order
  std::string view;                     // ezdxf's line for the active view; empty: not checked
};

// A script whose step is refused: the run fails naming it (@DIR@ as in the script).
struct Refusal {
  Case run;
  // Written without its final full stop, which runCase adds when it looks for the message.
  std::string failure;  // empty: the run succeeds
};

// Runs the script in a fresh folder (the drawing given opened first) and saves it as DXF. A
// run with a failed step saves nothing on its own: the script then ends by saving, as a user
// keeping the drawing would.
void runCase(const Case& c, const std::string& drawing = "", const std::string& failure = "") {
  SCOPED_TRACE(c.name);
  // Each case has a folder of its own, so a door.dxf written by one case cannot be found by the
  // next.
  TempFolder folder;
  const std::string saved = folder.file("out.dxf");
  // The folder is also the support path, which lets a script write @DIR@/door.dxf and then insert
  // it simply as "door".
  std::vector<std::string> args{"--module", "none", "--support", folder.path(), "--save", saved};
  if (!drawing.empty()) args.push_back(drawing);
  std::string script = trlvhost::test::replaceAll(c.script, "@DIR@", folder.path());
  // Saves to the same path that --save names, so the checks below read one file whether or not a
  // step failed.
  if (!failure.empty()) script += "SAVEAS\n" + saved + "\n";
  const auto run = trlvhost::test::runShellScript(script, args);
  if (failure.empty()) {
    ASSERT_EQ(run.exitStatus, trlvhost::kExitOk) << run.out << run.err;
  } else {
    EXPECT_EQ(run.exitStatus, trlvhost::kExitFailure) << run.out << run.err;
    const std::string named = trlvhost::test::replaceAll(failure, "@DIR@", folder.path());
    // The message is matched with its lead-in and full stop, so the expected failure has to be the
    // first one the run met and has to be named in full.
    EXPECT_NE(run.err.find("failed; the first: " + named + ".\n"), std::string::npos) << run.err;
  }
  for (const std::string& part : c.said) EXPECT_NE(run.out.find(part), std::string::npos) << part << "\n" << run.out;
  std::vector<std::string> values = drawingValues(saved);
  // back() on an empty vector is undefined, so a dump that gave no lines must end the case here.
  ASSERT_FALSE(values.empty());
  const std::string view = values.back();
  // The view is the last line of the dump; once it is removed, the remaining lines are the
  // entities alone.
  values.pop_back();
  EXPECT_EQ(values, c.entities) << run.out;
  if (!c.view.empty()) {
    EXPECT_EQ(view, c.view) << run.out;
  }
}

TEST(UserScripts, BlocksArePlacedByTheirBasePoint) {
  // The base point 10,10 lands on 200,0, so the line from 10,10 to 20,10 becomes 200,0 to 210,0.
  // The view is then centred at x = (200 + 210) / 2 = 205. Ignoring the base point would shift
  // both by 10,10.
  const Case cases[] = {
      {"exploded insert of a block based at 10,10",
       "LINE 10,10 20,10\n\nWBLOCK @DIR@/door.dxf\n\n10,10\nALL\n\n"
       "-INSERT door\n200,0\n\n\n0\nEXPLODE L\n\n",
       {},
       {"LINE 200,0 210,0"},
       ""},
      {"zoom to an insert of a block based at 10,10",
       "LINE 10,10 20,10\n\nWBLOCK @DIR@/door.dxf\n\n10,10\nALL\n\n"
       "-INSERT door\n200,0\n\n\n0\nZOOM E\n",
       {},
       {"INSERT door at 200,0"},
       "VIEW 205,0 height 7.07143"},
  };
  for (const Case& c : cases) runCase(c);
}

TEST(UserScripts, RelativePointsStartFromThePointNowLast) {
  // Length 20 runs on from 10,0 to 30,0, and @0,10 then gives 30,10. In the other two rows Undo
  // drops 20,0, so @0,10 counts from 10,0 and gives 10,10 instead of 20,10.
  const Case cases[] = {
      {"PLINE Length goes on along the last segment", "PLINE 0,0 10,0 L 20 @0,10\n\n", {},
       {"LWPOLYLINE 0,0 10,0 30,0 30,10"}, ""},
      {"PLINE after Undo", "PLINE 0,0 10,0 20,0 U @0,10\n\n", {}, {"LWPOLYLINE 0,0 10,0 10,10"}, ""},
      {"LINE after Undo", "LINE 0,0 10,0 20,0 U @0,10\n\n", {}, {"LINE 0,0 10,0", "LINE 10,0 10,10"}, ""},
  };
  for (const Case& c : cases) runCase(c);
}

TEST(UserScripts, ACopiedDimensionDrawsWithABlockOfItsOwn) {
  // The copy goes up by 100, then the original moves right by 10. If both drew with the same
  // block, the move would shift the copy's lines too; instead *D2 stays at x from 0 to 100.
  const Case c{"COPY of a dimension, then the original moved",
               "DIM1\n_HOR\n0,0\n100,0\n50,20\n\nCOPY L\n\n0,0\n0,100\n\nMOVE\n50,20\n\n0,0\n10,0\n",
               {},
               {"DIMENSION *D1 lines 10,0.625 to 110,21.25", "DIMENSION *D2 lines 0,100.625 to 100,121.25"},
               ""};
  runCase(c);
}

// "AB" 2 high runs from 10,0 to 14,0 (a character as wide as it is high); the mirror lines
// are x = 20 and y = -5.
TEST(UserScripts, MirrorKeepsTextReadableUnlessMirrtextIsOne) {
  // The first MIRROR takes the text, the second takes the copy just made, and the third picks the
  // original by the point 11,1 inside it. The order of the expected texts follows from this.
  const std::string mirrors = "TEXT 10,0 2 0\nAB\n\nMIRROR L\n\n20,0 20,10 N\nMIRROR L\n\n20,-5 25,-5 N\n"
                              "MIRROR 11,1\n\n20,-5 25,-5 N\n";
  // With MIRRTEXT 0 the text's extent is mirrored: 10 to 14 becomes 26 to 30, so it starts at 26,
  // and heights 0 to 2 become -12 to -10. With MIRRTEXT 1 the start point itself is mirrored, to x
  // = 30 or y = -10, and the DXF flags say how: 2 backwards, 4 upside down, 6 both.
  const Case cases[] = {
      {"MIRRTEXT 0 (the default)", mirrors, {},
       {"TEXT 'AB' at 10,0 rotation 0 mirror 0", "TEXT 'AB' at 26,0 rotation 0 mirror 0",
        "TEXT 'AB' at 26,-12 rotation 0 mirror 0", "TEXT 'AB' at 10,-12 rotation 0 mirror 0"},
       ""},
      {"MIRRTEXT 1", "SETVAR MIRRTEXT 1\n" + mirrors, {},
       {"TEXT 'AB' at 10,0 rotation 0 mirror 0", "TEXT 'AB' at 30,0 rotation 0 mirror 2",
        "TEXT 'AB' at 30,-10 rotation 0 mirror 6", "TEXT 'AB' at 10,-10 rotation 0 mirror 4"},
       ""},
  };
  for (const Case& c : cases) runCase(c);
}

TEST(UserScripts, NoCommandLeavesANumberThatIsNotFinite) {
  // Both ends are finite, but the distance between them, 2e308, is more than a double can hold
  // (about 1.8e308).
  const std::string wide = "LINE 1e308,0 -1e308,0\n\n";
  // In the second row both SCALE and COPY would push an end past the range, and the line must stay
  // as drawn. In the third, 1e155 is finite but its square, 1e310, is not, so a length found by
  // squaring would overflow; that run has to succeed.
  const Refusal cases[] = {
      {{"ZOOM Extents of a drawing wider than the range of numbers", wide + "ZOOM E\n",
        {"The view would lie beyond the range of coordinates; the view is kept."},
        {"LINE 1e+308,0 -1e+308,0"},
        "VIEW 210,148.5 height 297"},
       "The view would lie beyond the range of coordinates; the view is kept"},
      {{"SCALE beyond the range", wide + "SCALE ALL\n\n0,0 1e155\nCOPY ALL\n\n0,0 1e308,0\n\n",
        {"1 object was left as it was: the result would lie beyond the range of coordinates."},
        {"LINE 1e+308,0 -1e+308,0"},
        ""},
       "1 object was left as it was: the result would lie beyond the range of coordinates"},
      {{"SCALE to a large but finite size keeps the normal", "LINE 0,0 1,0\n\nSCALE ALL\n\n0,0 1e155\n", {},
        {"LINE 0,0 1e+155,0"},
        ""},
       ""},
  };
  for (const Refusal& c : cases) runCase(c.run, "", c.failure);
}

TEST(UserScripts, PromptsOfferWhatTheCommandTakesAndEnterLeavesAnOption) {
  // Some expected parts span a line end, so they check that one prompt follows directly on
  // another: after Enter at the colour or lineweight prompt, the -LAYER prompt must come back.
  const Case cases[] = {
      {"-INSERT scales by XYZ, and offers no corner",
       "LINE 0,0 1,0\n\nWBLOCK @DIR@/door.dxf\n\n0,0\nALL\n\n-INSERT door\n5,5\nXYZ\n2\n3\n4\n0\n",
       {"Enter X scale factor or [XYZ] <1>: XYZ\nSpecify X scale factor <1>: 2"},
       {"INSERT door at 5,5 scale 2,3,4"},
       ""},
      {"-LAYER Color and LWeight given up with Enter", "-LAYER\nC\n\nLW\n\n\n",
       {"Enter color name or number (1-255): \nCurrent layer:",
        "Enter lineweight (0.0mm - 2.11mm): \nCurrent layer:"},
       {},
       ""},
      {"-LAYER Ltype names no command the host lacks", "-LAYER\nL\nDASHED\n\n\n\n",
       {"Linetype \"DASHED\" is not loaded in this drawing.  Enter a loaded one (? lists them)."},
       {},
       ""},
  };
  for (const Case& c : cases) runCase(c);
}

TEST(UserScripts, ABlockThatWouldInsertItselfIsRefused) {
  // The file first holds a line and is inserted as block "door". The drawing is then written over
  // the same file, so door.dxf now contains an insert of "door".
  const std::string rewritten = "LINE 0,0 10,0\n\nWBLOCK @DIR@/door.dxf\n\n0,0\nALL\n\n"
                                "-INSERT @DIR@/door.dxf\n0,0\n\n\n0\n"
                                "WBLOCK @DIR@/door.dxf\nY\n*\n";
  const std::string refusal = "Block \"door\" references itself";
  // @DIR@ is left in the text; runCase replaces it in the expected failure just as it does in the
  // script.
  const std::string failure = refusal + ": \"@DIR@/door.dxf\" inserts it. Nothing was inserted";
  // In the second row the loop is indirect: door.dxf inserts frame, which inserts door. In the
  // third the file comes in under the name newdoor, which contains door but not itself, so the
  // insert is accepted.
  const Refusal cases[] = {
      {{"the drawing written over the file it inserted",
        rewritten + "-INSERT @DIR@/door.dxf\nZOOM E\n",
        {refusal, "Nothing was inserted."},
        {"INSERT door at 0,0"},
        "VIEW 5,0 height 7.07143"},
       failure},
      {{"the file inserting it through another block",
        "LINE 0,0 10,0\n\nWBLOCK @DIR@/door.dxf\n\n0,0\nALL\n\n-INSERT @DIR@/door.dxf\n0,0\n\n\n0\n"
        "WBLOCK @DIR@/frame.dxf\n\n0,0\nALL\n\n-INSERT @DIR@/frame.dxf\n0,0\n\n\n0\n"
        "WBLOCK @DIR@/door.dxf\nY\n*\n-INSERT @DIR@/door.dxf\n",
        {refusal},
        {"INSERT frame at 0,0"},
        ""},
       failure},
      {{"that file as another block, which holds the first",
        rewritten + "-INSERT newdoor=@DIR@/door.dxf\n3,3\n\n\n0\n",
        {},
        {"INSERT door at 0,0", "INSERT newdoor at 3,3"},
        ""},
       ""},
  };
  for (const Refusal& c : cases) runCase(c.run, "", c.failure);
}

TEST(UserScripts, ADrawingWhoseBlockInsertsItselfIsReadWithoutFollowingIt) {
  // This folder is separate from the one runCase makes, and it must outlive that call, since the
  // shell opens the drawing from it.
  TempFolder folder;
  const std::string drawing = folder.file("self.dxf");
  const auto made = trlvhost::test::runEzdxfScript(kValues, {"selfblock", drawing});
  ASSERT_EQ(made.status, 0) << made.output;
  // The inner reference is reported and skipped, so the extents come from the block's content
  // drawn a single time, which gives a finite view centred on 0.5,0.
  const Case c{"zoom to the block drawn once",
               "ZOOM E\n",
               {"reference of block \"SELF\" within itself (not followed)"},
               {"INSERT SELF at 0,0"},
               "VIEW 0.5,0 height 0.746269"};
  runCase(c, drawing);
}

}  // namespace
