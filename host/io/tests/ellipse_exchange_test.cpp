// Ellipses exchanged with another DXF program: an ellipse and an elliptical arc written by
// ezdxf open with their axes and parameters, and a drawing saved as DXF (and through DWG)
// reads back in ezdxf value by value.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "dbapi.h"
#include "testing/dxf_audit.h"
#include "testing/temp_folder.h"
#include "transcript.h"

namespace {

using trlvhost::test::runEzdxf;

// Reals pass through decimal text on the way.
constexpr double kTol = 1e-9;
constexpr double kPi = std::numbers::pi;

// The first ellipse stands upright, with its major axis along Y, and takes the full parameter
// range by default; the second lies at height 5 on its own layer and covers part of the curve, so
// axes, elevation, layer and parameters are all tested with values that differ.
constexpr const char* kWriteEllipses = R"(
doc = ezdxf.new("R2000")
msp = doc.modelspace()
msp.add_ellipse((10, 20), major_axis=(0, 8), ratio=0.25)
msp.add_ellipse((0, 0, 5), major_axis=(3, 0, 0), ratio=0.5, start_param=0.5, end_param=4.0,
                dxfattribs={"layer": "VAULT"})
doc.saveas(sys.argv[1])
)";

// Adding 0.0 after rounding turns -0.0 into 0.0, so the sign of a zero cannot make the text
// comparison fail.
constexpr const char* kReadEllipses = R"(
for e in ezdxf.readfile(sys.argv[1]).modelspace().query("ELLIPSE"):
    r = lambda v: [round(c, 9) + 0.0 for c in v]
    print(e.dxf.layer, r(e.dxf.center), r(e.dxf.major_axis), r(e.dxf.extrusion),
          round(e.dxf.ratio, 9), round(e.dxf.start_param, 9), round(e.dxf.end_param, 9))
)";

// The first line ends in 2 pi rounded to nine places, the end parameter of a full ellipse.
constexpr const char* kExpected =
    "0 [10.0, 20.0, 0.0] [0.0, 8.0, 0.0] [0.0, 0.0, 1.0] 0.25 0.0 6.283185307\n"
    "VAULT [0.0, 0.0, 5.0] [3.0, 0.0, 0.0] [0.0, 0.0, 1.0] 0.5 0.5 4.0\n";

// The ellipses of model space, in drawing order.
std::vector<AcDbObjectId> ellipses(AcDbDatabase& db) {
  std::vector<AcDbObjectId> found;
  AcDbBlockTableRecord* ms = nullptr;
  // A failed open gives an empty list, which the caller's check on the number of ids reports.
  if (acdbOpenObject(ms, db.modelSpaceId(), AcDb::kForRead) != Acad::eOk) return found;
  for (AcDbObjectId id : ms->entityIds()) {
    AcDbEllipse* ellipse = nullptr;
    // The typed open fails for an entity of another class, which is how other kinds are passed
    // over.
    if (acdbOpenObject(ellipse, id, AcDb::kForRead) != Acad::eOk) continue;
    found.push_back(id);
    ellipse->close();
  }
  ms->close();
  return found;
}

class EllipseExchange : public ::testing::Test {
 protected:
  // The transcript is shared between tests, so it is emptied here to keep earlier messages out of
  // this test's failure text.
  void SetUp() override { trlvhost::transcript().clear(); }
  trlvhost::test::TempFolder m_folder;
};

TEST_F(EllipseExchange, AnotherProgramsEllipsesOpenWithTheirAxesAndParameters) {
  const std::string source = m_folder.file("ellipses.dxf");
  const auto written = runEzdxf(kWriteEllipses, {source});
  ASSERT_EQ(written.status, 0) << written.output;
  AcDbDatabase db(false);
  ASSERT_EQ(db.readDwgFile(source.c_str()), Acad::eOk) << trlvhost::transcript().text();
  const std::vector<AcDbObjectId> ids = ellipses(db);
  ASSERT_EQ(ids.size(), 2U);

  AcDbEllipse* whole = nullptr;
  ASSERT_EQ(acdbOpenObject(whole, ids[0], AcDb::kForRead), Acad::eOk);
  EXPECT_TRUE(whole->isClosed());
  // With normal (0,0,1) and major axis (0,8,0) the cross product is (-8,0,0); times 0.25 that
  // gives x = -2, so a flipped normal would show as +2.
  EXPECT_NEAR(whole->minorAxis().x, -2.0, kTol);  // normal x major, a quarter of its length
  whole->close();

  AcDbEllipse* arc = nullptr;
  ASSERT_EQ(acdbOpenObject(arc, ids[1], AcDb::kForRead), Acad::eOk);
  double start = 0.0, end = 0.0;
  arc->getStartParam(start);
  arc->getEndParam(end);
  EXPECT_NEAR(start, 0.5, kTol);
  EXPECT_NEAR(end, 4.0, kTol);
  AcGePoint3d p;
  ASSERT_EQ(arc->getStartPoint(p), Acad::eOk);
  EXPECT_NEAR(p.x, 3 * std::cos(0.5), kTol);
  // The minor radius is 3 * 0.5 = 1.5, and the start point lies at parameter 0.5, not at a true
  // angle of 0.5.
  EXPECT_NEAR(p.y, 1.5 * std::sin(0.5), kTol);
  EXPECT_NEAR(p.z, 5.0, kTol);
  // Parameter and angle agree at the quarter turns but not between them: parameter 0.5 lies at
  // about 0.267 here.
  EXPECT_NEAR(arc->angleAtParam(kPi / 2), kPi / 2, kTol);
  arc->close();
}

TEST_F(EllipseExchange, SavedEllipsesReadBackInAnotherProgramValueByValue) {
  const std::string source = m_folder.file("ellipses.dxf");
  ASSERT_EQ(runEzdxf(kWriteEllipses, {source}).status, 0);
  AcDbDatabase db(false);
  ASSERT_EQ(db.readDwgFile(source.c_str()), Acad::eOk);
  // The drawing goes from DXF to DWG, into a second database and out to DXF again, so a value lost
  // in either format shows in the final comparison.
  const std::string dwg = m_folder.file("through.dwg");
  ASSERT_EQ(db.saveAs(dwg.c_str()), Acad::eOk) << trlvhost::transcript().text();
  AcDbDatabase reopened(false);
  ASSERT_EQ(reopened.readDwgFile(dwg.c_str()), Acad::eOk) << trlvhost::transcript().text();
  const std::string saved = m_folder.file("saved.dxf");
  ASSERT_EQ(reopened.saveAs(saved.c_str()), Acad::eOk) << trlvhost::transcript().text();

  const auto read = runEzdxf(kReadEllipses, {saved});
  EXPECT_EQ(read.output, kExpected);
  const auto audit = trlvhost::test::auditDxf(saved, {"ELLIPSE"});
  EXPECT_EQ(audit.status, 0) << audit.output;
}

}  // namespace
