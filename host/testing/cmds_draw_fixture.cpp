// The command test fixture.
#include "testing/cmds_draw_fixture.h"

#include "docapi.h"
#include "ed/editor_vars.h"

namespace trlvtest {

// Gives each test a newly opened document, whose database add, entities and kinds reach through
// m_db. The input member is built with the fixture, so the editor is already reset when the
// document opens and CMDECHO is set. run queues its answers and plays them at once, after which
// the readers show what is left in model space.
void CommandFixture::SetUp() {
  AcApDocument* doc = trlvhost::openDocument();
  ASSERT_NE(doc, nullptr);
  m_db = doc->database();
  trlvhost::setEditorInt("CMDECHO", 1);
}

void CommandFixture::TearDown() { trlvhost::closeAllDocuments(); }

void CommandFixture::run(std::initializer_list<std::string> lines) {
  for (const std::string& line : lines) input << line;
  runCommands();
}

AcDbObjectId CommandFixture::add(AcDbEntity* entity) {
  AcDbBlockTableRecord* space = nullptr;
  AcDbObjectId id;
  EXPECT_EQ(acdbOpenObject(space, m_db->modelSpaceId(), AcDb::kForWrite), Acad::eOk);
  // No database has taken the entity at this point, so it is deleted here and the caller gets a
  // null id.
  if (space == nullptr) {
    delete entity;
    return id;
  }
  EXPECT_EQ(space->appendAcDbEntity(id, entity), Acad::eOk);
  entity->close();
  space->close();
  return id;
}

AcDbObjectId CommandFixture::addLine(const AcGePoint3d& a, const AcGePoint3d& b) {
  return add(new AcDbLine(a, b));
}

AcDbObjectIdArray CommandFixture::entities() const {
  AcDbObjectIdArray ids;
  AcDbBlockTableRecord* space = nullptr;
  if (acdbOpenObject(space, m_db->modelSpaceId(), AcDb::kForRead) != Acad::eOk) return ids;
  for (const AcDbObjectId& id : space->entityIds()) {
    // Dropping erased ids here keeps them out of kinds() too.
    if (!id.isErased()) ids.push_back(id);
  }
  space->close();
  return ids;
}

std::string CommandFixture::kinds() const {
  std::string text;
  for (const AcDbObjectId& id : entities()) {
    AcDbEntity* entity = nullptr;
    if (acdbOpenObject(entity, id, AcDb::kForRead) != Acad::eOk) continue;
    if (!text.empty()) text += ' ';
    text += entity->isA()->dxfName();
    entity->close();
  }
  return text;
}

}  // namespace trlvtest
