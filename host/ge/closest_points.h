// The closest points of two unbounded lines in space.
#pragma once

#include "geapi.h"

namespace trlvhost {

// Lines p + s*u and q + t*v. False when either direction is zero or the two are parallel
// within tol; otherwise the closest point of each line.
bool closestPointsOfLines(const AcGePoint3d& p, const AcGeVector3d& u, const AcGePoint3d& q,
                          const AcGeVector3d& v, const AcGeTol& tol, AcGePoint3d& onFirst,
                          AcGePoint3d& onSecond);
// The distance between the two lines, |(p - q) . (u x v)| / |u x v|: computed as one
// distance rather than as the difference of two computed points, whose round-off grows as the
// lines turn parallel. Only for directions that closestPointsOfLines accepts.
double distanceOfLines(const AcGePoint3d& p, const AcGeVector3d& u, const AcGePoint3d& q,
                       const AcGeVector3d& v);

}  // namespace trlvhost
