// A dimension's own overall scale: read through its style until it has one, kept among its
// style overrides as the platform keeps them, and read back from both drawing formats.
#include <gtest/gtest.h>

#include <string>

#include "dbapi.h"
#include "entity_test_support.h"
#include "testing/temp_folder.h"

namespace enttest {
namespace {

// Puts a dimension on a style of known DIMSCALE, sets a scale of its own, and checks the value
// through dimscale() and through the extended data under "ACAD". The helpers work by object id and
// open and close the dimension on each call, so a test must not keep it open between them. The
// last test saves the drawing, reads the file into a second database and looks at the scale there.
class DimensionScaleTest : public EntityTest {
 protected:
  // A rotated dimension on a new style whose DIMSCALE is styleScale; closed.
  AcDbObjectId addDimension(double styleScale) {
    AcDbDimStyleTable* table = nullptr;
    EXPECT_EQ(db.getDimStyleTable(table, AcDb::kForWrite), Acad::eOk);
    AcDbObjectId styleId;
    // The style is made on the first call in a database; a later call finds it by name and keeps
    // its DIMSCALE, whatever styleScale says. Calls within one test therefore pass the same value.
    if (table->getAt("trlvdim", styleId) != Acad::eOk) {
      auto* style = new AcDbDimStyleTableRecord();
      style->setName("trlvdim");
      resbuf value{};
      value.restype = RTREAL;
      value.resval.rreal = styleScale;
      EXPECT_TRUE(style->setVar("DIMSCALE", value));
      EXPECT_EQ(table->add(styleId, style), Acad::eOk);
      style->close();
    }
    table->close();
    AcDbEntity* dimension =
        new AcDbRotatedDimension(0.0, {0, 0, 0}, {100, 0, 0}, {50, 20, 0}, nullptr, styleId);
    const AcDbObjectId id = addToModelSpace(dimension);
    dimension->close();
    return id;
  }
  static double scaleOf(AcDbObjectId id) {
    AcDbDimension* dimension = nullptr;
    EXPECT_EQ(acdbOpenObject(dimension, id, AcDb::kForRead), Acad::eOk);
    // The -1.0 is a scale that no test expects, so a failed open cannot pass for a match.
    if (dimension == nullptr) return -1.0;
    const double scale = dimension->dimscale();
    dimension->close();
    return scale;
  }
  static void setScale(AcDbObjectId id, double scale) {
    AcDbDimension* dimension = nullptr;
    ASSERT_EQ(acdbOpenObject(dimension, id, AcDb::kForWrite), Acad::eOk);
    EXPECT_EQ(dimension->setDimscale(scale), Acad::eOk);
    dimension->close();
  }
  static std::string overrides(AcDbObjectId id) {
    AcDbObject* object = nullptr;
    EXPECT_EQ(acdbOpenObject(object, id, AcDb::kForRead), Acad::eOk);
    // The list belongs to the caller, and ResbufPtr frees it after it has been turned into text.
    ResbufPtr data(object->xData("ACAD"));
    object->close();
    return describe(data.get());
  }
};

TEST_F(DimensionScaleTest, TheStylesScaleUntilTheDimensionHasItsOwn) {
  const AcDbObjectId id = addDimension(2.0);
  EXPECT_EQ(scaleOf(id), 2.0);
  setScale(id, 100.0);
  EXPECT_EQ(scaleOf(id), 100.0);
  setScale(id, 50.0);
  EXPECT_EQ(scaleOf(id), 50.0);
  const std::string data = overrides(id);
  // Two pairs would put the first and the last 1040 at different places, so the scale of 50 must
  // have replaced the 100 and not joined it.
  EXPECT_EQ(data.find("1040"), data.rfind("1040")) << "one DIMSCALE pair\n" << data;
}

TEST_F(DimensionScaleTest, OtherOverridesStay) {
  const AcDbObjectId id = addDimension(1.0);
  {
    AcDbObject* object = nullptr;
    ASSERT_EQ(acdbOpenObject(object, id, AcDb::kForWrite), Acad::eOk);
    // An override is a pair inside the DSTYLE braces, a 1070 with the code and then its value:
    // here 41 with 3.5. Setting the scale must add its own pair and keep this one.
    ResbufPtr arrows(acutBuildList(1001, "ACAD", 1000, "DSTYLE", 1002, "{", 1070, 41, 1040, 3.5,
                                   1002, "}", 0));
    EXPECT_EQ(object->setXData(arrows.get()), Acad::eOk);
    object->close();
  }
  setScale(id, 20.0);
  EXPECT_EQ(scaleOf(id), 20.0);
  const std::string data = overrides(id);
  EXPECT_NE(data.find("3.5"), std::string::npos) << data;
}

TEST_F(DimensionScaleTest, TheOwnScaleIsReadBackFromBothFormats) {
  for (const char* name : {"scaled.dxf", "scaled.dwg"}) {
    SCOPED_TRACE(name);
    const AcDbObjectId id = addDimension(1.0);
    // The style says 1.0, so a 75 read back can come only from the dimension's own override.
    setScale(id, 75.0);
    trlvhost::test::TempFolder folder;
    const std::string path = folder.file(name);
    ASSERT_EQ(db.saveAs(path.c_str()), Acad::eOk);
    // With false the database starts without a default drawing, as readDwgFile needs it.
    AcDbDatabase read(false);
    ASSERT_EQ(read.readDwgFile(path.c_str()), Acad::eOk);
    AcDbBlockTableRecord* space = nullptr;
    ASSERT_EQ(acdbOpenObject(space, read.modelSpaceId(), AcDb::kForRead), Acad::eOk);
    // The newest entity is last. The second round saves the first round's dimension too, since db
    // lives through both.
    const AcDbObjectId last = space->entityIds().back();
    space->close();
    acdbHostApplicationServices()->setWorkingDatabase(&read);
    EXPECT_EQ(scaleOf(last), 75.0);
    // Put back before read is destroyed at the end of the round, so the working database is not
    // left pointing at a dead object.
    acdbHostApplicationServices()->setWorkingDatabase(&db);
  }
}

}  // namespace
}  // namespace enttest
