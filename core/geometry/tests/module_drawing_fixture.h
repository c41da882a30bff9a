// A fixture for module tests that need a drawing: a fresh database as the host's working
// drawing, the record classes the helpers open registered, and the host's variables at their
// defaults. Small builders make layers and entities in it.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/geometry/xdata_names.h"
#include "core/records/list_records.h"
#include "core/records/setup_record.h"
#include "dbapi.h"
#include "docapi.h"
#include "testing/editor_input.h"
#include "testing/host_fixture.h"

namespace trlv::test {

// Records the host commands that start while it is attached to the editor.
class CommandRecorder : public AcEditorReactor {
 public:
  CommandRecorder() { acedEditor->addReactor(this); }
  ~CommandRecorder() override { acedEditor->removeReactor(this); }
  void commandWillStart(const char* command) override { commands.push_back(command); }
  std::vector<std::string> commands;
};

class ModuleDrawingTest : public trlvhost::test::HostFixture {
 protected:
  void SetUp() override {
    HostFixture::SetUp();
    trlvhost::resetSysVars();
    TRLV_SETUP::rxInit();
    TRLV_LAYERMURI::rxInit();
    m_db = std::make_unique<AcDbDatabase>(true);
    acdbHostApplicationServices()->setWorkingDatabase(m_db.get());
  }
  void TearDown() override {
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
    m_db.reset();
    TRLV_LAYERMURI::rxRemove();
    TRLV_SETUP::rxRemove();
    trlvhost::resetSysVars();
  }

  AcDbDatabase& db() { return *m_db; }
  // The editor, reading its answers from this queue.
  trlvtest::EditorInput input;

  // Adds a layer with the colour; returns its id (closed).
  AcDbObjectId addLayer(const char* name, int colour = 7, bool off = false) {
    AcDbLayerTable* table = nullptr;
    EXPECT_EQ(m_db->getLayerTable(table, AcDb::kForWrite), Acad::eOk);
    auto* layer = new AcDbLayerTableRecord();
    EXPECT_EQ(layer->setName(name), Acad::eOk);
    layer->setColorIndex(static_cast<std::uint16_t>(colour));
    layer->setIsOff(off);
    AcDbObjectId id;
    EXPECT_EQ(table->add(id, layer), Acad::eOk);
    layer->close();
    table->close();
    return id;
  }

  // The layer of that name open for read, or null; the caller closes it.
  AcDbLayerTableRecord* openLayer(const char* name) {
    AcDbLayerTable* table = nullptr;
    if (m_db->getLayerTable(table, AcDb::kForRead) != Acad::eOk) return nullptr;
    AcDbLayerTableRecord* layer = nullptr;
    if (table->getAt(name, layer, AcDb::kForRead) != Acad::eOk) layer = nullptr;
    table->close();
    return layer;
  }

  // Appends the entity to model space on the layer; returns its id (closed).
  AcDbObjectId addToModelSpace(AcDbEntity* entity, const char* layer = "0") {
    AcDbBlockTableRecord* space = nullptr;
    EXPECT_EQ(acdbOpenObject(space, m_db->modelSpaceId(), AcDb::kForWrite), Acad::eOk);
    EXPECT_EQ(entity->setLayer(layer), Acad::eOk);
    AcDbObjectId id;
    EXPECT_EQ(space->appendAcDbEntity(id, entity), Acad::eOk);
    entity->close();
    space->close();
    return id;
  }

  // Makes the entity of the list (applications of its extended data registered first) and
  // names it; false when the host refused it.
  bool makeEntity(const ResbufPtr& list, ads_name name) {
    for (const resbuf* node = list.get(); node != nullptr; node = node->rbnext) {
      if (node->restype == 1001) xdata::registerApplication(node->resval.rstring);
    }
    return acdbEntMake(list.get()) == RTNORM && acdbEntLast(name) == RTNORM;
  }

  // Makes the wall-layer list hold exactly these base names.
  void setWallLayers(std::initializer_list<const char*> names) {
    TRLV_LAYERMURI* record = openWallLayers();
    ASSERT_NE(record, nullptr);
    record->wallLayers().clear();
    for (const char* name : names) record->wallLayers().push_back(name);
    record->close();
  }

 private:
  std::unique_ptr<AcDbDatabase> m_db;
};

}  // namespace trlv::test
