// The host commands' fixture.
#include "testing/cmds_fixture.h"

#include "db/symbol_lookup.h"

namespace trlvtest {

// Prepares a drawing held in the fixture's own db member, plays scripts against it and reads back
// its blocks. The base SetUp comes first, then a new EditorInput resets the editor, and only then
// does db become the working database. The readers share entityIds, while addLine and
// addClosedPolyline share appendToModelSpace.
void CommandsFixture::SetUp() {
  HostFixture::SetUp();
  input = std::make_unique<EditorInput>();
  acdbHostApplicationServices()->setWorkingDatabase(&db);
}

void CommandsFixture::TearDown() {
  // db is destroyed with the fixture, after TearDown, so the host services must let go of it
  // first.
  acdbHostApplicationServices()->setWorkingDatabase(nullptr);
  input.reset();
}

trlvhost::ScriptOutcome CommandsFixture::run(std::string_view script) {
  input->script(script);
  return runCommands();
}

std::vector<AcDbObjectId> CommandsFixture::entityIds(const char* block) {
  std::vector<AcDbObjectId> ids;
  AcDbObjectId owner = block == nullptr ? db.modelSpaceId() : trlvhost::findRecord(db.blockTableId(), block);
  AcDbBlockTableRecord* record = nullptr;
  // A block that cannot be opened gives an empty list, the same answer as a block without live
  // entities.
  if (acdbOpenObject(record, owner, AcDb::kForRead) != Acad::eOk) return ids;
  for (AcDbObjectId id : record->entityIds()) {
    if (!id.isErased()) ids.push_back(id);
  }
  record->close();
  return ids;
}

std::vector<std::string> CommandsFixture::entityKinds(const char* block) {
  std::vector<std::string> kinds;
  for (AcDbObjectId id : entityIds(block)) {
    AcDbEntity* entity = nullptr;
    if (acdbOpenObject(entity, id, AcDb::kForRead) != Acad::eOk) continue;
    kinds.push_back(entity->isA()->name());
    entity->close();
  }
  return kinds;
}

AcDbObjectId CommandsFixture::lastEntity() {
  std::vector<AcDbObjectId> ids = entityIds();
  // back() on an empty vector is undefined, hence the test for empty first.
  return ids.empty() ? AcDbObjectId() : ids.back();
}

bool CommandsFixture::hasBlock(const char* name) {
  return !trlvhost::findRecord(db.blockTableId(), name).isNull();
}

namespace {

AcDbObjectId appendToModelSpace(AcDbDatabase& db, AcDbEntity* entity) {
  AcDbBlockTableRecord* space = nullptr;
  AcDbObjectId id;
  if (acdbOpenObject(space, db.modelSpaceId(), AcDb::kForWrite) != Acad::eOk) {
    delete entity;
    return id;
  }
  // Once appended, the entity belongs to the database and is only closed; after a refusal it still
  // belongs to this function and is deleted.
  if (space->appendAcDbEntity(id, entity) == Acad::eOk) {
    entity->close();
  } else {
    delete entity;
  }
  space->close();
  return id;
}

}  // namespace

AcDbObjectId CommandsFixture::addLine(AcGePoint3d a, AcGePoint3d b, const char* layer) {
  auto* line = new AcDbLine(a, b);
  line->setLayer(layer);
  return appendToModelSpace(db, line);
}

AcDbObjectId CommandsFixture::addClosedPolyline(const std::vector<AcGePoint2d>& points) {
  auto* polyline = new AcDbPolyline();
  for (unsigned int i = 0; i < points.size(); ++i) polyline->addVertexAt(i, points[i]);
  // Closing adds the segment from the last point to the first, so callers do not repeat the first
  // point: three points make a triangle.
  polyline->setClosed(true);
  return appendToModelSpace(db, polyline);
}

}  // namespace trlvtest
