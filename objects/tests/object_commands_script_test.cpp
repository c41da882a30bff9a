// The object commands as a user drives them through the shell: small definition files in a
// support folder, drawing variables set with trlvsetvar, the transcript checked and the saved
// drawing read by ezdxf.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "object_script_fixture.h"

namespace {

using trlvtest::count;
using trlvtest::expectContains;
using trlvtest::runObjects;
using trlvtest::ScriptRun;

// A free object: two lines of the width and depth, with a drag outline.
const char* const kBox =
    "VAR\n$3 = 10\n$40 =\"Width:\"D30.00\n$41 =\"Depth:\"D20.00\nEND_VAR\n"
    "DRAG\n4 4\n(0 0 0) ($40 0 0) ($40 $41 0) (0 $41 0)\n(1 2) (2 3) (3 4) (4 1)\n"
    "DRAW\n2DCONTOUR\nLINE\n2DCONTOUR\n(0 0 0) ($40 0 0)\nLINE\n2DCONTOUR\n($40 0 0) ($40 $41 "
    "0)\nEND\n";

// One line on the layer of the definition, for a definition of the type with more VAR lines.
std::string oneLine(int type, const std::string& moreVar = "", const char* layer = "2DCONTOUR") {
  // The text in moreVar goes between the $3 line and END_VAR, so it must consist of whole lines,
  // each ending in a newline. It must also set $40, because the drawn line ends at ($40 0 0). The
  // layer is written twice, as the head of the DRAW section and as the layer of the LINE.
  return "VAR\n$3 = " + std::to_string(type) + "\n" + moreVar + "END_VAR\nDRAW\n" + layer +
         "\nLINE\n" + layer + "\n(0 0 0) ($40 0 0)\nEND\n";
}

// Ends in a space so that a test can append the stored values as number and value pairs: "41 20 40
// 30" is a depth $41 of 20 and a width $40 of 30. The first 10 is the type given by $3 in the
// definition.
const std::string kBoxValues =
    "parameters BOX Last insert parameters 10 1 (0,0,0) 2 (0,0,0) (0,0,0) ";

TEST(ObjectCommandsScript, AFreeObjectAtAPointHoldsItsDrawingAndItsValues) {
  ScriptRun run = runObjects({{"BOX", kBox}}, "TRLVOBJECT\nBOX\n10,20\n\n");
  // The object is placed away from the origin so that the two kinds of coordinates can be told
  // apart: the insert carries (10,20,0), while the lines of its block stay relative to that point
  // and start at (0,0,0).
  expectContains(run.drawing,
                 "INSERT 2DCONTOUR (10,20,0) rotation 0\n"
                 "  LINE 2DCONTOUR (0,0,0) (30,0,0)\n"
                 "  LINE 2DCONTOUR (30,0,0) (30,20,0)\n");
  // These lines come from the command, not from the DRAW section of BOX, which names only the
  // layer 2DCONTOUR.
  EXPECT_EQ(count(run.drawing, "  LINE TRLV_FIXEDP_X"), 6) << run.drawing;
  expectContains(run.drawing, kBoxValues + "41 20 40 30\n");
  // Without SET_PARINIZIALEOBJ nothing is asked before the point, which offers the rest.
  expectContains(run.transcript,
                 "Object filename <F1>:BOX\n"
                 "Insertion point or [Change fixed point/Modify parameters/Replace]:10,20\n");
}

TEST(ObjectCommandsScript, TheFileNamePromptKeepsTheLastNameTypedEvenWhenItFails) {
  // The first Enter accepts BOX from the drawing variable. MISSING then fails and ends its
  // command, and the Enter of the third command takes MISSING as the default, so the same error
  // appears a second time.
  ScriptRun run = runObjects({{"BOX", kBox}},
                             "(trlvsetvar \"ULTIMO_FMASTER\" \"BOX\")\n"
                             "TRLVOBJECT\n\n0,0\n\n"
                             "TRLVOBJECT\nMISSING\nTRLVOBJECT\n\n");
  expectContains(run.transcript, "Object filename <BOX>:\nInsertion point");
  expectContains(run.drawing, "INSERT 2DCONTOUR (0,0,0)");
  expectContains(run.transcript,
                 "Object filename <BOX>:MISSING\n"
                 "MISSING(.txt) !I cannot find the object definition file\n"
                 "Command: TRLVOBJECT\n"
                 "Object filename <MISSING>:\n"
                 "MISSING(.txt) !I cannot find the object definition file\n");
  // Only the first of the three commands inserts; neither failed name leaves anything in the
  // drawing.
  EXPECT_EQ(count(run.drawing, "INSERT "), 1) << run.drawing;
}

TEST(ObjectCommandsScript, AskingTheParametersFirstAtThePromptsOrInTheDialog) {
  const std::string first = "(trlvsetvar \"SET_PARINIZIALEOBJ\" 1)\n";
  // The answers after BOX are, in order, Enter to skip the parameter set name, 45 for the width,
  // Enter to keep the depth of 20, and the insertion point.
  ScriptRun prompts = runObjects({{"BOX", kBox}}, first +
                                                      "(trlvsetvar \"DLGOGGETTO\" 0)\n"
                                                      "TRLVOBJECT\nBOX\n\n45\n\n0,0\n\n");
  // With the parameters asked first, the point prompt no longer offers Replace, unlike the prompt
  // when SET_PARINIZIALEOBJ is not set.
  expectContains(prompts.transcript,
                 "Name of the parameters set or Enter to assign single parameters:\n"
                 "Width<30>:45\nDepth<20>:\n"
                 "Insertion point or [Change fixed point/Modify parameters]:0,0\n");
  expectContains(prompts.drawing, kBoxValues + "41 20 40 45\n");
  // Control 116 holds the depth, so the stored $41 becomes 5 while the width $40 keeps its default
  // of 30.
  ScriptRun dialog = runObjects({{"BOX", kBox}}, first +
                                                     "(trlvsetvar \"DLGOGGETTO\" 1)\n"
                                                     "TRLVOBJECT\nBOX\n> set 116 5\n> ok\n0,0\n\n");
  expectContains(dialog.transcript, "[dialog 150 ended: OK]\nInsertion point or [Change");
  expectContains(dialog.drawing, kBoxValues + "41 5 40 30\n");
}

TEST(ObjectCommandsScript, CopiesRepeatUntilEnterAndProgressiveLabelsCountOn) {
  // Both definitions in this test set $29 to 1, and the command then asks for another point after
  // each insertion. The last empty line answers that prompt and ends the command.
  ScriptRun copies = runObjects({{"COPIES", oneLine(10, "$29 = 1\n$40 =\"Width:\"D30\n")}},
                                "TRLVOBJECT\nCOPIES\n0,0\n\n100,0\n\n\n");
  EXPECT_EQ(count(copies.drawing, "INSERT 2DCONTOUR"), 2) << copies.drawing;
  expectContains(copies.drawing, "INSERT 2DCONTOUR (100,0,0)");
  // The number is typed once, before the first point. The label at 0,0 stores 7 and the one at
  // 10,0 stores 8, without a second question for the number.
  ScriptRun labels =
      runObjects({{"LABEL", oneLine(26, "$29 = 1\n$40 = 10\n$11034 =\"Number:\"I1\n")}},
                 "(trlvsetvar \"DLGOGGETTO\" 0)\nTRLVOBJECT\nLABEL\n\n7\n0,0\n10,0\n\n");
  expectContains(labels.transcript,
                 "Number<1>:7\nSpecify the insertion point of the progressive label:0,0\n");
  expectContains(labels.drawing, "parameters LABEL Last insert parameters 26");
  expectContains(labels.drawing, "11034 7\n");
  expectContains(labels.drawing, "11034 8\n");
}

TEST(ObjectCommandsScript, ASecondObjectWithTheSameUniqueCodeIsRefused) {
  // The code A1 is the default of $14, so both commands arrive with the same code although nothing
  // is typed for it.
  ScriptRun run = runObjects(
      {{"CODED",
        oneLine(10, "$40 = 10\n$14 =\"Code:\"S\"A1\"\n$11097 =\"Class:\"S\"FURNITURE\"\n")}},
      "TRLVOBJECT\nCODED\n0,0\n\nTRLVOBJECT\nCODED\n5,5\n\n");
  expectContains(run.transcript, "Object with unique code >A1< already exist");
  EXPECT_EQ(count(run.drawing, "INSERT "), 1) << run.drawing;
}

TEST(ObjectCommandsScript, BlockOnlyObjectsAndLabelsInsertNothing) {
  for (int type : {13, 21}) {
    // The script stops after the file name because no insertion point is supplied for types 13 and
    // 21.
    ScriptRun run = runObjects({{"ONLY", oneLine(type, "$40 = 10\n")}}, "TRLVOBJECT\nONLY\n");
    EXPECT_EQ(run.drawing, "") << type;
  }
}

// PLATE draws on another layer, with another default width.
const std::string kPlate = oneLine(10, "$40 =\"Width:\"D50\n$41 =\"Depth:\"D20\n", "2DWALLL");

TEST(ObjectCommandsScript, ReplaceAtTheInsertionPointReplacesTheSelectedObjects) {
  ScriptRun run = runObjects({{"BOX", kBox}, {"PLATE", kPlate}},
                             "TRLVOBJECT\nBOX\n5,5\n\n"
                             "TRLVOBJECT\nPLATE\nReplace\nALL\n\n> ok\n");
  expectContains(run.transcript, "Replace\nSelect objects to replace\nSelect objects: ALL");
  expectContains(run.transcript, "1073 text \"New object ( PLATE )\"");
  // The width is inherited from the replaced box, at its place.
  EXPECT_EQ(count(run.drawing, "INSERT "), 1) << run.drawing;
  // PLATE has a default width of 50, so a line ending at 30 proves that the value came from BOX,
  // and the layer 2DWALLL proves that the block was drawn from PLATE.
  expectContains(run.drawing,
                 "INSERT 2DWALLL (5,5,0) rotation 0\n  LINE 2DWALLL (0,0,0) (30,0,0)\n");
  expectContains(run.drawing, "parameters PLATE Last insert parameters 10");
}

TEST(ObjectCommandsScript, ReplacingRefusesAFirstObjectOfAnotherType) {
  // BOX is type 10 and SEPARATOR type 24. After the refusal the box must still be there, so the
  // check on types has to come before anything is erased.
  ScriptRun run = runObjects({{"BOX", kBox}, {"SEPARATOR", oneLine(24, "$40 = 10\n")}},
                             "TRLVOBJECT\nBOX\n5,5\n\nTRLVOBJECTREP\nSEPARATOR\nALL\n\n");
  expectContains(run.transcript, "The objects must be of the same type");
  expectContains(run.drawing, "INSERT 2DCONTOUR (5,5,0)");
  EXPECT_EQ(count(run.drawing, "INSERT "), 1) << run.drawing;
}

// Two boxes and an object of another definition, each 100 apart; a line that is no object.
const std::string kThreeObjects =
    "TRLVOBJECT\nBOX\n0,0\n\nTRLVOBJECT\nBOX\n100,0\n\nTRLVOBJECT\nOTHER\n200,0\n\n"
    "LINE\n0,50\n10,50\n\n";

ScriptRun modified(const std::string& commands) {
  // OTHER has the same text as BOX and differs only in name, so a test can tell whether a change
  // follows the definition's name or merely its contents. Each call starts from a new run, with
  // nothing carried over from an earlier one.
  return runObjects({{"BOX", kBox}, {"OTHER", kBox}}, kThreeObjects + commands);
}

TEST(ObjectCommandsScript, ModifyOfAPreselectedObjectAsksNothingAndApplyKeepsItsPlace) {
  // The point 10,0 lies on the first box's line from 0 to 30 and selects it before the command
  // starts. Button 7 rebuilds that box where it stands, without asking for a point; the equal box
  // at 100,0 must stay 30 wide.
  ScriptRun run = modified("10,0\nTRLVMODIFY\n> set 115 45\n> click 7\n");
  expectContains(run.transcript, "Command: TRLVMODIFY\n[dialog 150 \"Modify object:BOX\"]");
  expectContains(run.drawing,
                 "INSERT 2DCONTOUR (0,0,0) rotation 0\n  LINE 2DCONTOUR (0,0,0) (45,0,0)\n");
  expectContains(run.drawing,
                 "INSERT 2DCONTOUR (100,0,0) rotation 0\n  LINE 2DCONTOUR (0,0,0) (30,0,0)\n");
  EXPECT_EQ(count(run.drawing, "INSERT "), 3) << run.drawing;
}

TEST(ObjectCommandsScript, ModifyRefusesWhatIsNoParametricObject) {
  ScriptRun line = modified("TRLVMODIFY\n5,50\n*cancel*\n");
  expectContains(line.transcript,
                 "Select object to modify:5,50\nEntity is not a parametric object\n"
                 "Select object to modify:*Cancel*");
  // Enter tries the previous selection once: the line alone.
  ScriptRun previous = modified("SELECT\n5,50\n\nTRLVMODIFY\n\n\n*cancel*\n");
  EXPECT_EQ(count(previous.transcript, "Entity is not a parametric object"), 1)
      << previous.transcript;
}

TEST(ObjectCommandsScript, ModifyWithOkPlacesTheObjectAgain) {
  ScriptRun run = modified("10,0\nTRLVMODIFY\n> set 115 40\n> ok\n0,300\n\n");
  expectContains(run.drawing,
                 "INSERT 2DCONTOUR (0,300,0) rotation 0\n  LINE 2DCONTOUR (0,0,0) (40,0,0)\n");
  // The object must have moved: a box left at the old place would mean that OK had inserted a
  // copy.
  EXPECT_EQ(run.drawing.find("INSERT 2DCONTOUR (0,0,0)"), std::string::npos) << run.drawing;
}

TEST(ObjectCommandsScript, SelectAndAllApplyOnlyTheChangedValuesToObjectsOfTheDefinition) {
  // The second box has another depth: only the width changed in the dialog reaches it.
  const std::string deeper = "105,0\nTRLVMODIFY\n> set 116 60\n> click 7\n";
  // Button 5 reaches the box at 100,0 as well: it takes the width of 45 but keeps its depth of 60,
  // so its second line runs from (45,0,0) to (45,60,0). OTHER stays at 30.
  ScriptRun all = modified(deeper + "10,0\nTRLVMODIFY\n> set 115 45\n> click 5\n");
  expectContains(all.drawing,
                 "INSERT 2DCONTOUR (0,0,0) rotation 0\n  LINE 2DCONTOUR (0,0,0) (45,0,0)\n");
  expectContains(all.drawing,
                 "INSERT 2DCONTOUR (100,0,0) rotation 0\n  LINE 2DCONTOUR (0,0,0) (45,0,0)\n"
                 "  LINE 2DCONTOUR (45,0,0) (45,60,0)\n");
  expectContains(all.drawing,
                 "INSERT 2DCONTOUR (200,0,0) rotation 0\n  LINE 2DCONTOUR (0,0,0) (30,0,0)\n");
  // Button 6 asks for a selection, and the only object picked is OTHER, which is of another
  // definition. Nothing changes, not even the box whose dialog was open, because it was not among
  // the objects picked.
  ScriptRun select = modified(deeper + "10,0\nTRLVMODIFY\n> set 115 45\n> click 6\n205,0\n\n");
  expectContains(select.transcript, "Select objects to modify\nSelect objects: 205,0");
  expectContains(select.drawing,
                 "INSERT 2DCONTOUR (0,0,0) rotation 0\n  LINE 2DCONTOUR (0,0,0) (30,0,0)\n");
  expectContains(select.drawing,
                 "INSERT 2DCONTOUR (200,0,0) rotation 0\n  LINE 2DCONTOUR (0,0,0) (30,0,0)\n");
}

}  // namespace
