// 2DSTAIR and REINDEXLABEL through the shell: the stored values read back by ezdxf from the
// objects rebuilt in place.
#include <gtest/gtest.h>

#include <string>

#include "object_script_fixture.h"

namespace {

using trlvtest::count;
using trlvtest::expectContains;
using trlvtest::runObjects;
using trlvtest::ScriptRun;

std::string oneLine(int type, const std::string& moreVar) {
  return "VAR\n$3 = " + std::to_string(type) + "\n" + moreVar +
         "$40 = 30\nEND_VAR\nDRAW\n2DCONTOUR\nLINE\n2DCONTOUR\n(0 0 0) ($40 0 0)\nEND\n";
}

const std::string kHead = " Last insert parameters ";

TEST(StoredValueCommandsScript, StairRepresentationReachesOnlyTheStairs) {
  struct Case {
    const char* before;          // the representation the stairs get first
    const char* answer;
    const char* representation;  // x of the stairs' dimensions after
  } cases[] = {{"SEction", "", "(1,0,0)"},
               {"Overlapped", "SImple", "(1,0,0)"},
               {"", "SEction", "(0,0,0)"},
               {"", "Overlapped", "(2,0,0)"}};
  const std::string picks = "\n10,0\n10,50\n10,100\n\n";
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("answer '") + c.answer + "'");
    ScriptRun run = runObjects(
        {{"RATIO", oneLine(14, "")}, {"RISER", oneLine(15, "")}, {"FREE", oneLine(10, "")}},
        // A stair object is stored with the type of the inner-stair switch in force.
        std::string("TRLVOBJECT\nRATIO\n0,0\n\n(trlvsetvar \"SCALADINTER\" 0)\n"
                    "TRLVOBJECT\nRISER\n0,50\n\n"
                    "TRLVOBJECT\nFREE\n0,100\n\nTRLV2DSTAIR\n") +
            c.before + picks + "TRLV2DSTAIR\n" + c.answer + picks);
    for (const char* stair : {"RATIO 14", "RISER 15"}) {
      std::string expected = stair;
      expected.replace(expected.find(' '), 1, kHead);
      expectContains(run.drawing, expected + " 1 (0,0,0) 2 " + c.representation);
    }
    expectContains(run.drawing, "FREE" + kHead + "10 1 (0,0,0) 2 (0,0,0)");
  }
}

TEST(StoredValueCommandsScript, LabelsAreNumberedOrLetteredFromTheAnswerUpwards) {
  struct Case {
    const char* answer;
    const char* realIndex;  // the label whose index is a real, picked first
    const char* textIndex;  // the label whose index is a text, picked second
  } cases[] = {
      {"7", "7", "8"},
      {"B", "66", "C"},
      {"12ab", "12", "13"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer);
    ScriptRun run = runObjects({{"REAL", oneLine(26, "$11034 =\"Index:\"R1\n")},
                                {"TEXT", oneLine(26, "$11034 =\"Index:\"S\"x\"\n")},
                                {"FREE", oneLine(10, "")}},
                               std::string("TRLVOBJECT\nREAL\n0,0\nTRLVOBJECT\nTEXT\n0,50\n"
                                           "TRLVOBJECT\nFREE\n0,100\n\nTRLVREINDEXLABEL\n") +
                                   c.answer + "\n10,0\n10,50\n10,100\n\n");
    expectContains(run.drawing, "REAL" + kHead + "26 1 (0,0,0) 2 (0,0,0) (0,0,0) 11034 " +
                                    c.realIndex + "\n");
    expectContains(run.drawing, "TEXT" + kHead + "26 1 (0,0,0) 2 (0,0,0) (0,0,0) 11034 " +
                                    c.textIndex + "\n");
    // The free object is refused and the counter kept for the next pick.
    expectContains(run.transcript, "The selected object is not a label\nSelect a label that you "
                                   "want assign the ");
    EXPECT_EQ(count(run.transcript, "The selected object is not a label"), 1);
  }
}

TEST(StoredValueCommandsScript, TheLabelPromptsCountUpAndTheFirstAnswerMayNotBeEmpty) {
  ScriptRun run = runObjects({{"REAL", oneLine(26, "$11034 =\"Index:\"R1\n")}},
                             "TRLVOBJECT\nREAL\n0,0\nTRLVREINDEXLABEL\n\nb\n10,0\n10,40\n\n");
  expectContains(run.transcript,
                 "progressive labels:\nNumber or letter with which to start insertion of the "
                 "progressive labels:b\n"
                 "Select a label that you want assign the letter b, Enter to exit:10,0\n"
                 "Select a label that you want assign the letter c, Enter to exit:10,40\n"
                 "Select a label that you want assign the letter c, Enter to exit:\n");
  expectContains(run.drawing, "11034 98\n");
}

}  // namespace
