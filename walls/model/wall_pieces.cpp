// Wall pieces found by the points they hold and re-made from their data.
#include "walls/model/wall_pieces.h"

#include "core/geometry/entity_access.h"
#include "core/geometry/points.h"
#include "core/geometry/resbuf_helpers.h"
#include "core/geometry/segments.h"
#include "core/geometry/tolerance.h"
#include "walls/editing/wall_line_edits.h"
#include "walls/entity_names.h"

namespace trlv {
namespace {

// Finds the line or arc of a selection that holds given points, and replaces lines and arcs by
// copies with new ends. Both searches share one scan, which clears the result first, so a failed
// search leaves a null name; Pick::First stops at the first match, while Pick::Last lets later
// matches overwrite earlier ones. The remake functions copy first and erase the source only after
// the copy succeeded, so a failure leaves the source in place.
template <class Holds>
bool scan(const ads_name selection, Pick pick, ads_name found, Holds holds) {
  clearEntityName(found);
  std::int32_t n = 0;
  if (acedSSLength(selection, &n) != RTNORM) return false;
  for (std::int32_t i = 0; i < n; ++i) {
    ads_name e;
    if (acedSSName(selection, i, e) != RTNORM || !holds(e)) continue;
    setEntityName(found, e);
    if (pick == Pick::First) return true;
  }
  return !isNullEntityName(found);
}

}  // namespace

bool lineHolding(const ads_name selection, const Point3& p, const Point3& q, Pick pick, ads_name found) {
  return scan(selection, pick, found, [&](const ads_name e) {
    Point3 ends[2];
    return getLinePoints(e, ends) && isPointOnSegment(p, ends[0], ends[1]) && isPointOnSegment(q, ends[0], ends[1]);
  });
}

bool arcHolding(const ads_name selection, const Point3& centre, double radius, const Point3& p, const Point3& q,
                Pick pick, ads_name found) {
  return scan(selection, pick, found, [&](const ads_name e) {
    ArcData arc;
    return getArcData(e, arc) && samePoint(arc.centre, centre, true) &&
           std::fabs(arc.radius - radius) <= drawingTolerance && isPointOnArc(p, arc, false) &&
           isPointOnArc(q, arc, false);
  });
}

bool remakeLine(const ads_name source, const Point3& from, const Point3& to, ads_name made) {
  if (!copyLine(source, from, to, made)) return false;
  eraseWallEntity(source);
  return true;
}

bool copyArc(const ads_name source, double startAngle, double endAngle, ads_name made) {
  // This clears made before source is read, so the two must not be the same variable.
  clearEntityName(made);
  ResbufPtr data = readWithAllXData(source);
  if (!data) return false;
  // Groups 50 and 51 are an ARC's start and end angle; the rest of the data goes into the copy as
  // read.
  setRealGroup(data.get(), 50, startAngle);
  setRealGroup(data.get(), 51, endAngle);
  return acdbEntMake(data.get()) == RTNORM && acdbEntLast(made) == RTNORM;
}

bool setArcEndAngle(const ads_name arc, double endAngle) {
  ResbufPtr data = readWithAllXData(arc);
  if (!data) return false;
  setRealGroup(data.get(), 51, endAngle);
  // Modifying in place keeps the entity's name valid for selections that hold it, unlike
  // remakeArc, which yields a new name.
  return acdbEntMod(data.get()) == RTNORM;
}

bool remakeArc(const ads_name source, double startAngle, double endAngle, ads_name made) {
  if (!copyArc(source, startAngle, endAngle, made)) return false;
  eraseWallEntity(source);
  return true;
}

void eraseWallEntity(const ads_name entity) {
  // An entity the host will not erase stays as it was; the cut then keeps it whole.
  if (!isNullEntityName(entity)) (void)acdbEntDel(entity);
}

}  // namespace trlv
