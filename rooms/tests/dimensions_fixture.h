// A drawing for the dimension tests: the records the chain reads (settings, plot scales), the
// host's variables at their defaults, and readers of the dimensions drawn.
#pragma once

#include <string>
#include <vector>

#include "core/geometry/tests/module_drawing_fixture.h"
#include "core/geometry/sysvar_helpers.h"
#include "core/geometry/tolerance.h"
#include "core/records/scale_table.h"
#include "core/records/setup_record.h"
#include "edapi.h"

namespace trlv::test {

class DimensionsTest : public ModuleDrawingTest {
 protected:
  void SetUp() override {
    ModuleDrawingTest::SetUp();
    TRLV_FSCALA::rxInit();
    m_savedTolerance = drawingTolerance;
    drawingTolerance = 0.001;  // a drawing in centimetres is current
  }
  void TearDown() override {
    drawingTolerance = m_savedTolerance;
    ModuleDrawingTest::TearDown();
    TRLV_FSCALA::rxRemove();
  }

  // The host variables through the module's swaps; a set the host refuses fails the test.
  static void setReal(const char* name, double value) {
    swapRealSysVar(name, value, true);
    EXPECT_EQ(realVar(name), value) << name;  // exact: the value just set
  }
  static void setInt(const char* name, int value) {
    swapIntSysVar(name, value);
    EXPECT_EQ(intVar(name), value) << name;
  }
  static void setText(const char* name, const char* value) {
    std::string old;
    EXPECT_EQ(swapStringSysVar(name, value, old), RTNORM) << name;
  }
  static double realVar(const char* name) { return swapRealSysVar(name, 0.0, false); }
  static int intVar(const char* name) { return swapIntSysVar(name, -1); }
  static std::string textVar(const char* name) {
    std::string text;
    EXPECT_EQ(swapStringSysVar(name, "", text), RTNORM) << name;
    return text;
  }

  // The dimensions of model space in drawing order.
  std::vector<AcDbObjectId> dimensions() {
    std::vector<AcDbObjectId> found;
    AcDbBlockTableRecord* space = nullptr;
    EXPECT_EQ(acdbOpenObject(space, db().modelSpaceId(), AcDb::kForRead), Acad::eOk);
    AcDbBlockTableRecordIterator* it = nullptr;
    space->newIterator(it);
    for (; !it->done(); it->step()) {
      AcDbObjectId id;
      it->getEntityId(id);
      AcDbDimension* dim = nullptr;
      if (acdbOpenObject(dim, id, AcDb::kForRead) != Acad::eOk) continue;
      found.push_back(id);
      dim->close();
    }
    delete it;
    space->close();
    return found;
  }
  static trlvhost::DimensionData dataOf(AcDbObjectId id) {
    AcDbDimension* dim = nullptr;
    EXPECT_EQ(acdbOpenObject(dim, id, AcDb::kForRead), Acad::eOk);
    if (dim == nullptr) return {};
    trlvhost::DimensionData data = dim->dimensionData();
    dim->close();
    return data;
  }

 private:
  double m_savedTolerance = 0.0;
};

}  // namespace trlv::test
