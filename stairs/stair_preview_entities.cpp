// Runtime class and drawing of the stair definition preview entity.
#include "stairs/stair_preview_entities.h"

#include <cmath>

#include "core/geometry/angles.h"

namespace trlv {

// Draws the transient preview of a stair path, flattened to height 0. worldDraw walks the segments
// and hands both sides of each to drawSide, as a line or an arc, before it adds the riser lines.
TRLV_DEFINE_MODULE_CLASS(TRLV_OBJ_SCALAJ, AcDbEntity)

namespace {

constexpr std::uint16_t kPreviewColour = 1;

AcGePoint3d onCircle(const Point3 side[2], double angle) {
  return AcGePoint3d(side[0].x + side[1].x * std::cos(angle), side[0].y + side[1].x * std::sin(angle), 0.0);
}

void drawSide(AcGiWorldGeometry& geometry, const Point3 side[2], bool arc) {
  if (!arc) {
    const AcGePoint3d line[2] = {AcGePoint3d(side[0].x, side[0].y, 0.0), AcGePoint3d(side[1].x, side[1].y, 0.0)};
    geometry.polyline(2, line);
    return;
  }
  // Half the sweep is added to the start because averaging the angles fails across zero: from 350
  // to 10 degrees the middle is 360, not 180.
  double middle = side[1].y + angleSweep(side[1].y, side[1].z) / 2.0;
  geometry.circularArc(onCircle(side, side[1].y), onCircle(side, middle), onCircle(side, side[1].z));
}

}  // namespace

bool TRLV_OBJ_SCALAJ::worldDraw(AcGiWorldDraw* mode) {
  if (!drawFlag) return true;
  mode->subEntityTraits().setColor(kPreviewColour);
  AcGiWorldGeometry& geometry = mode->geometry();
  for (const StairPathSegment& s : segments) {
    drawSide(geometry, s.side1, s.kind == 1);
    drawSide(geometry, s.side2, s.kind == 1);
    for (const RiserLine& r : s.risers) {
      const AcGePoint3d line[2] = {AcGePoint3d(r[0].x, r[0].y, 0.0), AcGePoint3d(r[1].x, r[1].y, 0.0)};
      geometry.polyline(2, line);
    }
  }
  // True tells the host that no separate drawing per viewport is needed.
  return true;
}

}  // namespace trlv
