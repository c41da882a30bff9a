// Fitting an object to its host once the host is picked and the position given: the other
// side of a straight wall and the wall's thickness and face angles, the arc approximation of
// a curved wall, the four lines of a wall corner, the plane of a slab and the derived values
// of a stair. Each step writes the context's rotation and host fields and the reserved
// parameters the definition's expressions read; a failure leaves the other fields as they
// were and prints its message.
#pragma once

#include "core/geometry/point3.h"
#include "objects/object_context.h"

namespace trlv {

// [working drawing] A straight wall opening. Unless hostRefound is set, finds the other wall
// line across hostPoints[8] within 1000 x the unit factor (and, without a given point and
// with faces that are not parallel, asks the alignment side); then the direction across the
// wall, the faces, parameters 1, 16, 18 and 19. 1; 0 when a host entity is missing; -1 when
// the other side is not found, lines overlap or the alignment prompt is cancelled.
int findOtherWallSide(ObjectContext& context, const Point3* given);

// [working drawing] A curved wall opening (type 12, width parameter 8) or a whole curved face
// (type 16): the angular step of the current chord, the span, parameters 1, 10 to 13, 16 and
// 20. 1; 0 when a host or parameter 8 is missing or the approximation cannot be made
// (printed).
int fitCurvedWall(ObjectContext& context);

// [working drawing] A wall corner: the third and fourth lines at the corner ends, the
// rotation, hostPointA and hostPointB, parameters 1, 16 and 20 to 23. 1; -1 when a line is
// missing.
int fitBetweenHostLines(ObjectContext& context);

// [working drawing] The plane of the slab in hostEntity (z = 0 without one) into parameters
// 20 to 23 and its vertical thickness into 24. 1; -1 when the host is no slab or its plane
// is missing or vertical.
int readSlabPlane(ObjectContext& context);

// Parameter 6 from 31, 33 and 34 unless user-assigned, then 5 from 4 and 6 (type 14) or 4
// from 5 and 6 (type 15).
void computeStairValues(ObjectContext& context);

}  // namespace trlv
