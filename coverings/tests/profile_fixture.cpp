// The drawing of the profile command tests.
#include "profile_fixture.h"

#include <memory>

#include "core/geometry/entity_access.h"
#include "core/records/setup_record.h"
#include "coverings/profile_input_services.h"
#include "dbentities.h"
#include "testing/dxf_audit.h"
#include "testing/temp_folder.h"
#include "transcript.h"
#include "ui/dialog_driver.h"

namespace trlv::test {

namespace {

std::vector<Drawn> entitiesOf(AcDbObjectId recordId) {
  std::vector<Drawn> out;
  AcDbBlockTableRecord* record = nullptr;
  if (acdbOpenObject(record, recordId, AcDb::kForRead) != Acad::eOk) return out;
  AcDbBlockTableRecordIterator* raw = nullptr;
  record->newIterator(raw);
  std::unique_ptr<AcDbBlockTableRecordIterator> it(raw);
  record->close();
  for (; !it->done(); it->step()) {
    AcDbEntity* entity = nullptr;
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
  ProfileInputServices& services = profileInputServices();
  services.selectContourEntities = [this](int& ok, const char* prompt, int, bool) -> PointNode* {
    profilePrompts.push_back(prompt);
    ok = 1;
    if (profiles.empty()) return nullptr;
    PointNode* profile = profiles.front().release();
    profiles.pop_front();
    return profile;
  };
}

void ProfileCommandTest::TearDown() {
  for (const std::string& failure : trlvhost::dialogDriver().failures()) ADD_FAILURE() << failure;
  trlvhost::dialogDriver().clearQueue();
  trlvhost::dialogDriver().clearFailures();
  profileInputServices() = ProfileInputServices{};
  ModuleDrawingTest::TearDown();
}

std::vector<Drawn> ProfileCommandTest::modelSpace() { return entitiesOf(db().modelSpaceId()); }

std::vector<Drawn> ProfileCommandTest::blockContents(const std::string& name) {
  AcDbBlockTable* table = nullptr;
  if (db().getBlockTable(table, AcDb::kForRead) != Acad::eOk) return {};
  AcDbObjectId id;
  const Acad::ErrorStatus es = table->getAt(name.c_str(), id);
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

CurveNode* ProfileCommandTest::curvesOfSelection(const ads_name picked, const ads_name selection) {
  std::int32_t length = 0;
  acedSSLength(selection, &length);
  CurveNode* first = nullptr;
  CurveNode* rest = nullptr;
  for (std::int32_t i = 0; i < length; ++i) {
    ads_name entity;
    acedSSName(selection, i, entity);
    Point3 ends[2];
    ArcData arc;
    Point3 normal;
    CurveNode* node = nullptr;
    if (getLinePoints(entity, ends)) {
      const double values[6] = {ends[0].x, ends[0].y, ends[0].z, ends[1].x, ends[1].y, ends[1].z};
      node = newCurveNode(values, nullptr, kCurveLine, nullptr);
    } else if (getArcData(entity, arc, &normal)) {
      const double values[6] = {arc.centre.x, arc.centre.y,   arc.centre.z,
                                arc.radius,   arc.startAngle, arc.endAngle};
      node = newCurveNode(values, &normal, kCurveArc, nullptr);
    } else {
      continue;
    }
    if (entity[0] == picked[0] && entity[1] == picked[1]) {
      first = node;
    } else {
      node->next = rest;
      rest = node;
    }
  }
  if (first == nullptr) return rest;
  first->next = rest;
  return first;
}

void ProfileCommandTest::addLine(Point3 a, Point3 b) {
  const ads_point p = {a.x, a.y, a.z}, q = {b.x, b.y, b.z};
  ASSERT_EQ(acdbEntMake(ResbufPtr(acutBuildList(RTDXF0, "LINE", 8, "0", 10, p, 11, q, 0)).get()),
            RTNORM);
}

std::string ProfileCommandTest::readByEzdxf() {
  trlvhost::test::TempFolder folder;
  const std::string saved = folder.file("profiles.dxf");
  EXPECT_EQ(db().dxfOut(saved.c_str()), Acad::eOk);
  return trlvhost::test::runEzdxfScript("coverings/tests/data/profile_blocks.py", {saved}).output;
}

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
