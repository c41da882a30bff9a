// The drawing extents of a drawing just read: the file's own when it states them, else
// measured from its entities; and kept up to date by the edits that follow the read.
#include <gtest/gtest.h>

#include "dbapi.h"
#include "drawing_samples.h"
#include "testing/temp_folder.h"
#include "transcript.h"

namespace {

using trlvtest::appendLine;

// A file of another program that states no extents: only entities.
constexpr const char* kDxfWithoutExtents =
    "0\nSECTION\n2\nENTITIES\n"
    "0\nLINE\n8\n0\n10\n-4\n20\n1\n30\n0\n11\n6\n21\n3\n31\n0\n"
    "0\nCIRCLE\n8\n0\n10\n20\n20\n20\n30\n0\n40\n5\n"
    "0\nENDSEC\n0\nEOF\n";

class ReadExtents : public ::testing::Test {
 protected:
  void SetUp() override { trlvhost::transcript().clear(); }
  trlvhost::test::TempFolder m_folder;
};

TEST_F(ReadExtents, AFileWithoutExtentsGetsThoseOfItsEntities) {
  std::string path = m_folder.write("foreign.dxf", kDxfWithoutExtents);
  AcDbDatabase db(false);
  ASSERT_EQ(db.readDwgFile(path.c_str()), Acad::eOk) << trlvhost::transcript().text();
  EXPECT_EQ(db.extmin(), AcGePoint3d(-4, 1, 0));
  EXPECT_EQ(db.extmax(), AcGePoint3d(25, 25, 0));
}

TEST_F(ReadExtents, EditsAfterAReadGrowTheExtents) {
  // Each row: a drawing read in one of the formats; its extents first as saved, then grown by
  // a line drawn after the read (the read must leave the bookkeeping of closes working).
  struct Case {
    const char* name;
    const char* file;
  };
  const Case cases[] = {{"DXF", "drawing.dxf"}, {"binary", "drawing.dwg"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AcDbDatabase saved(true);
    appendLine(saved, AcGePoint3d(0, 0, 0), AcGePoint3d(10, 5, 0));
    std::string path = m_folder.file(c.file);
    ASSERT_EQ(saved.saveAs(path.c_str()), Acad::eOk) << trlvhost::transcript().text();
    AcDbDatabase db(false);
    ASSERT_EQ(db.readDwgFile(path.c_str()), Acad::eOk) << trlvhost::transcript().text();
    EXPECT_EQ(db.extmin(), AcGePoint3d(0, 0, 0));
    EXPECT_EQ(db.extmax(), AcGePoint3d(10, 5, 0));
    appendLine(db, AcGePoint3d(-2, 3, 0), AcGePoint3d(40, 30, 0));
    EXPECT_EQ(db.extmin(), AcGePoint3d(-2, 0, 0));
    EXPECT_EQ(db.extmax(), AcGePoint3d(40, 30, 0));
  }
}

}  // namespace
