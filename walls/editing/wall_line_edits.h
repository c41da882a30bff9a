// Editing wall LINEs in place: each keeps its layer, colour and the extended data of every
// application; a new piece is made from a copy of the data of the line it is cut from.
#pragma once

#include "adsapi.h"
#include "core/geometry/point3.h"

namespace trlv {

// [working drawing] The entity's data with the extended data of every application; null when
// it cannot be read.
ResbufPtr readWithAllXData(const ads_name entity);
// [working drawing] Gives the line the start and/or end given (null: kept). False when the
// line cannot be read or modified.
bool setLinePoints(const ads_name line, const Point3* start, const Point3* end);
// [working drawing] A new LINE from to with the data (a LINE's, as readWithAllXData gives it;
// its points are overwritten); its name into made.
bool makeLineFrom(resbuf* data, const Point3& from, const Point3& to, ads_name made);
// [working drawing] A new LINE from to with all the data of source; its name into made.
bool copyLine(const ads_name source, const Point3& from, const Point3& to, ads_name made);

// [in a command] An entity pick: RTNORM with the entity and the pick point, RTNONE for
// Enter, RTCAN for a cancel or an error; a missed pick asks again.
int pickEntity(const char* prompt, ads_name entity, Point3& pick);

}  // namespace trlv
