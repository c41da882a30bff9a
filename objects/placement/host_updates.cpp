// The host cut at an object, through the walls and coverings services.
#include "objects/placement/host_updates.h"

#include "objects/placement/host_fitting_services.h"
#include "objects/records/drawing_values.h"

namespace trlv {
namespace {

// Brings a host up to date once an object stands in it, by calling installed host services. For a
// wall the 3D mesh is regenerated first and the wall lines are cut after it; a pillar has just the
// cut, and a slab gets its hole. The context's host kind selects the branch and its two host
// entities name the walls or slab to work on. At a corner those entities are first replaced by
// lines found from the object, so the context leaves changed.
constexpr int kCutWallsIndex = 7;  // SAPRI_AUTO

void regenWalls(ObjectContext& context, const ads_name c, const ads_name d) {
  callHostService(hostFittingServices().regenWallMesh, "The 3D walls", context.hostEntity,
                  context.otherHostEntity, context.elevation, c, d);
}

void cutCorner(ObjectContext& context, const ads_name object, bool cutOpening) {
  HostFittingServices& services = hostFittingServices();
  if (!services.findCornerWallLines) {
    reportMissingService("The wall corner lines");
    return;
  }
  ads_name lines[4] = {{0, 0}, {0, 0}, {0, 0}, {0, 0}};
  services.findCornerWallLines(object, lines);
  // The first two lines become the context's host entities, which regenWalls reads, so they must
  // be copied before that call; the last two go to it as c and d.
  copyEntity(context.hostEntity, lines[0]);
  copyEntity(context.otherHostEntity, lines[1]);
  regenWalls(context, lines[2], lines[3]);
  if (cutOpening) callHostService(services.cutCornerWall, "The wall cut", object, lines);
}

}  // namespace

bool wallsCutAutomatically() { return setupNumber(kCutWallsIndex) != 0; }

void cutHostAtObject(ObjectContext& context, const ads_name object, bool cutWalls) {
  HostFittingServices& services = hostFittingServices();
  const bool cutOpening = cutWalls && !context.only3D;
  switch (context.hostKind) {
    case kStraightWallOpening:
      regenWalls(context, nullptr, nullptr);
      if (cutOpening) {
        callHostService(services.cutStraightWall, "The wall cut", object, context.hostEntity,
                        context.otherHostEntity);
      }
      break;
    case kCurvedWall:
      regenWalls(context, nullptr, nullptr);
      if (cutOpening) {
        callHostService(services.cutCurvedWall, "The wall cut", object, context.hostEntity,
                        context.otherHostEntity);
      }
      break;
    case kWallCorner:
      cutCorner(context, object, cutOpening);
      break;
    case kPillar:
      // Pillars test cutWalls itself, so only3D does not hold this cut back.
      if (cutWalls) callHostService(services.cutWallsAtPillar, "The wall cut", object);
      break;
    case kStairCutByRatio:
    case kStairCutByRiser:
    case kOnSlab:
    case kOnSlabWithHole:
      callHostService(services.cutSlabHole, "The slab holes", object, context.hostEntity);
      break;
    default:
      break;
  }
}

void restoreReplacedObject(ObjectContext& context, const ads_name object, bool cutWalls) {
  // acdbEntDel toggles the erase state, so the object must be erased on entry; a live one would be
  // erased here instead.
  acdbEntDel(object);
  cutHostAtObject(context, object, cutWalls);
}

}  // namespace trlv
