// Coordinate frames on polygons: a vertical frame through three points, the frame of an edge,
// and the frame of a sloped plane on its lowest edge.
#pragma once

#include "core/geometry/matrix4.h"
#include "core/geometry/point_list.h"
#include "geapi.h"

namespace trlv {

// The plane through the three points, and a vertical frame: x the plan direction p1->p3 from
// p1 (or p2->p3 from p2 when both plan components of p1->p3 are below drawingTolerance), y the
// world z axis (matrixFromAxes), with its inverse. False when the points span no plane or the
// frame cannot be built.
bool verticalPlaneFrame(const Point3& p1, const Point3& p2, const Point3& p3, double& a,
                        double& b, double& c, double& d, Matrix4& matrix, Matrix4& inverse);
// The host matrix with origin at the node's point, z the unit normal, x the unit direction to
// the node's successor ((1, 0, 0) closer than EPS), y = z x x. False when the node has no
// successor or the normal is zero.
bool edgeCoordSystem(const PointNode* node, AcGeMatrix3d& matrix, double nx, double ny,
                     double nz);
// The frame of the plane (a, b, c) (d unused; the normal turned upward and normalised) on the
// polygon's lowest edge (smallest mean z, the first on ties): x along that edge, y = normal x
// x, z = x x y, origin the edge's start raised by offset. A shift, when given, post-multiplies
// a translation of -shift along x. lowStart and lowEnd receive the edge's ends, up the start
// moved by the edge's length along y. False for fewer than two nodes, a zero normal or an edge
// of no length.
bool slopeCoordSystem(PointNode* polygon, AcGeMatrix3d& matrix, double a, double b, double c,
                      double d, double offset, Point3& lowStart, Point3& lowEnd, Point3& up,
                      const double* shift);

}  // namespace trlv
