// The output of a view: the final segments cleaned, placed at the insertion point (at real
// size or fitted into the window) and written as LINEs on the section layers, with the
// outlines of the cast shadows.
#pragma once

#include "core/geometry/point3.h"

namespace trlv {

class CSezione;
struct ViewSegment;

// Where the view's plan goes: p is written at insertion + (p - low corner) x scale, z 0.
struct ViewPlacement {
  Point3 insertion;
  double xmin = 0.0;
  double ymin = 0.0;
  double scale = 1.0;
  Point3 place(const Point3& p) const;
};

// The placement of the segments' plan extents; with fit the scale that fits them into the
// window from the insertion point to the corner. A view without width (or height) fits by
// the other side alone; a window without width or height keeps real size.
ViewPlacement viewPlacement(const ViewSegment* segments, const Point3& insertion, const Point3* corner);

// [in a command] Writes the view's lines (into the open block, or the current space) and
// sets the view's wroteLine when some line was written. The final list is consumed; a user
// break during the overlap pass leaves it and writes nothing.
void writeViewLines(CSezione& view, bool fit);

}  // namespace trlv
