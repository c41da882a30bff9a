// A drawing for the view tests: its records at their defaults, the module's tolerances those
// of a drawing in centimetres (unit factor 1), and builders of faces and lines in view
// coordinates.
#pragma once

#include <array>
#include <cmath>
#include <vector>

#include "core/geometry/tests/module_drawing_fixture.h"
#include "core/geometry/tolerance.h"
#include "views/face_node.h"
#include "views/view_segments.h"
#include "views/view_state.h"

namespace trlv::test {

// Four corners and four visibility ints of one face.
struct Face4 {
  std::array<Point3, 4> c;
  std::array<int, 4> v{1, 1, 1, 1};
};

class ViewTest : public ModuleDrawingTest {
 protected:
  void SetUp() override {
    ModuleDrawingTest::SetUp();
    m_savedTolerance = drawingTolerance;
    m_savedGeTol = drawingGeTol;
    drawingTolerance = 0.001;
    drawingGeTol.setEqualPoint(0.001);
    drawingGeTol.setEqualVector(0.001);
  }
  void TearDown() override {
    drawingTolerance = m_savedTolerance;
    drawingGeTol = m_savedGeTol;
    ModuleDrawingTest::TearDown();
  }

 private:
  double m_savedTolerance = 0.0;
  AcGeTol m_savedGeTol;
};

// Plan area of a face of four corners (shoelace; a triangle repeats a corner).
inline double planArea(const Point3* c) {
  double sum = 0.0;
  for (int i = 0; i < 4; ++i) sum += c[i].x * c[(i + 1) % 4].y - c[(i + 1) % 4].x * c[i].y;
  return std::fabs(sum) / 2.0;
}

}  // namespace trlv::test
