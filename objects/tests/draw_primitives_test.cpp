// The drawing primitives: golden entity lists of small DRAW texts, one per primitive and case.
// Entities list their groups as the host files them; a colour other than 256 would show.
#include <gtest/gtest.h>

#include "objects/tests/draw_fixture.h"
#include "objects/tests/transcript_marks.h"

namespace trlv {
namespace {

using Entities = std::vector<std::string>;

using PrimitivesTest = test::DrawTest;

// Pairs small DRAW texts with the exact status and entity list that each primitive must give, for
// lines, faces, curves, texts and hatches. The cases run through checkDrawCases(), which supplies
// the parameters $3, $7 and others, so a text can name them without setting them. A positive
// status with an empty list stands for input that is accepted but draws nothing, and a negative
// one for a failed primitive. The unit square below serves as the corner list of PLINE, PFACE and
// SPOLIG, whose faces count its corners from 1.
const char* kSquare = "(0 0 0) (1 0 0) (1 1 0) (0 1 0)\n";

TEST_F(PrimitivesTest, LinesAndFaces) {
  // The first 4 counts the points and the second the edges; the pair (4 1) is what closes the
  // square.
  std::string pline = std::string("PLINE\nL1\n4 4\n") + kSquare + "(1 2) (2 3) (3 4) (4 1)\nEND\n";
  // A negative number hides the edge that starts at that corner. Here it is the third, so group 70
  // gets the third bit, 4, while the corner itself is still vertex 3.
  std::string pface = std::string("PFACE\nL1\n4 1\n") + kSquare + "(1 2 -3 4)\nEND\n";
  std::string pfaceBad = std::string("PFACE\nL1\n4 1\n") + kSquare + "(1 2 3 5)\nEND\n";
  std::string spolig = std::string("SPOLIG\nS\n(0 0 0) (1 0 0) (0 1 0)\n4\n") + kSquare + "END\n";
  // $7 is 2.5 and reaches group 70 as 2, so the fraction is cut. In the SPOLIG case 9 is 1 + 8 and
  // 12 is 4 + 8: the diagonal is edge 1 of one face and edge 3 of the other, and edge 4 has no
  // length in either. The single LWPLINE is listed as three strings, as its vertex and SEQEND
  // follow the POLYLINE.
  checkDrawCases({
      {"LINE of equal points draws nothing", "LINE\nL1\n(5 5 0) (5 5 0)\nEND\n", 1, {}},
      {"LINE", "LINE\nL1\n(0 0 0) (10 -2.5 0)\nEND\n", 1,
       {"LINE 8=L1 10=(0,0,0) 11=(10,-2.5,0) 210=(0,0,1)"}},
      {"PLINE 4 4 closes the square", pline.c_str(), 1,
       {"LINE 8=L1 10=(0,0,0) 11=(1,0,0) 210=(0,0,1)",
        "LINE 8=L1 10=(1,0,0) 11=(1,1,0) 210=(0,0,1)",
        "LINE 8=L1 10=(1,1,0) 11=(0,1,0) 210=(0,0,1)",
        "LINE 8=L1 10=(0,1,0) 11=(0,0,0) 210=(0,0,1)"}},
      {"PFACE with the third number negative", pface.c_str(), 1,
       {"3DFACE 8=L1 10=(0,0,0) 11=(1,0,0) 12=(1,1,0) 13=(0,1,0) 70=4"}},
      {"PFACE naming vertex 5 of 4", pfaceBad.c_str(), -3, {}},
      {"3DFACE of collinear corners draws nothing",
       "3DFACE\nF\n(0 0 0) (1 0 0) (2 0 0) (3 0 0) (0)\nEND\n", 1, {}},
      {"3DFACE with its code from a parameter",
       "3DFACE\nF\n(0 0 0) (1 0 0) (1 1 0) (0 1 0) ($7)\nEND\n", 1,
       {"3DFACE 8=F 10=(0,0,0) 11=(1,0,0) 12=(1,1,0) 13=(0,1,0) 70=2"}},
      {"SPOLIG fills the unit square with two faces", spolig.c_str(), 1,
       {"3DFACE 8=S 10=(0,1,0) 11=(1,0,0) 12=(1,1,0) 13=(0,1,0) 70=9",
        "3DFACE 8=S 10=(0,1,0) 11=(0,0,0) 12=(1,0,0) 13=(0,1,0) 70=12"}},
      {"LWPLINE (0 0 1) with one vertex", "LWPLINE\nP\n(0 0 1) (1)\n(5 5 0) (0 0 0)\nEND\n", 1,
       {"POLYLINE 8=P 66=1 10=(0,0,0) 70=1 40=0 41=0 75=0 210=(0,0,1)",
        "VERTEX 8=P 10=(5,5,0) 40=0 41=0 42=0 70=0 50=0", "SEQEND 8=P"}},
      {"CIRCLE", "CIRCLE\nC\n(1 2 0) (0 0 1) (3 0 0)\nEND\n", 1,
       {"CIRCLE 8=C 10=(1,2,0) 40=3 210=(0,0,1)"}},
      {"ARC", "ARC\nC\n(1 2 0) (0 0 1) (3 0 0 1.5)\nEND\n", 1,
       {"ARC 8=C 10=(1,2,0) 40=3 210=(0,0,1) 50=0 51=1.5"}},
  });
}

TEST_F(PrimitivesTest, Texts) {
  // Code 201 in the point group becomes 72=1 and 73=2, and the point is then repeated in group 11.
  // An unknown style falls back to STANDARD. Precision 2 writes the 2.5 of $7 as 2.50 but leaves
  // the text of $3 alone.
  checkDrawCases({
      {"TEXT code 201 and a missing style",
       "TEXT\nT\n(1 2 0 201) (\"NOSTYLE\") (2.5) (0)\n(0) (\"Hi\")\nEND\n", 1,
       {"TEXT 8=T 10=(1,2,0) 40=2.5 1=Hi 50=0 41=1 51=0 7=STANDARD 71=0 72=1 11=(1,2,0) "
        "210=(0,0,1) 73=2"}},
      {"a real parameter at precision 2", "TEXT\nT\n(0 0 0) (\"STANDARD\") (1) (0) (2) ($7)\nEND\n",
       1,
       {"TEXT 8=T 10=(0,0,0) 40=1 1=2.50 50=0 41=1 51=0 7=STANDARD 71=0 72=0 210=(0,0,1) 73=0"}},
      {"an S parameter gives its text", "TEXT\nT\n(0 0 0) (\"STANDARD\") (1) (0) (2) ($3)\nEND\n",
       1,
       {"TEXT 8=T 10=(0,0,0) 40=1 1=CD 50=0 41=1 51=0 7=STANDARD 71=0 72=0 210=(0,0,1) 73=0"}},
      {"TEXTNS joins AB and CD",
       "TEXTNS\nT\n(0 0 0) (\"STANDARD\") (1) (0) (2) (0) (\"AB\") (0) ($3)\nEND\n", 1,
       {"TEXT 8=T 10=(0,0,0) 40=1 1=ABCD 50=0 41=1 51=0 7=STANDARD 71=0 72=0 210=(0,0,1) 73=0"}},
      {"an undefined parameter fails TEXT",
       "TEXT\nT\n(0 0 0) (\"STANDARD\") (1) (0) (2) ($99)\nEND\n", -8, {}},
      {"ATTDEF with flags 2",
       "ATTDEF\nA\n(0 0 0) (\"STANDARD\") (2) (0) (0) (\"v\") (2) (\"TAG\") (\"Prompt\")\nEND\n", 1,
       {"ATTDEF 8=A 10=(0,0,0) 40=2 1=v 50=0 41=1 51=0 7=STANDARD 71=0 72=0 210=(0,0,1) "
        "3=Prompt 2=TAG 70=2 73=0 74=0"}},
  });
  // This reads the context of the last case in the table, so the ATTDEF case has to stay at the
  // end.
  ASSERT_EQ(last->attributes.size(), 1u);
  EXPECT_EQ(last->attributes[0].flags, 2);
  EXPECT_EQ(last->attributes[0].tag, "TAG");
  EXPECT_EQ(last->attributes[0].prompt, "Prompt");
}

TEST_F(PrimitivesTest, MirroredObjectTexts) {
  prepare("TEXT\nT\n(0 0 0) (\"STANDARD\") (1) (0) (0) (\"a\")\n"
          "TEXTNS\nT\n(0 0 0) (\"STANDARD\") (1) (0) (1) (0) (\"b\")\nEND\n");
  // The flag belongs to the context, so it is set between prepare() and run().
  last->mirrored = true;
  ASSERT_EQ(run(), 1);
  for (const std::string& text : blockEntities()) {
    // Value 2 in group 71 marks a text as backwards. The blanks around it keep longer codes and
    // values from matching.
    EXPECT_NE(text.find(" 71=2 "), std::string::npos) << text;
  }
}

TEST_F(PrimitivesTest, Hatches) {
  // The count line is read even under flag (0), so x fails there with -9, while a valid count
  // succeeds although no groups follow. In the last case the count asks for two vertices, but only
  // one group is left after (1 0 0).
  checkDrawCases({
      {"HATCH with flag (0) and a bad count line still fails", "HATCH\n(0)\nH\nANSI31\nx\nEND\n",
       -9, {}},
      {"HATCH with flag (0) reads no groups", "HATCH\n(0)\nH\nANSI31\n4\nEND\n", 1, {}},
      {"a missing vertex group", "HATCH\nH\nANSI31\n2\n(1 0 0) (0 0 0)\nEND\n", -9, {}},
  });
}

}  // namespace
}  // namespace trlv
