// The support files the host ships: the linetypes of acadiso.lin load into a drawing with
// their dashes, and every pattern of acadiso.pat reads.
#include <gtest/gtest.h>

#include <string>

#include "cmds/pattern_file.h"
#include "db/symbol_lookup.h"
#include "dbapi.h"

namespace {

// Loads the shipped linetypes into a new drawing and reads the shipped hatch patterns one by one,
// so a broken entry fails under its own name.
TEST(SupportFiles, TheLinetypesLoadWithTheirDashes) {
  struct Case {
    const char* name;
    int dashes;
  };
  // The count takes in gaps as well as dashes: DASHED is one of each, CENTER two of each. A dot is
  // a dash of zero length, which gives DOT 2.
  const Case cases[] = {{"DASHED", 2}, {"HIDDEN", 2},  {"CENTER", 4},
                        {"DASHDOT", 4}, {"DOT", 2},    {"PHANTOM", 6}};
  AcDbDatabase db;
  ASSERT_EQ(db.loadLineTypeFile("*", "acadiso.lin"), Acad::eOk);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AcDbLinetypeTableRecord* linetype = nullptr;
    ASSERT_EQ(acdbOpenObject(linetype, trlvhost::findRecord(db.linetypeTableId(), c.name), AcDb::kForRead),
              Acad::eOk);
    EXPECT_EQ(linetype->numDashes(), c.dashes);
    EXPECT_GT(linetype->patternLength(), 0.0);
    linetype->close();
  }
  EXPECT_FALSE(trlvhost::findRecord(db.linetypeTableId(), "Continuous").isNull());
}

TEST(SupportFiles, EveryPatternReads) {
  std::string path;
  ASSERT_EQ(acdbHostApplicationServices()->findFile(path, "acadiso.pat"), Acad::eOk);
  std::vector<std::string> names = trlvhost::patternNames(path);
  // Without this an empty list would skip the loop and the test would pass having read nothing.
  ASSERT_GE(names.size(), 8u);
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    trlvhost::PatternLookup found = trlvhost::readPatternFile(path, name);
    EXPECT_TRUE(found.ok());
    EXPECT_FALSE(found.pattern.families.empty());
  }
}

}  // namespace
