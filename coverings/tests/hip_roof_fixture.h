// Eave polygons and a fixture for the hip-roof solver's tests: an editor with its transcript
// and break key, and the drawing tolerance of a document in centimetres.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "core/geometry/point3.h"
#include "core/geometry/tests/geometry_support.h"
#include "core/geometry/tolerance.h"
#include "coverings/roofs/hip_roof_solver.h"
#include "testing/editor_input.h"

namespace trlv::test {

using Eaves = std::vector<Point3>;

// Counter-clockwise plan points at z 0.
Eaves plan(std::initializer_list<std::pair<double, double>> xy);
// A regular polygon of n vertices on the circle of the radius about the origin.
Eaves regularPolygon(int n, double radius);
// The outline of two regular pentagons turned 36 degrees from each other: ten points and the
// ten notches between them; each of the ten lines holds two of its eave edges.
Eaves pentagonPairOutline(double radius);
// A small triangular tooth on the middle of an edge, pointing out: the edge's two sides stay
// on its line.
Eaves withTooth(Eaves eaves, int edge, double height);

class HipRoofSolverTest : public ::testing::Test {
 protected:
  void SetUp() override { drawingTolerance = geotest::kDocTolerance; }
  void TearDown() override { drawingTolerance = m_savedTolerance; }

  // Steps 1 to 9 of the solve, the planes left for the step under test.
  void prepare(Eaves eaves, double slope = 30.0);

  trlvtest::EditorInput input;
  HipRoofSolver solver;

 private:
  double m_savedTolerance = drawingTolerance;
};

}  // namespace trlv::test
