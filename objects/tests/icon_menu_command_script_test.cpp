// CMD_TRV_S through the shell as the menus call it: the grid, the names and the title as
// answers, the menu's buttons played, the objects read back by ezdxf.
#include <gtest/gtest.h>

#include <string>

#include "object_script_fixture.h"

namespace {

using trlvtest::count;
using trlvtest::expectContains;
using trlvtest::expectLacks;
using trlvtest::freeLineObject;
using trlvtest::runObjects;
using trlvtest::ScriptRun;

// TYP is made from this text, because it offers the set Wide that the parameter-set case selects
// by name; BOX, made from kPlain below, is only the object placed beforehand.
const std::string kSets = trlvtest::withWideSet();
const std::string kPlain = freeLineObject("");
// A menu of two cells, BOX then TYP, whose second cell is chosen.
const char* const kMenu = "CMD_TRV_S\n1\n2\nBOX\nTYP\nSome objects\n> click 102\n";
const char* const kLastFile = trlvtest::kLastFileQuery;

// ULTIMO_FMASTER is set by hand to BOX, so the empty answer to the first prompt has an object to
// insert although nothing was placed in this drawing before.
TEST(IconMenuCommandScript, EnterInsertsTheLastObjectAtOnce) {
  ScriptRun run = runObjects({{"BOX", kPlain}}, "(trlvsetvar \"ULTIMO_FMASTER\" \"BOX\")\n"
                                                "CMD_TRV_S\n\n10,0\n\n");
  // Both prompts stand in one expected string, so the test also fails if a grid, a name or a
  // dialog is asked for between Enter and the insertion point.
  expectContains(run.transcript,
                 "Enter to insert the last inserted object:\n"
                 "Insertion point or [Change fixed point/Modify parameters/Replace]:10,0\n");
  expectContains(run.drawing, "parameters BOX Last insert parameters 10");
}

// The refused grids lie just outside the accepted range: 3 by 7 makes 21 cells, one more than the
// 4 by 5 grid accepted at the end, and a zero on either side leaves no cell.
TEST(IconMenuCommandScript, BadArgumentsGiveTheSyntaxMessageAndOpenNothing) {
  struct Case {
    const char* name;
    const char* answers;
  } cases[] = {
      {"three rows of seven", "3\n7\n"},
      {"no rows", "0\n3\n"},
      {"no columns", "2\n0\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScriptRun run = runObjects({}, std::string("CMD_TRV_S\n") + c.answers);
    expectContains(run.transcript, "\nSyntax error in TRVS function arguments: CMD_TRV_S\n");
    // The text stops before the title, so a menu opened under whatever title would be caught.
    expectLacks(run.transcript, "[dialog 105");
  }
  // The largest grid: 4 times 5 asks for 20 names, N0 to N19, and then the title. One name too few
  // would make the title a cell and the cancel line the title.
  std::string twenty = "CMD_TRV_S\n4\n5\n";
  for (int i = 0; i < 20; ++i) twenty += "N" + std::to_string(i) + "\n";
  ScriptRun full = runObjects({}, twenty + "Twenty\n> cancel\n");
  expectContains(full.transcript, "[dialog 105 \"Twenty\"]");
  // The cells are numbered from 101, as click 102 for the second cell shows, so 20 cells end at
  // 120 and 121 is the selection frame after them.
  expectContains(full.transcript, "  121 picture");
  expectContains(full.transcript, "[dialog 105 ended: Cancel]\n");
  expectLacks(full.transcript, "Insertion point");
}

// BOX is placed first in each run, which makes it the last inserted object. A flow that really
// takes the chosen cell must therefore turn ULTIMO_FMASTER from BOX to TYP, while Cancel has to
// leave BOX there.
TEST(IconMenuCommandScript, EachButtonStartsItsFlowWithTheChosenDefinition) {
  struct Case {
    const char* name;
    const char* after;       // the button and the answers of its flow
    const char* shown;       // what the transcript shows of the flow
    const char* inserted;    // the parameters of the object inserted, or null
    const char* lastFile;    // ULTIMO_FMASTER after
  } cases[] = {
      {"Insert, offering Replace", "> click 6\n40,0\n\n",
       "Insertion point or [Change fixed point/Modify parameters/Replace]:40,0",
       "TYP Last insert parameters 10", "\"TYP\""},
      {"Parameters, asked first", "> click 5\n> 150 ok\n40,0\n\n",
       "[dialog 150 ended: OK]\nInsertion point or [Change fixed point/Modify parameters]:40,0",
       "TYP Last insert parameters 10", "\"TYP\""},
      {"Parameter sets, inserting with the set", "> click 4\n> 197 select 1065 Wide\n"
       "> 197 click 1202\n40,0\n\n",
       "[dialog 197 ended: OK]\nInsertion point or [", "TYP Wide 10", "\"TYP\""},
      {"Cancel", "> cancel\n", "[dialog 105 ended: Cancel]", nullptr, "\"BOX\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The query for ULTIMO_FMASTER comes last, after the flow has used up its own answers; an
    // answer too many or too few in a case would shift it onto another prompt.
    ScriptRun run = runObjects({{"BOX", kPlain}, {"TYP", kSets}},
                               "TRLVOBJECT\nBOX\n0,0\n\n" + std::string(kMenu) + c.after +
                                   kLastFile);
    expectContains(run.transcript, c.shown);
    // The line breaks on both sides make the value match only as a whole line, the echo of the
    // query.
    expectContains(run.transcript, std::string("\n") + c.lastFile + "\n");
    if (c.inserted == nullptr) {
      // The one INSERT is the BOX placed before the menu opened; a flow that inserts raises the
      // count to 2.
      EXPECT_EQ(count(run.drawing, "INSERT "), 1) << run.drawing;
    } else {
      expectContains(run.drawing, std::string("parameters ") + c.inserted);
      EXPECT_EQ(count(run.drawing, "INSERT "), 2) << run.drawing;
    }
  }
}

// Replace can be reached by its own button or as a keyword at the insertion prompt of button 6;
// both must end in the same selection prompt.
TEST(IconMenuCommandScript, ReplaceAndInsertFollowedByReplaceRunTheReplaceFlow) {
  for (const char* button : {"> click 3\n", "> click 6\nReplace\n"}) {
    SCOPED_TRACE(button);
    // The point 10,0 picks the BOX object placed at 0,0 and the empty line ends the selection.
    ScriptRun run = runObjects({{"BOX", kPlain}, {"TYP", kSets}},
                               "TRLVOBJECT\nBOX\n0,0\n\n" + std::string(kMenu) + button +
                                   "10,0\n\n");
    expectContains(run.transcript, "Select objects to replace");
    // The count stays at 1 because TYP takes the place of BOX; a 2 would mean that it was inserted
    // beside it.
    EXPECT_EQ(count(run.drawing, "INSERT "), 1) << run.drawing;
    expectContains(run.drawing, "parameters TYP ");
  }
}

}  // namespace
