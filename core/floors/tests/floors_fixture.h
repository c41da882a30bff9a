// A drawing for the floor tests: the record classes registered, a drawing tolerance as a
// document with unit factor 1 gets it, and builders of floors, layers, entities and a layout
// with its viewport.
#pragma once

#include <gtest/gtest.h>
#include <strings.h>

#include <memory>

#include <string>
#include <vector>

#include "core/floors/floor_table.h"
#include "core/geometry/xdata_names.h"
#include "core/geometry/tests/module_drawing_fixture.h"
#include "core/geometry/tolerance.h"
#include "core/records/record_classes.h"

namespace trlv::test {

// Builds the drawing state that a test needs and reads it back through short helpers that close
// what they open, so that the code under test can open the same objects afterwards. The tolerance
// is a global shared with the program: SetUp replaces it and TearDown puts it back. The viewport
// helpers share m_viewport, so enterLayoutViewport comes before freezeInViewport and
// frozenInViewport. A stair needs its block first: makeStair defines it and inserts one reference,
// and insertStair adds more.
class FloorsTest : public ModuleDrawingTest {
 protected:
  static constexpr const char* kStairBlock = "STAIR1";
  static constexpr double kStairStart = 300.0;
  static constexpr double kStairArrival = 580.0;

  static constexpr double kUnitTolerance = 0.001;  // unit factor 1 x 0.001
  static constexpr int kViewportNumber = 2;

  void SetUp() override {
    ModuleDrawingTest::SetUp();
    // The classes are registered before a test opens the floor table, and removed in TearDown
    // while the base fixture is still up.
    registerRecordClasses();
    m_savedTolerance = drawingTolerance;
    drawingTolerance = kUnitTolerance;
  }
  void TearDown() override {
    drawingTolerance = m_savedTolerance;
    removeRecordClasses();
    ModuleDrawingTest::TearDown();
  }

  static PX_PIANO floorAt(double elevation, bool visible = true,
                          std::vector<std::string> layers = {}, double height = 300.0) {
    PX_PIANO floor(elevation, height);
    floor.visible = visible;
    floor.layers = std::move(layers);
    return floor;
  }

  // Replaces the whole list: floors set earlier are gone, and the order given becomes the order of
  // the table.
  void setFloors(const PXR_PIANI& floors) {
    TRLV_PIANI* table = openFloors(false);
    ASSERT_NE(table, nullptr);
    table->floors() = floors;
    table->close();
  }

  // Returns a copy, because a reference into the table must not be used once it is closed. A table
  // that cannot be opened gives an empty list, just as a table without floors does.
  PXR_PIANI floors() {
    TRLV_PIANI* table = openFloors(true);
    if (table == nullptr) return {};
    PXR_PIANI copy = table->floors();
    table->close();
    return copy;
  }

  std::vector<double> elevations() {
    std::vector<double> result;
    for (const PX_PIANO& floor : floors()) result.push_back(floor.elevation);
    return result;
  }

  void addLayers(std::initializer_list<const char*> names) {
    for (const char* name : names) addLayer(name);
  }

  // A line on the layer at the elevation; its id.
  AcDbObjectId addLine(const char* layer, double z = 0.0) {
    return addToModelSpace(new AcDbLine({0, 0, z}, {10, 0, z}), layer);
  }

  // Main entities of model space on the layer, erased ones left out.
  int entitiesOn(const char* layer) {
    int count = 0;
    AcDbBlockTableRecord* space = nullptr;
    // A result of -1 means that model space could not be opened, which keeps a failure apart from
    // a count of 0.
    if (acdbOpenObject(space, db().modelSpaceId(), AcDb::kForRead) != Acad::eOk) return -1;
    AcDbBlockTableRecordIterator* raw = nullptr;
    space->newIterator(raw);
    std::unique_ptr<AcDbBlockTableRecordIterator> it(raw);
    space->close();
    for (; !it->done(); it->step()) {
      AcDbEntity* entity = nullptr;
      if (it->getEntity(entity, AcDb::kForRead) != Acad::eOk) continue;
      // Layer names ignore case in the drawing, so the comparison does too.
      if (strcasecmp(entity->layer(), layer) == 0) ++count;
      entity->close();
    }
    return count;
  }

  bool layerExists(const char* name) {
    AcDbLayerTableRecord* layer = openLayer(name);
    if (layer == nullptr) return false;
    layer->close();
    return true;
  }

  // A missing layer also gives false; where that matters, check layerExists as well.
  bool layerFrozen(const char* name) {
    AcDbLayerTableRecord* layer = openLayer(name);
    if (layer == nullptr) return false;
    bool frozen = layer->isFrozen();
    layer->close();
    return frozen;
  }

  void setLayerFrozen(const char* name, bool frozen) {
    AcDbLayerTable* table = nullptr;
    ASSERT_EQ(db().getLayerTable(table, AcDb::kForRead), Acad::eOk);
    AcDbLayerTableRecord* layer = nullptr;
    ASSERT_EQ(table->getAt(name, layer, AcDb::kForWrite), Acad::eOk);
    // The record stays open on its own after the table is closed.
    table->close();
    layer->setIsFrozen(frozen);
    layer->close();
  }

  AcDbObjectId layerId(const char* name) {
    AcDbLayerTableRecord* layer = openLayer(name);
    if (layer == nullptr) return AcDbObjectId::kNull;
    AcDbObjectId id = layer->objectId();
    layer->close();
    return id;
  }

  // A layout is current with a viewport of its own current in it.
  void enterLayoutViewport() {
    auto* viewport = new AcDbViewport();
    viewport->setCenterPoint({100, 80, 0});
    viewport->setWidth(120);
    viewport->setHeight(90);
    // Number 1 belongs to paper space itself, so a viewport inside the layout starts at 2.
    viewport->setNumber(kViewportNumber);
    viewport->setOn();
    AcDbBlockTableRecord* paper = nullptr;
    ASSERT_EQ(acdbOpenObject(paper, db().paperSpaceId(), AcDb::kForWrite), Acad::eOk);
    ASSERT_EQ(paper->appendAcDbEntity(m_viewport, viewport), Acad::eOk);
    // The append hands the viewport to the database and fills m_viewport with its id, but leaves
    // it open: it still has to be closed here.
    viewport->close();
    paper->close();
    // The layout has to be current before one of its viewports can be: TILEMODE goes first, CVPORT
    // second.
    ASSERT_EQ(trlvhost::setSysVarInternal("TILEMODE", 0), RTNORM);
    ASSERT_EQ(trlvhost::setSysVarInternal("CVPORT", kViewportNumber), RTNORM);
  }

  // Reads the viewport by its id, whatever CVPORT says. Before enterLayoutViewport the id is null,
  // the open fails and the answer is false.
  bool frozenInViewport(const char* layer) {
    AcDbViewport* viewport = nullptr;
    if (acdbOpenObject(viewport, m_viewport, AcDb::kForRead) != Acad::eOk) return false;
    bool frozen = viewport->isLayerFrozenInViewport(layerId(layer));
    viewport->close();
    return frozen;
  }

  void freezeInViewport(std::initializer_list<const char*> layers) {
    AcDbViewport* viewport = nullptr;
    ASSERT_EQ(acdbOpenObject(viewport, m_viewport, AcDb::kForWrite), Acad::eOk);
    AcDbObjectIdArray ids;
    for (const char* layer : layers) ids.push_back(layerId(layer));
    ASSERT_EQ(viewport->freezeLayersInViewport(ids), Acad::eOk);
    viewport->close();
  }

  // A stair of floor 300: a block holding a plan line on the stair layer of the floor,
  // inserted at 50,100,300 with its data, start and arrival elevations 300 and 580.
  void makeStair(ads_name stair) {
    ads_point origin = {0, 0, 0}, east = {20, 0, 0};
    // acdbEntMake builds a block from successive calls, so the order is fixed: header, contents,
    // ENDBLK. The line runs from 0,0 to 20,0 in the block, hence from 50,100 to 70,100 in the
    // drawing once inserted at 50,100.
    resbuf* parts[] = {
        acutBuildList(RTDXF0, "BLOCK", 2, kStairBlock, 70, 0, 10, origin, 0),
        acutBuildList(RTDXF0, "LINE", 8, "TRLV2DSTAIRS$300", 10, origin, 11, east, 0),
        acutBuildList(RTDXF0, "ENDBLK", 0)};
    for (resbuf* part : parts) {
      ResbufPtr owned(part);
      ASSERT_EQ(acdbEntMake(owned.get()), RTNORM);
    }
    insertStair(stair, "50,100,300");
  }

  // One more reference of the stair block made by makeStair, at the point, with the same data.
  void insertStair(ads_name stair, const char* at) {
    input << "-INSERT" << kStairBlock << at << "" << "" << "";
    trlvtest::runCommands();
    // The new reference is the last main entity only until something else is added, so its name is
    // taken at once.
    ASSERT_EQ(acdbEntLast(stair), RTNORM);
    // Extended data is accepted only under a registered application name, so this precedes
    // acdbEntMod.
    xdata::registerApplication(xdata::kStair);
    ResbufPtr data(acdbEntGet(stair));
    resbuf* tail = data.get();
    while (tail->rbnext != nullptr) tail = tail->rbnext;
    tail->rbnext = acutBuildList(-3, 1001, xdata::kStair, 1000, "STAIR", 0);
    while (tail->rbnext != nullptr) tail = tail->rbnext;
    // The application name is item 1 and the string STAIR item 2. The twelve reals that follow
    // hold their own item number, 3 to 14, so a value read or changed at the wrong place shows
    // which item it was.
    for (int item = 3; item <= 14; ++item) {
      tail->rbnext = acutBuildList(1040, 1.0 * item, 0);
      tail = tail->rbnext;
    }
    // These land on items 15 and 16, where transferStair looks for the start and arrival
    // elevations; the integer after them is item 17. One filler more or less above would shift
    // both.
    tail->rbnext = acutBuildList(1040, kStairStart, 1040, kStairArrival, 1070, 7, 0);
    ASSERT_EQ(acdbEntMod(data.get()), RTNORM);
  }

  AcDbObjectId viewportId() const { return m_viewport; }

 private:
  double m_savedTolerance = 0.0;
  // Null until enterLayoutViewport has run.
  AcDbObjectId m_viewport;
};

}  // namespace trlv::test
