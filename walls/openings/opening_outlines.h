// Openings as they lie on one wall face: the cut outline that belongs to the face, the share
// of an opening on a wall segment, and face polygons cut along the outlines (the 3D wall mesh
// and the 3D hatching of walls build on them).
#pragma once

#include "core/geometry/contour_list.h"
#include "walls/model/floor_walls_model.h"

namespace trlv {

// The tag's cut outline on the face line a-b (the tag's own list, not a copy): kind 11 cutA
// on the line of P1-P2, else cutB; kind 18 the outline of the leg the line runs along; null
// for other kinds and for a corner whose legs all lie off the line.
PointNode* openingOutlineOnFace(const Point3 faceLine[2], const OpeningTag* tag);

// The share (0 to 1) of the opening's width that lies on the segment a-b.
double openingFractionOnSegment(const OpeningTag* tag, const Point3& a, const Point3& b);

// The two operations below work in the plane frame of a straight face: its polygons and the
// outlines of its openings mapped into the frame (the outlines in place), so that x runs
// along the face and y up it.

// Cuts each polygon that an opening's outline on the face crosses at four points (two on
// each of two of its edges) in two along the outline, each piece closed along the way round
// the outline that gives it the smaller area; the references of the openings used leave the
// face. Consumes the list; returns the new one.
ContourNode* splitFacePolygonsAtOpenings(ContourNode* polygons, WallFace* face);

// Works into the polygon (made counter-clockwise) each opening of the face whose outline has
// a point inside it and crosses its boundary: the boundary between the outermost crossings
// gives way to the outline inside the polygon (a notch; the new points carry the outline's
// edge codes) and the reference leaves the face. An outline wholly inside stays referenced
// (the caller makes it a hole). Consumes the polygon; returns the new one.
PointNode* cutOpeningsFromFace(PointNode* polygon, WallFace* face);

}  // namespace trlv
