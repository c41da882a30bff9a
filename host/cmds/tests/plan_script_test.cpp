// A plan drawn by a script through the shell: drawing, editing, undo, WBLOCK and -INSERT,
// dimensions and a hatch, saved as DXF. The saved drawing holds exactly the expected
// entities, and ezdxf audits it without a problem.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dbapi.h"
#include "testing/dxf_audit.h"
#include "testing/host_fixture.h"

namespace {

std::vector<std::string> modelSpaceKinds(AcDbDatabase& db) {
  std::vector<std::string> kinds;
  AcDbBlockTableRecord* space = nullptr;
  if (acdbOpenObject(space, db.modelSpaceId(), AcDb::kForRead) != Acad::eOk) return kinds;
  for (AcDbObjectId id : space->entityIds()) {
    AcDbEntity* entity = nullptr;
    if (acdbOpenObject(entity, id, AcDb::kForRead) != Acad::eOk) continue;  // erased
    kinds.push_back(std::string(entity->isA()->name()) + " " + entity->layer());
    entity->close();
  }
  space->close();
  return kinds;
}

// The rotated line stands on the origin; the stretch took the polyline's right side to x 120.
void expectGeometry(AcDbDatabase& db) {
  AcDbBlockTableRecord* space = nullptr;
  ASSERT_EQ(acdbOpenObject(space, db.modelSpaceId(), AcDb::kForRead), Acad::eOk);
  const AcDbObjectIdArray ids = space->entityIds();
  space->close();
  constexpr double kTol = 1e-9;  // drawing units; the edits are exact but for rounding of pi
  AcDbLine* line = nullptr;
  ASSERT_EQ(acdbOpenObject(line, ids[0], AcDb::kForRead), Acad::eOk);
  EXPECT_NEAR(line->endPoint().x, 0.0, kTol);
  EXPECT_NEAR(line->endPoint().y, 100.0, kTol);
  line->close();
  AcDbPolyline* outline = nullptr;
  ASSERT_EQ(acdbOpenObject(outline, ids[3], AcDb::kForRead), Acad::eOk);
  AcGePoint3d corner;
  outline->getPointAt(1, corner);
  EXPECT_NEAR(corner.x, 120.0, kTol);
  outline->getPointAt(0, corner);
  EXPECT_NEAR(corner.x, 0.0, kTol);
  outline->close();
}

TEST(PlanScript, SavesExactlyTheExpectedEntitiesAndAuditsClean) {
  trlvhost::test::TempFolder folder;
  std::string script = trlvhost::test::readFile(std::string(TRLV_TEST_DATA_DIR) + "/plan_session.scr");
  script = trlvhost::test::replaceAll(script, "@DIR@", folder.path());
  std::string saved = folder.path() + "/plan.dxf";
  trlvhost::test::ShellResult run = trlvhost::test::runShellScript(script, {"--module", "none", "--support", folder.path()});
  ASSERT_EQ(run.exitStatus, 0) << run.out << run.err;

  AcDbDatabase db(false);
  ASSERT_EQ(db.readDwgFile(saved.c_str()), Acad::eOk) << run.out;
  // The rotated line, the moved line, the arc (its erase undone), the stretched polyline on
  // WALLS; the copy undone; the inserted block, two dimensions on DIMS and the hatch on HATCH.
  EXPECT_EQ(modelSpaceKinds(db),
            (std::vector<std::string>{"AcDbLine WALLS", "AcDbLine WALLS", "AcDbArc WALLS",
                                      "AcDbPolyline WALLS", "AcDbBlockReference WALLS",
                                      "AcDbRotatedDimension DIMS",
                                      "AcDbRotatedDimension DIMS", "AcDbHatch HATCH"}))
      << run.out;
  expectGeometry(db);
  trlvhost::test::AuditRun audit =
      trlvhost::test::auditDxf(saved, {"LINE", "ARC", "LWPOLYLINE", "INSERT", "DIMENSION", "HATCH"});
  EXPECT_EQ(audit.status, 0) << audit.output;
}

}  // namespace
