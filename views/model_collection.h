// The geometry a view draws, gathered from the drawing: 3D faces, lines on 3D layers and the
// lines of nested blocks, moved into view coordinates and cut at the section plane.
#pragma once

#include "core/geometry/point3.h"
#include "dbapi.h"

class AcGeMatrix3d;

namespace trlv {

class CSezione;

// [in a command] Everything of the drawing (or of the user's selection when selection is set)
// into the face list and the line list; with shadows set the cast shadows are computed on the
// faces first; the faces are then registered for the hidden-line step. A refused selection
// or a user break sets the view's cancel flag.
void collectModel(CSezione& view, bool selection);
// [working drawing] One entity of the drawing or of a block (open for read), under the
// transform (world when null). Block references carrying a view definition are taken only
// when nested.
void collectEntity(CSezione& view, const AcDbEntity& entity, const AcGeMatrix3d* transform, bool nested);
// Puts the piece (view coordinates) at the front of the line list and widens the extents.
void addLineSegment(CSezione& view, const Point3& p, const Point3& q, int colour);
// The part of the line from p to q (view coordinates) at or behind the section plane (in a
// broken section, each side's plane) goes to the line list.
void addCutLine(CSezione& view, const Point3& p, const Point3& q, int colour);

}  // namespace trlv
