// Taking an existing object out of its host and finding the host again from the geometry, so
// that a modified or replacing object can be placed on it.
#include "core/geometry/entity_access.h"
#include "edapi.h"
#include "objects/placement/host_fitting.h"
#include "objects/placement/host_fitting_services.h"
#include "objects/placement/host_pickers.h"

namespace trlv {
namespace {

constexpr int kSlabHoleObject = 48;  // an object standing on a slab that cuts its hole
constexpr const char* kWallLinesLost = "\nI can't find anymore the wall lines";

bool isErased(const ads_name entity) {
  AcDbObjectId id;
  AcDbObject* object = nullptr;
  if (acdbGetObjectId(id, entity) != Acad::eOk ||
      acdbOpenObject(object, id, AcDb::kForRead, true) != Acad::eOk) {
    return false;
  }
  const bool erased = object->isErased();
  object->close();
  return erased;
}

// The host is lost: the message, and the object back in the drawing.
int hostLost(const ads_name object, const char* message) {
  acutPrintf("%s", message);
  if (isErased(object)) acdbEntDel(object);
  return 0;
}

// Without the walls subsystem the object cannot be taken out of its wall: it stays.
int missingRejoin(const ads_name object, const char* lost) {
  reportMissingService("The wall rejoin");
  return hostLost(object, lost);
}

void regenWalls(const ObjectContext& context, const ads_name c, const ads_name d) {
  const auto& regen = hostFittingServices().regenWallMesh;
  if (!regen) {
    reportMissingService("The 3D walls");
    return;
  }
  regen(context.hostEntity, context.otherHostEntity, context.elevation, c, d);
}

bool bothHosts(const ObjectContext& context) {
  return hasEntity(context.hostEntity) && hasEntity(context.otherHostEntity);
}

void lineEnds(const ads_name line, Point3& start, Point3& end) {
  Point3 ends[2];
  if (!getLinePoints(line, ends)) return;
  start = ends[0];
  end = ends[1];
}

int refindStraightWall(ObjectContext& context, const ads_name object) {
  const auto& rejoin = hostFittingServices().rejoinStraightWall;
  clearEntity(context.hostEntity);
  clearEntity(context.otherHostEntity);
  if (!rejoin) return missingRejoin(object, kWallLinesLost);
  rejoin(object, context.hostEntity, context.otherHostEntity);
  regenWalls(context, nullptr, nullptr);
  if (!context.only3D && !bothHosts(context)) return hostLost(object, kWallLinesLost);
  auto& points = context.hostPoints;
  lineEnds(context.hostEntity, points[4], points[5]);
  lineEnds(context.otherHostEntity, points[6], points[7]);
  context.hostRefound = true;
  // The placement is recomputed from the lines found; the new placement reports its own
  // failures.
  findOtherWallSide(context, nullptr);
  return 1;
}

int refindCurvedWall(ObjectContext& context, const ads_name object) {
  const auto& rejoin = hostFittingServices().rejoinCurvedWall;
  clearEntity(context.hostEntity);
  clearEntity(context.otherHostEntity);
  constexpr const char* kArcsLost = "\nI can't find anymore the wall arcs";
  if (!rejoin) return missingRejoin(object, kArcsLost);
  rejoin(object, context.hostEntity, context.otherHostEntity);
  regenWalls(context, nullptr, nullptr);
  if (!bothHosts(context)) return hostLost(object, kArcsLost);
  fitCurvedWall(context);
  return 1;
}

int refindCorner(ObjectContext& context, const ads_name object) {
  const auto& rejoin = hostFittingServices().rejoinCornerWall;
  ads_name lines[4] = {{0, 0}, {0, 0}, {0, 0}, {0, 0}};
  if (!rejoin) return missingRejoin(object, kWallLinesLost);
  rejoin(object, lines);
  copyEntity(context.hostEntity, lines[0]);
  copyEntity(context.otherHostEntity, lines[1]);
  regenWalls(context, lines[2], lines[3]);
  if (!bothHosts(context)) return hostLost(object, kWallLinesLost);
  fitBetweenHostLines(context);
  return 1;
}

// Erases the object with its slab hole: 1 with the slab in hostEntity, 0 without a slab,
// -1 (printed, the object kept) without the coverings subsystem.
int eraseWithHole(ObjectContext& context, const ads_name object) {
  const auto& erase = hostFittingServices().eraseHoleObject;
  clearEntity(context.hostEntity);
  if (!erase) {
    reportMissingService("The slab holes");
    return -1;
  }
  return erase(object, context.hostEntity);
}

int refindSlab(ObjectContext& context, const ads_name object) {
  if (eraseWithHole(context, object) != 1 || !hasEntity(context.hostEntity)) {
    return hostLost(object, "\nI can't find anymore the slab");
  }
  readSlabPlane(context);
  return 1;
}

}  // namespace

int refindHost(ObjectContext& context, const ads_name object) {
  switch (context.objectType) {
    case kStraightWallOpening:
      return refindStraightWall(context, object);
    case kCurvedWall:
      return refindCurvedWall(context, object);
    case kStairCutByRatio:
    case kStairCutByRiser:
      computeStairValues(context);
      return eraseWithHole(context, object) == -1 ? 0 : 1;
    case kPillar: {
      const auto& rejoin = hostFittingServices().rejoinWallsAtPillar;
      if (!rejoin) return missingRejoin(object, "");
      rejoin(object);
      return 1;
    }
    case kWallCorner:
      return refindCorner(context, object);
    case kOnSlab:
    case kSlabHoleObject:
      return refindSlab(context, object);
    default:
      acdbEntDel(object);
      return 1;
  }
}

}  // namespace trlv
