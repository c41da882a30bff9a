// A fixture for geometry routines that read the drawing or talk to the editor: the module's
// drawing fixture with the plot scale table registered and a document's tolerance set.
#pragma once

#include "core/geometry/tests/geometry_support.h"
#include "core/geometry/tests/module_drawing_fixture.h"
#include "core/records/scale_table.h"

namespace trlv::test {

class DrawingGeometryTest : public ModuleDrawingTest {
 protected:
  void SetUp() override {
    ModuleDrawingTest::SetUp();
    TRLV_FSCALA::rxInit();
    drawingTolerance = geotest::kDocTolerance;
  }
  void TearDown() override {
    drawingTolerance = m_savedTolerance;
    TRLV_FSCALA::rxRemove();
    ModuleDrawingTest::TearDown();
  }

 private:
  double m_savedTolerance = drawingTolerance;
};

}  // namespace trlv::test
