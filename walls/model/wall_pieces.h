// The pieces the wall cuts work with: finding the wall LINE or ARC of a selection that holds
// given points, and re-making a LINE or ARC with new ends from all of its data.
#pragma once

#include "adsapi.h"
#include "core/geometry/point3.h"

namespace trlv {

enum class Pick { First, Last };

// [working drawing] The LINE of the set that holds both points (the one point twice for a
// single point); false, with a null name, when none. Among several the first or last.
bool lineHolding(const ads_name selection, const Point3& p, const Point3& q, Pick pick, ads_name found);
// [working drawing] The ARC of the set with the centre (in space) and radius within
// drawingTolerance whose angular range holds both points; null name when none.
bool arcHolding(const ads_name selection, const Point3& centre, double radius, const Point3& p, const Point3& q,
                Pick pick, ads_name found);

// [working drawing] A new LINE from to with all the data of source, which is erased; made
// receives its name. False, with source untouched, when the host refused the new LINE.
bool remakeLine(const ads_name source, const Point3& from, const Point3& to, ads_name made);
// [working drawing] A new ARC with the angles and all the data of source; made its name.
bool copyArc(const ads_name source, double startAngle, double endAngle, ads_name made);
// [working drawing] The ARC's own end angle changed in place (its name stays).
bool setArcEndAngle(const ads_name arc, double endAngle);
// [working drawing] copyArc, then source erased.
bool remakeArc(const ads_name source, double startAngle, double endAngle, ads_name made);
// [working drawing] Erases the entity; a null name is ignored.
void eraseWallEntity(const ads_name entity);

}  // namespace trlv
