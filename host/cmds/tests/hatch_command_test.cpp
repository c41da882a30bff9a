// The HATCH command: patterns with scale and angle on selected boundaries or points given,
// solid fill, its refusals, and undo.
#include <gtest/gtest.h>

#include "testing/cmds_fixture.h"

namespace {

// The fixture draws a square of side 100, and the tests run HATCH on it by script and then look up
// the resulting entity. A script's answers are lines, so an empty line is Enter and takes a
// default or ends a selection. Since theHatch expects at most one hatch, a test that makes several
// has to erase each before the next.
class HatchCommand : public trlvtest::CommandsFixture {
 protected:
  void SetUp() override {
    CommandsFixture::SetUp();
    square = addClosedPolyline({{0, 0}, {100, 0}, {100, 100}, {0, 100}});
  }
  // The only hatch of model space; null when there is none.
  AcDbObjectId theHatch() {
    // With more than one hatch the last one found would be returned.
    AcDbObjectId found;
    for (AcDbObjectId id : entityIds()) {
      AcDbHatch* hatch = nullptr;
      // Opening through an AcDbHatch pointer fails for an entity of another class, which is how
      // the others are passed over.
      if (acdbOpenObject(hatch, id, AcDb::kForRead) != Acad::eOk) continue;
      found = id;
      hatch->close();
    }
    return found;
  }
  AcDbObjectId square;
};

TEST_F(HatchCommand, PatternsAndSolidFillOnASelectedPolyline) {
  struct Case {
    const char* name;
    const char* answers;  // after the command name, before the boundary pick
    const char* pattern;
    bool solid;
    // ANSI31 lines are 3.175 apart across the square's diagonal of 141.42, which gives 44.5 and so
    // 44 or 45. Scale 2 halves that to 22 or 23, and the two crossed families of ANSI37 double it
    // to between 88 and 90.
    int minLines, maxLines;
  };
  // In the second case the empty lines accept the default pattern and the default angle. The
  // lower-case ansi37 must come back as ANSI37.
  const Case cases[] = {
      {"ANSI31 at scale 1", "ANSI31\n1\n0\n", "ANSI31", false, 44, 45},
      {"the default pattern, scale 2", "\n2\n\n", "ANSI31", false, 22, 23},
      {"ANSI37 crossed", "ansi37\n1\n0\n", "ANSI37", false, 88, 90},
      {"solid fill asks no scale", "S\n", "SOLID", true, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(run(std::string("HATCH\n") + c.answers + "50,0\n\n").ok());
    AcDbObjectId id = theHatch();
    ASSERT_FALSE(id.isNull()) << transcript();
    AcDbHatch* hatch = nullptr;
    ASSERT_EQ(acdbOpenObject(hatch, id, AcDb::kForWrite), Acad::eOk);
    EXPECT_STREQ(hatch->patternName(), c.pattern);
    EXPECT_EQ(hatch->isSolidFill(), c.solid);
    EXPECT_EQ(hatch->numLoops(), 1);
    EXPECT_GE(hatch->numHatchLines(), c.minLines);
    EXPECT_LE(hatch->numHatchLines(), c.maxLines);
    // The hatch is opened for writing so that it can be erased here, which leaves theHatch one to
    // find in the next case.
    hatch->erase();
    hatch->close();
  }
}

TEST_F(HatchCommand, ABoundaryOfPointsGiven) {
  // The empty line after the angle selects no object and leads on to points; C closes the outline
  // after the fourth.
  ASSERT_TRUE(run("HATCH\nNET\n1\n0\n\n0,0\n10,0\n10,10\n0,10\nC\n\n").ok());
  AcDbObjectId id = theHatch();
  ASSERT_FALSE(id.isNull()) << transcript();
  AcDbHatch* hatch = nullptr;
  ASSERT_EQ(acdbOpenObject(hatch, id, AcDb::kForRead), Acad::eOk);
  // NET: lines 3.2 apart both ways across a 10 x 10 square: 3 or 4 each way.
  EXPECT_GE(hatch->numHatchLines(), 6);
  EXPECT_LE(hatch->numHatchLines(), 8);
  hatch->close();
}

TEST_F(HatchCommand, RefusalsSayWhyAndAddNothing) {
  struct Case {
    const char* name;
    const char* script;
    const char* message;
  };
  // At scale 0.001 the lines would be 0.003175 apart, about 44,500 across the diagonal.
  const Case cases[] = {
      {"too tight", "HATCH\nANSI31\n0.001\n0\n50,0\n\n", "Hatch is too tight, use a bigger scale factor"},
      {"unknown pattern", "HATCH\nNOSUCH\n", "Unknown pattern name \"NOSUCH\""},
      {"a line is no boundary", "HATCH\nANSI31\n1\n0\n500,5\n\n", "nothing is hatched"},
  };
  // The line is added before the loop, so it is part of each count taken there. It lies well away
  // from the square, so the pick at 500,5 meets nothing else.
  addLine({400, 5, 0}, {600, 5, 0});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::size_t before = entityIds().size();
    run(c.script);
    EXPECT_NE(transcript().find(c.message), std::string::npos) << transcript();
    EXPECT_EQ(entityIds().size(), before);
  }
}

TEST_F(HatchCommand, UTakesTheHatchAway) {
  ASSERT_TRUE(run("HATCH\nANSI31\n1\n0\n50,0\n\n").ok()) << transcript();
  ASSERT_FALSE(theHatch().isNull());
  ASSERT_TRUE(run("U\n").ok());
  EXPECT_TRUE(theHatch().isNull());
  EXPECT_NE(transcript().find("HATCH"), std::string::npos);
}

}  // namespace
