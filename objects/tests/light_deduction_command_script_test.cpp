// LIGHTDEDUCTION through the shell: windows placed in a wall, their deductions changed in the
// dialog, and the values they store read back by ezdxf.
#include <gtest/gtest.h>

#include <string>

#include "object_script_fixture.h"

namespace {

using trlvtest::expectContains;
using trlvtest::expectLacks;
using trlvtest::runObjects;
using trlvtest::ScriptRun;

// A window whose lighting value follows from its width, its height of 140 and both
// deductions; its one line ends at the height of the top deduction it was drawn with, so a
// rebuilt block would show.
const std::string kWindow =
    "VAR\n$3 = 11\n$1 =\"Wall thickness:\"D30.00\n$8 =\"Width:\"D120.00\n"
    "$40 =\"Height:\"D140.00\n$11102 =\"WINDOWS\"C\n$190 = $8*$40\n$191 = 1\n"
    "$11015 = $8*($40-$11010-$11011)\nEND_VAR\n"
    "DRAW\n2DWINDOWS_W\nLINE\n2DWINDOWS_W\n(0 0 0) ($8 $11010 0)\nEND\n";

const std::string kWall = "TRLVWALLD\n0,0\n600,0\n\n";

struct Window {
  const char* definition;
  int at;  // x of the inside wall line's pick; the window is inserted 50 further on
  int width;
  int top;
  int floor;

  int insertion() const { return at + 50; }
  int lighting() const { return width * (140 - top - floor); }
};

// The window placed with the drawing's deductions set to its own; a width other than the
// default is typed in the parameter dialog, so that the window stores it.
std::string place(const Window& w) {
  std::string script = "(trlvsetvar \"AREAMENOSUP\" " + std::to_string(w.top) +
                       ")\n(trlvsetvar \"AREAMENOINF\" " + std::to_string(w.floor) +
                       ")\nTRLVOBJECT\n" + w.definition + "\n";
  if (w.width != 120) script += "M\n> 150 set 115 " + std::to_string(w.width) + "\n> ok\n";
  const std::string x = std::to_string(w.at);
  return script + x + ",-15\n" + std::to_string(w.insertion()) + ",-15\n\n";
}

// The selection of the objects picked at the points, then the dialog's actions.
std::string deduct(std::initializer_list<const char*> picks, const std::string& dialog) {
  std::string script = "TRLVLIGHTDEDUCTION\n";
  for (const char* pick : picks) script += std::string(pick) + "\n";
  return script + "\n" + dialog;
}

// What ezdxf printed of the object inserted at the point, up to the next object.
std::string objectAt(const std::string& drawing, const std::string& insertion) {
  const std::size_t start = drawing.find(insertion + " rotation");
  if (start == std::string::npos) return "";
  return drawing.substr(start, drawing.find("INSERT ", start) - start);
}

// The window's stored deductions and lighting value, its block as it was drawn at insertion
// with the top deduction it had then.
void expectWindow(const std::string& drawing, const Window& w, int drawnTop,
                  const char* block) {
  SCOPED_TRACE(std::string(w.definition) + " at " + std::to_string(w.insertion()));
  const std::string object = objectAt(drawing, "(" + std::to_string(w.insertion()) + ",-15,0)");
  const std::string area = std::to_string(w.width * 140);
  const std::string lighting = std::to_string(w.lighting());
  const std::string top = std::to_string(w.top);
  const std::string floor = std::to_string(w.floor);
  expectContains(object, " (0," + floor + "," + top + ") ");
  expectContains(object, "  cuts 11 1 " + area + " " + lighting + " ");
  expectContains(object, " " + area + " 1 " + lighting + " " + top + " " + floor + " ");
  expectContains(object, "  LINE 2DWINDOWS_W (0,0,0) (" + std::to_string(w.width) + "," +
                             std::to_string(drawnTop) + ",0)\n");
  expectContains(object, std::string("  block ") + block + "\n");
}

TEST(LightDeductionScript, TypedDeductionsReachEveryWindowAndVariesKeepsEachOwn) {
  struct Case {
    const char* name;
    Window second;        // the first is W at 100, 120 wide, top 10, floor 80
    const char* shown;    // the dialog's two texts
    const char* dialog;
    int tops[2];          // after, for each window
    int floors[2];
  } cases[] = {
      {"equal deductions, both typed", {"W", 300, 100, 10, 80},
       "  1026 edit \"80\"\n  -1 text \"Deduction from the top:\"\n  1025 edit \"10\"\n",
       "> 140 set 1025 25\n> 140 set 1026 90\n> ok\n", {25, 25}, {90, 90}},
      {"tops differ, the floor typed", {"W", 300, 100, 20, 80},
       "  1026 edit \"80\"\n  -1 text \"Deduction from the top:\"\n  1025 edit \"*VARIES*\"\n",
       "> 140 set 1026 90\n> ok\n", {10, 20}, {90, 90}},
      {"floors differ, the top typed", {"W", 300, 100, 10, 60},
       "  1026 edit \"*VARIES*\"\n  -1 text \"Deduction from the top:\"\n  1025 edit \"10\"\n",
       "> 140 set 1025 5\n> ok\n", {5, 5}, {80, 60}},
      // The dialog takes the word in any case; it still means each keeps its own.
      {"varies typed in lower case", {"W", 300, 100, 10, 80}, "  1025 edit \"10\"\n",
       "> 140 set 1025 *varies*\n> 140 set 1026 90\n> ok\n", {10, 10}, {90, 90}},
      {"cancelled", {"W", 300, 100, 20, 60}, "  1025 edit \"*VARIES*\"\n",
       "> 140 set 1025 25\n> 140 set 1026 90\n> 140 cancel\n", {10, 20}, {80, 60}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Window first{"W", 100, 120, 10, 80};
    const ScriptRun run = runObjects(
        {{"W", kWindow}},
        kWall + place(first) + place(c.second) + deduct({"160,-15", "360,-15"}, c.dialog), true);
    expectContains(run.transcript, c.shown);
    Window after[2] = {first, c.second};
    const char* blocks[2] = {"*U1", "*U2"};
    for (int i = 0; i < 2; ++i) {
      const int drawnTop = after[i].top;
      after[i].top = c.tops[i];
      after[i].floor = c.floors[i];
      expectWindow(run.drawing, after[i], drawnTop, blocks[i]);
    }
  }
}

// "nan", "inf" and a number too large for a real are no deductions: the dialog says so and
// stays open, and what is typed after them is stored.
TEST(LightDeductionScript, DeductionsThatAreNotFiniteAreRefusedAndTheDialogStaysOpen) {
  const Window first{"W", 100, 120, 10, 80};
  const Window second{"W", 300, 100, 10, 80};
  const char* refuse = "> ok\n> ok\n";  // the dialog's OK, then the message box's
  const std::string dialog = std::string("> 140 set 1025 nan\n") + refuse + "> 140 set 1025 25\n" +
                             "> 140 set 1026 inf\n" + refuse + "> 140 set 1026 1e400\n" + refuse +
                             "> 140 set 1026 90\n> ok\n";
  const ScriptRun run =
      runObjects({{"W", kWindow}}, kWall + place(first) + place(second) + deduct({"160,-15", "360,-15"}, dialog),
                 true);
  std::size_t boxes = 0;
  for (std::size_t at = run.transcript.find("[message box (OK): You can specify only number values]");
       at != std::string::npos; at = run.transcript.find("[message box (OK): You can specify only number values]", at + 1))
    ++boxes;
  EXPECT_EQ(boxes, 3u) << run.transcript;
  Window after[2] = {first, second};
  const char* blocks[2] = {"*U1", "*U2"};
  for (int i = 0; i < 2; ++i) {
    after[i].top = 25;
    after[i].floor = 90;
    expectWindow(run.drawing, after[i], 10, blocks[i]);
  }
}

// A free object of one line, type 10, stores deductions in its flags point as openings do.
const std::string kFree =
    "VAR\n$3 = 10\n$40 = 30\nEND_VAR\nDRAW\n2DCONTOUR\nLINE\n2DCONTOUR\n(0 0 0) ($40 0 0)\nEND\n";

TEST(LightDeductionScript, OnlyWallOpeningsAreChanged) {
  struct Case {
    const char* name;
    std::initializer_list<const char*> picks;
    const char* dialog;
    int windowTop;  // after
  } cases[] = {
      {"the free object alone: no dialog", {"10,100"}, "", 10},
      {"with a window: the window alone changes", {"10,100", "160,-15"},
       "> 140 set 1025 25\n> ok\n", 25},
  };
  const Window window{"W", 100, 120, 10, 80};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ScriptRun run = runObjects(
        {{"W", kWindow}, {"FREE", kFree}},
        kWall + place(window) + "TRLVOBJECT\nFREE\n0,100\n\n" + deduct(c.picks, c.dialog), true);
    EXPECT_EQ(run.transcript.find("[dialog 140") != std::string::npos, c.dialog[0] != '\0');
    expectContains(objectAt(run.drawing, "(0,100,0)"),
                   "  parameters FREE Last insert parameters 10 1 (0,0,0) 2 (0,0,0) (0,80,10)");
    Window after = window;
    after.top = c.windowTop;
    expectWindow(run.drawing, after, 10, "*U1");
  }
}

// The drawing with two windows is opened again where the second one's definition cannot be
// loaded: that window is left as it was and nothing is said, the first one changes.
TEST(LightDeductionScript, AWindowWhoseDefinitionCannotBeLoadedIsSkippedSilently) {
  struct Case {
    const char* name;
    const char* gone;  // the second definition when the drawing is opened again
  } cases[] = {
      {"definition file gone", nullptr},
      {"parameters that do not read", "VAR\n$3 = 11\n$abc = 1\nEND_VAR\n"},
  };
  const Window first{"W", 100, 120, 10, 80};
  const Window second{"GONE", 300, 100, 10, 80};
  const ScriptRun placed =
      runObjects({{"W", kWindow}, {"GONE", kWindow}}, kWall + place(first) + place(second));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<trlvtest::Definition> definitions = {{"W", kWindow}};
    if (c.gone != nullptr) definitions.push_back({"GONE", c.gone});
    const ScriptRun run =
        runObjects(definitions, deduct({"160,-15", "360,-15"}, "> 140 set 1025 25\n> ok\n"),
                   true, placed.saved);
    const std::string end = "[dialog 140 ended: OK]\n";
    EXPECT_EQ(run.transcript.substr(run.transcript.size() - end.size()), end) << run.transcript;
    Window changed = first;
    changed.top = 25;
    expectWindow(run.drawing, changed, 10, "*U1");
    expectWindow(run.drawing, second, 10, "*U2");
  }
}

}  // namespace
