// STRETCH: what lies wholly in the crossing window moves; of what crosses it, the end points,
// vertices and corners inside move. Arcs keep their included angle; circles, points, texts,
// block references and other entities move when their defining point lies inside.
#pragma once

#include "cmds/edit_curve_geometry.h"
#include "cmds/edit_transform.h"

namespace trlvhost {

EditCount stretchEntities(const AcDbObjectIdArray& ids, const PlanWindow& window,
                          const AcGeVector3d& move);

}  // namespace trlvhost
