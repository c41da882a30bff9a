// The drawing of the profile command tests.
#include "profile_fixture.h"

#include <memory>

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
