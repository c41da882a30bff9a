// The drawing of the profile command tests.
#include "profile_fixture.h"

#include <memory>

#include "core/geometry/entity_access.h"
#include "core/records/setup_record.h"
#include "dbentities.h"
#include "testing/dxf_audit.h"
#include "testing/temp_folder.h"
#include "transcript.h"
#include "ui/dialog_driver.h"

namespace trlv::test {

namespace {

// Copies plain values out, so the result stays usable after every object is closed. A record that
// can't be opened gives an empty list, just like a record without entities.
std::vector<Drawn> entitiesOf(AcDbObjectId recordId) {
  std::vector<Drawn> out;
  AcDbBlockTableRecord* record = nullptr;
  if (acdbOpenObject(record, recordId, AcDb::kForRead) != Acad::eOk) return out;
  AcDbBlockTableRecordIterator* raw = nullptr;
  record->newIterator(raw);
  // The caller owns the iterator that newIterator makes, so the unique_ptr frees it on return.
  std::unique_ptr<AcDbBlockTableRecordIterator> it(raw);
  record->close();
  for (; !it->done(); it->step()) {
    AcDbEntity* entity = nullptr;
    // An entity that fails to open is left out, so the list can be shorter than the record.
    if (it->getEntity(entity, AcDb::kForRead) != Acad::eOk) continue;
    Drawn d;
    d.type = entity->isA()->dxfName();
    d.layer = entity->layer();
    if (auto* insert = AcDbBlockReference::cast(entity)) {
      d.position = insert->position();
      d.block = insert->blockName();
      d.rotation = insert->rotation();
    } else if (auto* face = AcDbFace::cast(entity)) {
      for (std::uint16_t i = 0; i < 4; ++i) {
        AcGePoint3d corner;
        face->getVertexAt(i, corner);
        d.corners.push_back(corner);
      }
      d.invisible = face->invisibleEdgeFlags();
    }
    // Closed before the next step, since an entity left open for reading would block a later open
    // for writing.
    entity->close();
    out.push_back(d);
  }
  return out;
}

}  // namespace

void ProfileCommandTest::SetUp() {
  ModuleDrawingTest::SetUp();
  trlvhost::dialogDriver().clearQueue();
  trlvhost::dialogDriver().clearFailures();
}

void ProfileCommandTest::TearDown() {
  // Reported before the clearing below would lose them. ADD_FAILURE doesn't return, so the cleanup
  // still runs.
  for (const std::string& failure : trlvhost::dialogDriver().failures()) ADD_FAILURE() << failure;
  trlvhost::dialogDriver().clearQueue();
  trlvhost::dialogDriver().clearFailures();
  ModuleDrawingTest::TearDown();
}

std::vector<Drawn> ProfileCommandTest::modelSpace() {
  std::vector<Drawn> drawn = entitiesOf(db().modelSpaceId());
  // Drops every LWPOLYLINE, not just the one from drawProfile, so a test can't check for polylines
  // through this list.
  std::erase_if(drawn, [](const Drawn& d) { return d.type == "LWPOLYLINE"; });
  return drawn;
}

std::vector<Drawn> ProfileCommandTest::blockContents(const std::string& name) {
  AcDbBlockTable* table = nullptr;
  if (db().getBlockTable(table, AcDb::kForRead) != Acad::eOk) return {};
  AcDbObjectId id;
  const Acad::ErrorStatus es = table->getAt(name.c_str(), id);
  // Closed before the status is looked at, so a name that isn't found leaves no open table behind.
  table->close();
  return es == Acad::eOk ? entitiesOf(id) : std::vector<Drawn>{};
}

std::vector<Drawn> ProfileCommandTest::ofType(const std::vector<Drawn>& all,
                                              const std::string& type) {
  std::vector<Drawn> out;
  for (const Drawn& d : all) {
    if (d.type == type) out.push_back(d);
  }
  return out;
}

bool ProfileCommandTest::shown(const std::string& text) const {
  return trlvhost::transcript().text().find(text) != std::string::npos;
}

}  // namespace trlv::test

namespace trlv::test {

void ProfileCommandTest::drawProfile() {
  // The corners span x 500 to 502 and y 0 to 1, so the pick at 501,0 hits the middle of the bottom
  // edge. Group 90 must match the four vertices, and 70 with 1 closes the outline.
  const ads_point a = {500, 0, 0}, b = {502, 0, 0}, c = {502, 1, 0}, d = {500, 1, 0};
  ResbufPtr polyline(acutBuildList(RTDXF0, "LWPOLYLINE", 8, "0", 90, 4, 70, 1, 10, a, 10, b, 10,
                                   c, 10, d, 0));
  // A failed assertion leaves only this function; the calling test runs on without a profile.
  ASSERT_EQ(acdbEntMake(polyline.get()), RTNORM);
}

void ProfileCommandTest::addLine(Point3 a, Point3 b, const char* layer) {
  const ads_point p = {a.x, a.y, a.z}, q = {b.x, b.y, b.z};
  ASSERT_EQ(
      acdbEntMake(ResbufPtr(acutBuildList(RTDXF0, "LINE", 8, layer, 10, p, 11, q, 0)).get()),
      RTNORM);
}

std::string ProfileCommandTest::readByEzdxf() {
  trlvhost::test::TempFolder folder;
  const std::string saved = folder.file("profiles.dxf");
  EXPECT_EQ(db().dxfOut(saved.c_str()), Acad::eOk);
  return trlvhost::test::runEzdxfScript("coverings/tests/data/profile_blocks.py", {saved}).output;
}

// The read's status is dropped, so an expected empty text doesn't prove that the variable was set.
std::string ProfileCommandTest::textVariable(int index) {
  std::string value;
  getSetupText(index, value);
  return value;
}

double ProfileCommandTest::realVariable(int index) {
  double value = 0.0;
  getSetupReal(index, value);
  return value;
}

}  // namespace trlv::test
