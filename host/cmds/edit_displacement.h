// The displacement of MOVE, COPY and STRETCH: a base point and a second point, or a
// displacement typed at once ("Displacement", or Enter at the second point, which takes the
// base point as the displacement).
#pragma once

#include "dbapi.h"

namespace trlvhost {

// "Specify base point or [Displacement] <Displacement>:". RTNORM with the base point; with
// displacement set the answer was a displacement already (in base, as a vector from the
// origin). RTCAN on cancel.
int askBasePoint(AcGePoint3d& base, bool& displacement);
// The whole displacement: base point, then "Specify second point or <use first point as
// displacement>:". RTNORM or RTCAN.
int askDisplacement(AcGeVector3d& move);

}  // namespace trlvhost
