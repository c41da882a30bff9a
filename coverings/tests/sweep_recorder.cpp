// The drawing tolerance of the sweep tests.
#include "sweep_recorder.h"

#include "core/geometry/tolerance.h"

namespace trlv::test {

ToleranceScope::ToleranceScope(double tolerance) : m_saved(drawingTolerance) {
  drawingTolerance = tolerance;
}

ToleranceScope::~ToleranceScope() { drawingTolerance = m_saved; }

}  // namespace trlv::test
