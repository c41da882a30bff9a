// The extended data that follows its entity through the edit commands.
#include "cmds/xdata_transform.h"

#include <cmath>

namespace trlvhost {
namespace {

// Works out an entity's new extended data for a transform or a stretch without changing the
// entity. Each factory takes the chain from xData() into its result, rewrites the groups concerned
// in place, and notes whether any was rewritten and whether the new values are finite. A caller
// can test finite() before applyTo() hands the chain to the entity.
AcGePoint3d pointOf(const resbuf& rb) {
  return {rb.resval.rpoint[0], rb.resval.rpoint[1], rb.resval.rpoint[2]};
}

AcGeVector3d vectorOf(const resbuf& rb) { return pointOf(rb) - AcGePoint3d::kOrigin; }

// A point or a vector: both have x, y and z.
template <class Coordinates>
void setCoordinates(resbuf& rb, const Coordinates& c) {
  rb.resval.rpoint[0] = c.x;
  rb.resval.rpoint[1] = c.y;
  rb.resval.rpoint[2] = c.z;
}

// The direction turned and mirrored only: its length stays the one the application gave.
AcGeVector3d turnedDirection(const AcGeVector3d& was, const AcGeMatrix3d& xform) {
  AcGeVector3d turned = AcGeVector3d(was).transformBy(xform);
  const double length = turned.length();
  // Under a scale of 2, (3,0,0) comes out 6 long and the factor 3/6 brings it back to 3. A
  // direction that collapses to zero length is returned as it was.
  return length > 0.0 ? turned * (was.length() / length) : was;
}

bool isFinite(const resbuf& rb, bool isPoint) {
  if (!isPoint) return std::isfinite(rb.resval.rreal);
  return std::isfinite(rb.resval.rpoint[0]) && std::isfinite(rb.resval.rpoint[1]) &&
         std::isfinite(rb.resval.rpoint[2]);
}

}  // namespace

XDataChange XDataChange::transformed(const AcDbEntity& entity, const AcGeMatrix3d& xform) {
  XDataChange result;
  result.m_data.reset(entity.xData());
  const double scale = xform.scale();
  for (resbuf* rb = result.m_data.get(); rb != nullptr; rb = rb->rbnext) {
    switch (rb->restype) {
      case 1011:
        setCoordinates(*rb, pointOf(*rb).transformBy(xform));
        break;
      case 1012:
        setCoordinates(*rb, vectorOf(*rb).transformBy(xform));
        break;
      case 1013:
        setCoordinates(*rb, turnedDirection(vectorOf(*rb), xform));
        break;
      case 1041:
      case 1042:
        rb->resval.rreal *= scale;
        break;
      default:
        // Goes on with the for loop, past the two flags below.
        continue;
    }
    result.m_changed = true;
    // Groups 1011 to 1013 hold points and 1041 and 1042 reals, so the code number tells isFinite
    // which union member to read.
    result.m_finite = result.m_finite && isFinite(*rb, rb->restype < 1040);
  }
  return result;
}

XDataChange XDataChange::stretched(const AcDbEntity& entity, const PlanWindow& window,
                                   const AcGeVector3d& move) {
  XDataChange result;
  result.m_data.reset(entity.xData());
  for (resbuf* rb = result.m_data.get(); rb != nullptr; rb = rb->rbnext) {
    if (rb->restype != 1011 || !window.contains(pointOf(*rb))) continue;
    setCoordinates(*rb, pointOf(*rb) + move);
    result.m_changed = true;
    result.m_finite = result.m_finite && isFinite(*rb, true);
  }
  return result;
}

Acad::ErrorStatus XDataChange::applyTo(AcDbEntity& entity) const {
  return m_changed ? entity.setXData(m_data.get()) : Acad::eOk;
}

}  // namespace trlvhost
