// ROTATE and DIM: the body turned by the header's transform, and dimensions made by the
// host's command inside the open object block.
#include <gtest/gtest.h>

#include <numbers>

#include "adsapi.h"
#include "core/geometry/sysvar_helpers.h"
#include "objects/draw/draw_rotate.h"
#include "objects/tests/draw_fixture.h"
#include "objects/tests/transcript_marks.h"

namespace trlv {
namespace {

using Entities = std::vector<std::string>;

using RotateTest = test::DrawTest;

// Checks how ROTATE turns the primitives in its body, and how DIM reads its text and gets a
// dimension into the block through the host. The ROTATE texts share one wrapper, which puts the
// header of displacement, centre and angle before the body and closes both the ROTATE and the DRAW
// section. The dimension tests also look outside the block: no dimension may stay in model space,
// and the current dimension style must be the same before and after, whether the run succeeds or
// fails.
std::string rotate(const char* header, const std::string& body) {
  return std::string("ROTATE\n") + header + "\n" + body + "END_ROTATE\nEND\n";
}

TEST_F(RotateTest, Body) {
  const std::string text = "TEXT\nT\n(1 0 0) (\"STANDARD\") (1) (0) (0) (\"a\")\n";
  // With $15 as pi and the centre at x 10, the points 11 and 12 lie 1 and 2 to the right and land
  // at 9 and 8; the tiny y values are rounding of the sine. The text at (1,0) turned by 0.5 lands
  // at the cosine and sine of 0.5. Inside ROTATE a line of equal points and a collinear face are
  // still drawn, unlike at the top level. All failures in the body come back as -2.
  checkDrawCases({
      {"no turn leaves the body", rotate("(0 0 0) (0 0 0) (0)", "LINE\nL\n(1 0 0) (2 0 0)\n"), 1,
       {"LINE 8=L 10=(1,0,0) 11=(2,0,0) 210=(0,0,1)"}},
      {"$15 turns half a turn about the centre",
       rotate("(0 0 0) (10 0 0) ($15)", "LINE\nL\n(11 0 0) (12 0 0)\n"), 1,
       {"LINE 8=L 10=(9,1.22465e-16,0) 11=(8,2.44929e-16,0) 210=(0,0,1)"}},
      {"the displacement moves before the turn",
       rotate("(5 0 0) (0 0 0) (0)", "LINE\nL\n(0 0 0) (0 0 0)\n"), 1,
       {"LINE 8=L 10=(5,0,0) 11=(5,0,0) 210=(0,0,1)"}},
      {"a TEXT gets the angle as its rotation", rotate("(0 0 0) (0 0 0) (0.5)", text), 1,
       {"TEXT 8=T 10=(0.877583,0.479426,0) 40=1 1=a 50=0.5 41=1 51=0 7=STANDARD 71=0 72=0 "
        "210=(0,0,1) 73=0"}},
      {"collinear faces are drawn",
       rotate("(0 0 0) (0 0 0) (0)", "3DFACE\nF\n(0 0 0) (1 0 0) (2 0 0) (3 0 0) (0)\n"), 1,
       {"3DFACE 8=F 10=(0,0,0) 11=(1,0,0) 12=(2,0,0) 13=(3,0,0) 70=0"}},
      {"other keywords are lines to skip",
       rotate("(0 0 0) (0 0 0) (0)", "PLINE\nL\n1 0\n(0 0 0)\nLINE\n(0)\nL\n(0 0 0) (1 0 0)\n"),
       1, {}},
      {"no END_ROTATE fails with -2", "ROTATE\n(0 0 0) (0 0 0) (0)\nLINE\nL\n(0 0 0) (1 0 0)\nEND\n",
       -2, {}},
      {"a PFACE beyond the 100 of a ROTATE",
       rotate("(0 0 0) (0 0 0) (0)", "PFACE\nF\n4 101\n(0 0 0) (1 0 0) (1 1 0) (0 1 0)\n"), -2,
       {}},
      {"a PFACE face naming vertex 0",
       rotate("(0 0 0) (0 0 0) (0)", "PFACE\nF\n4 1\n(0 0 0) (1 0 0) (1 1 0) (0 1 0)\n(0 1 2 3)\n"),
       -2, {}},
  });
}

TEST_F(RotateTest, MirroredTextsAndAttributes) {
  // Set before the cases run, because checkDrawCases() copies it into each new context.
  mirroredCases = true;
  // Group 71 is 4, upside down, where a mirrored text outside ROTATE gets 2.
  checkDrawCases({{"71 is 4 inside ROTATE",
             rotate("(0 0 0) (0 0 0) (0)",
                    "TEXT\nT\n(0 0 0) (\"STANDARD\") (1) (0) (0) (\"a\")\n"
                    "ATTDEF\nA\n(0 0 0) (\"STANDARD\") (1) (0.25) (0) (\"v\") (0) (\"G\") (\"P\")\n"),
             1,
             {"TEXT 8=T 10=(0,0,0) 40=1 1=a 50=0 41=1 51=0 7=STANDARD 71=4 72=0 210=(0,0,1) "
              "73=0",
              "ATTDEF 8=A 10=(0,0,0) 40=1 1=v 50=0.25 41=1 51=0 7=STANDARD 71=4 72=0 "
              "210=(0,0,1) 3=P 2=G 70=0 73=0 74=0"}}});
  ASSERT_EQ(last->attributes.size(), 1u);
  // The header's angle is 0, so the ATTDEF keeps its own 0.25, in the stored attribute as well as
  // in group 50.
  EXPECT_EQ(last->attributes[0].rotation, 0.25);
}

TEST_F(RotateTest, NoEndIsReported) {
  test::startTranscript();
  // END is missing as well, but the status is the -2 of ROTATE and not that of the dispatcher.
  EXPECT_EQ(generate("ROTATE\n(0 0 0) (0 0 0) (0)\n"), -2);
  EXPECT_EQ(test::printed(), "\nError: invalid $ code  in expression: ROTATE");
}

TEST_F(RotateTest, DimensionTexts) {
  // Longer than the 79 characters a dimension text may keep, so both the quoted and the plain form
  // show the cut.
  const std::string hundred(100, 'x');
  const struct {
    const char* what;
    std::string group;
    int result;
    std::string text;
  } cases[] = {
      {"quoted", "(\"12 m\")", 1, "12 m"},
      {"quoted, cut at 79", "(\"" + hundred + "\")", 1, std::string(79, 'x')},
      {"as written, cut at 79", "(" + hundred + ")", 1, std::string(79, 'x')},
      {"the measured text", "(*)", 1, ""},
      {"an S parameter", "($3)", 1, "CD"},
      {"a number times DIMLFAC with DIMDEC decimals", "($7)", 1, "5.00"},
      {"an undefined parameter", "($99)", -1, ""},
      {"no group", "", -1, ""},
  };
  // With these settings the 2.5 of $7 times 2.0 gives 5, written with two decimals as 5.00.
  // Without DIMZIN 0 the zeros could be suppressed and the comparison would fail.
  swapRealSysVar("DIMLFAC", 2.0, true);
  swapIntSysVar("DIMDEC", 2);
  swapIntSysVar("DIMZIN", 0);  // trailing zeros written
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    prepare(c.group + "\n");
    setReal(7, 2.5);
    setText(3, "CD");
    // readDimText() is called without the dispatcher, so the cursor is put by hand on the first
    // body line, index 2.
    last->lines->cursorLine = 2;
    std::string text;
    EXPECT_EQ(readDimText(text, *last), c.result);
    if (c.result > 0) {
      EXPECT_EQ(text, c.text);
    }
  }
}

class DimTest : public RotateTest {
 protected:
  std::string currentStyle() {
    std::string style;
    swapStringSysVar("DIMSTYLE", "", style);
    return style;
  }
  int liveDimensions() {
    int count = 0;
    // The comparison gives 1 for an entity whose text starts with DIMENSION and 0 for others, so
    // the sum is their number.
    for (const std::string& e : modelEntities()) count += e.rfind("DIMENSION", 0) == 0;
    return count;
  }
  static std::string dim(const char* style, const char* kind, const char* text,
                         const char* points) {
    // Style and kind need a line each, while the text group and the points share the third.
    return std::string("DIM\nD\n") + style + "\n" + kind + "\n" + text + " " + points + "\nEND\n";
  }
};

TEST_F(DimTest, AlignedDimensionInTheBlock) {
  // Read before the run, since making the dimension may switch the current style.
  std::string before = currentStyle();
  prepare(dim("Standard", "ALIGNED", "(*)", "(0 0 0) (10 0 0) (10 5 0)"));
  ASSERT_EQ(run(), 1);
  Entities entities = blockEntities();
  ASSERT_EQ(entities.size(), 1u);
  EXPECT_EQ(entities[0].rfind("DIMENSION", 0), 0u) << entities[0];
  // The host numbers the dimension's own anonymous block, so only the start of its name is fixed.
  // Groups 13 and 14 below hold the first two points of the DRAW text.
  EXPECT_NE(entities[0].find(" 2=*D"), std::string::npos) << entities[0];
  EXPECT_NE(entities[0].find(" 13=(0,0,0) 14=(10,0,0)"), std::string::npos) << entities[0];
  EXPECT_EQ(liveDimensions(), 0);
  EXPECT_EQ(currentStyle(), before);
}

TEST_F(DimTest, Failures) {
  // The coordinate arrays live only until the end of this statement, which is enough because
  // acutBuildList copies the points into the list.
  ResbufPtr userLine(acutBuildList(RTDXF0, "LINE", 8, "0", 10, std::array{0.0, 0.0, 0.0}.data(),
                                   11, std::array{1.0, 0.0, 0.0}.data(), 0));
  ASSERT_EQ(acdbEntMake(userLine.get()), RTNORM);
  std::string before = currentStyle();
  const struct {
    const char* what;
    std::string body;
  } cases[] = {
      {"a style missing from the drawing", dim("NOSUCH", "ALIGNED", "(*)", "(0 0 0) (1 0 0) (1 1 0)")},
      {"a kind other than ALIGNED and ANGULAR",
       dim("Standard", "RADIUS", "(*)", "(0 0 0) (1 0 0) (1 1 0)")},
      {"a dimension the host command refuses",
       dim("Standard", "ALIGNED", "(*)", "(0 0 0) (0 0 0) (1 1 0)")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    prepare(c.body);
    // All three causes share the status -10. In the last case both measured points are equal, so
    // there is no length to dimension.
    EXPECT_EQ(run(), -10);
    EXPECT_EQ(currentStyle(), before);
    EXPECT_EQ(modelEntities().size(), 1u);  // the user's line is never taken for the dimension
  }
}

}  // namespace
}  // namespace trlv
