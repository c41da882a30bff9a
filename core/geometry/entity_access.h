// Reading entities through the host's entity data lists: an application's extended data,
// the points of lines and 3D faces, circles and arcs, type and effective colour, the type
// code of a parametric object, and highlighting.
//
// Each getter reads the entity when called and releases its data before returning; a failed
// read leaves the outputs as each operation says.
#pragma once

#include <string>

#include "adsapi.h"
#include "core/geometry/point3.h"

namespace trlv {

// [working drawing] The entity's data with the extended data of that one application; null
// when the entity carries none of it or cannot be read. The caller owns the list.
ResbufPtr getAppXData(const ads_name entity, const char* appName);

// [working drawing] The start and end points of a LINE; false for another type or a group
// missing.
bool getLinePoints(const ads_name entity, Point3 points[2]);
// [working drawing] The four corners of a 3DFACE, groups 10 to 13; false for another type.
bool get3dFacePoints(const ads_name entity, Point3 points[4]);
// [working drawing] The centre (in the circle's own coordinates, as its data keeps it) and
// radius of a CIRCLE; the angles of arc are left alone. False otherwise.
bool getCircle(const ads_name entity, ArcData& arc);
// [working drawing] The arc's world centre, radius and angles, and its normal when asked;
// false when the entity is no arc (or class derived from it).
bool getArcData(const ads_name entity, ArcData& arc, Point3* normal = nullptr);

// [working drawing] The entity type, empty when unreadable. With colour: the effective colour
// index, the entity's own (its absolute value) unless BYLAYER, else its layer's (positive
// also for a layer that is off); 256 when the layer is not found, 0 without a layer.
void getEntityTypeColor(const ads_name entity, std::string& type, int* colour = nullptr);

// [working drawing] The type code of a parametric object; -1 when the entity carries no
// parameters or is the engine's temporary object.
int getParametricTypeCode(const ads_name entity);

// [working drawing] Highlights the whole entity, or takes the highlight off.
void highlightEntity(const ads_name entity, bool unhighlight);

}  // namespace trlv
