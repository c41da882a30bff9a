// The entities of a wall segment: its two sides and its head line, written once and then
// rewritten while the next segment is mitred against it.
#include "walls/drawing/wall_segment.h"

#include "core/geometry/host_points.h"
#include "core/geometry/resbuf_helpers.h"
#include "walls/editing/wall_side_data.h"

namespace trlv {

namespace {

// Writes a wall segment's sides as LINE or ARC entities and later rewrites their geometry in
// place. makeWallSides builds each entity list, adds the shared layer and wall type properties,
// and keeps the new entity names in the segment. updateSideEntities finds the entities by those
// names, so it needs a segment whose sides have been made. New entities take the elevation passed
// in, while a rewritten line takes its height from the segment's own points.
void toAds(const Point3& p, double z, ads_point out) {
  toAdsPoint(p, out);
  out[2] = z;
}

// The layer, colour BYLAYER, thickness 0 and wall type every line of the segment carries.
ResbufPtr withSideProperties(const TRLV_MUROJ& segment, resbuf* geometry) {
  // Takes ownership of the geometry list, which must not be null, since its tail is followed at
  // once. The extended data goes last because it has to come after the ordinary groups of an
  // entity list.
  ResbufPtr list(geometry);
  resbuf* tail = list.get();
  while (tail->rbnext != nullptr) tail = tail->rbnext;
  tail->rbnext = acutBuildList(8, segment.layerName.c_str(), 62, 256, 39, 0.0, 0);
  while (tail->rbnext != nullptr) tail = tail->rbnext;
  tail->rbnext = wallSideXData(segment.typeName);
  return list;
}

bool makeNamed(const ResbufPtr& list, ads_name name) {
  // Cleared first, so a refused entity leaves a null name. The name is fetched straight after the
  // making, while the new entity is still the last one in the drawing.
  name[0] = name[1] = 0;
  return acdbEntMake(list.get()) == RTNORM && acdbEntLast(name) == RTNORM;
}

bool makeLine(const TRLV_MUROJ& segment, const Point3& from, const Point3& to, double z,
              ads_name name) {
  ads_point a, b;
  toAds(from, z, a);
  toAds(to, z, b);
  return makeNamed(withSideProperties(segment, acutBuildList(RTDXF0, "LINE", 10, a, 11, b, 0)), name);
}

bool makeSide(const TRLV_MUROJ& segment, const SegmentSide& side, double z, ads_name name) {
  if (!segment.isCurved()) return makeLine(segment, side.start, side.end, z, name);
  ads_point centre;
  toAds(side.centre, z, centre);
  // An ARC entity also runs anticlockwise from group 50 to group 51, so the stored angles go in
  // unchanged for either drawing direction.
  resbuf* arc = acutBuildList(RTDXF0, "ARC", 10, centre, 40, side.radius, 50, side.firstAngle, 51,
                              side.secondAngle, 0);
  return makeNamed(withSideProperties(segment, arc), name);
}

bool updateSide(const TRLV_MUROJ& segment, const SegmentSide& side, const ads_name entity) {
  resbuf apps{};
  apps.restype = RTSTR;
  // The "*" asks for the extended data of every registered application, so the list handed back to
  // acdbEntMod carries it along.
  apps.resval.rstring = const_cast<char*>("*");
  ResbufPtr data(acdbEntGetX(entity, &apps));
  if (!data) return false;
  ads_point point;
  if (segment.isCurved()) {
    // The arc stays at the height it was written at.
    resbuf* centre = findGroup(data.get(), 10);
    toAds(side.centre, centre != nullptr ? centre->resval.rpoint[2] : side.centre.z, point);
    setPointGroup(data.get(), 10, point);
    setRealGroup(data.get(), 40, side.radius);
    setRealGroup(data.get(), 50, side.firstAngle);
    setRealGroup(data.get(), 51, side.secondAngle);
  } else {
    toAds(side.start, side.start.z, point);
    setPointGroup(data.get(), 10, point);
    toAds(side.end, side.end.z, point);
    setPointGroup(data.get(), 11, point);
  }
  return acdbEntMod(data.get()) == RTNORM;
}

}  // namespace

bool makeWallSides(TRLV_MUROJ& segment, double elevation, LayerRecordList& pendingLayers,
                   ads_name head) {
  head[0] = head[1] = 0;
  // Side 2 is not attempted once side 1 has been refused, but the pending layers are set up and
  // emptied in either case.
  bool made = makeSide(segment, segment.side1, elevation, segment.side1Entity) &&
              makeSide(segment, segment.side2, elevation, segment.side2Entity);
  setupLayers(pendingLayers);
  pendingLayers.clear();
  if (!made || !segment.headAtStart) return made;
  Point3 start1, start2;
  segment.sideStart(segment.side1, start1);
  segment.sideStart(segment.side2, start2);
  // A refused head line also gives false, although both sides are in the drawing by then.
  return makeLine(segment, start1, start2, elevation, head);
}

bool updateSideEntities(const TRLV_MUROJ& segment) {
  // Side 2 is left as it was when side 1 fails.
  return updateSide(segment, segment.side1, segment.side1Entity) &&
         updateSide(segment, segment.side2, segment.side2Entity);
}

}  // namespace trlv
