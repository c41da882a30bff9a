// A drawing for stair tests, at the drawing tolerance of a centimetre drawing, and builders
// of the small definitions the tests use: a straight flight between two parallel sides.
#pragma once

#include <gtest/gtest.h>

#include <cmath>

#include "core/geometry/tests/module_drawing_fixture.h"
#include "core/geometry/tolerance.h"
#include "stairs/stair_model.h"

namespace trlv::test {

// The tolerance of the test drawings, in centimetres.
inline constexpr double kStairTolerance = 0.001;
// Computed points are compared within this, in centimetres.
inline constexpr double kPointTolerance = 1e-6;

class StairTest : public ModuleDrawingTest {
 protected:
  void SetUp() override {
    ModuleDrawingTest::SetUp();
    m_savedTolerance = drawingTolerance;
    drawingTolerance = kStairTolerance;
  }
  void TearDown() override {
    drawingTolerance = m_savedTolerance;
    ModuleDrawingTest::TearDown();
  }

 private:
  double m_savedTolerance = 0;
};

inline StairDefinitionElement line(const Point3& a, const Point3& b) {
  return newStairElement(a, b, a, b, 0, nullptr, false, 0);
}

// A straight flight climbing along +y: sideA at x = 0, sideB at x = width, riser lines every
// `going` from y = 0, from sideA to sideB, with the sides as long as the last riser line.
inline void straightFlight(CSCALA& model, int treads, double width, double going) {
  double length = (treads - 1) * going;
  model.sideA = {line({0, 0, 0}, {0, length, 0})};
  model.sideB = {line({width, 0, 0}, {width, length, 0})};
  model.treads.clear();
  for (int i = 0; i < treads; ++i) model.treads.push_back(line({0, i * going, 0}, {width, i * going, 0}));
  model.treadCount = treads;
}

inline void expectPoint(const Point3& actual, double x, double y, double z = 0) {
  EXPECT_NEAR(actual.x, x, kPointTolerance);
  EXPECT_NEAR(actual.y, y, kPointTolerance);
  EXPECT_NEAR(actual.z, z, kPointTolerance);
}

}  // namespace trlv::test
