// The host's global tolerance and the named constants of its geometry classes.
#include "geapi.h"

// Defines static members of the geometry classes, initialised from top to bottom within this file.
AcGeTol AcGeContext::gTol;

const AcGePoint2d AcGePoint2d::kOrigin{0.0, 0.0};
const AcGeVector2d AcGeVector2d::kXAxis{1.0, 0.0};
const AcGeVector2d AcGeVector2d::kYAxis{0.0, 1.0};
const AcGePoint3d AcGePoint3d::kOrigin{0.0, 0.0, 0.0};
const AcGeVector3d AcGeVector3d::kXAxis{1.0, 0.0, 0.0};
const AcGeVector3d AcGeVector3d::kYAxis{0.0, 1.0, 0.0};
const AcGeVector3d AcGeVector3d::kZAxis{0.0, 0.0, 1.0};
const AcGeVector3d AcGeVector3d::kIdentity{0.0, 0.0, 0.0};
const AcGeMatrix3d AcGeMatrix3d::kIdentity;
// Has to stay below kOrigin and kZAxis: its constructor reads both, so they must be initialised
// first.
const AcGePlane AcGePlane::kXYPlane{AcGePoint3d::kOrigin, AcGeVector3d::kZAxis};
