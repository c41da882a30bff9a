// The host cut at an object, through the walls and coverings services.
#include "objects/host_updates.h"

#include "objects/drawing_values.h"
#include "objects/host_fitting_services.h"

namespace trlv {
namespace {

// Brings the host up to date around an object by handing the work to installed services, chosen by
// the context's host kind. For walls the mesh is regenerated first and the opening cut afterwards;
// pillars and slabs go straight to their cut. The context supplies the host entities and the
// elevation, and a corner stores its own hosts there on the way.
constexpr int kCutWallsIndex = 7;  // SAPRI_AUTO

// Calls the service when it is installed; otherwise says it is missing.
template <class Service, class... Args>
void callService(const Service& service, const char* name, Args&&... args) {
  if (!service) {
    reportMissingService(name);
    return;
  }
  service(std::forward<Args>(args)...);
}

void regenWalls(ObjectContext& context, const ads_name c, const ads_name d) {
  callService(hostFittingServices().regenWallMesh, "regenWallMesh", context.hostEntity,
              context.otherHostEntity, context.elevation, c, d);
}

// Needs findCornerWallLines before anything else: without it neither the mesh nor the cut is
// attempted.
void cutCorner(ObjectContext& context, const ads_name object, bool cutOpening) {
  HostFittingServices& services = hostFittingServices();
  if (!services.findCornerWallLines) {
    reportMissingService("findCornerWallLines");
    return;
  }
  ads_name lines[4] = {{0, 0}, {0, 0}, {0, 0}, {0, 0}};
  services.findCornerWallLines(object, lines);
  // The first two lines become the context's hosts before regenWalls, which reads them from there;
  // the other two go along as arguments.
  copyEntity(context.hostEntity, lines[0]);
  copyEntity(context.otherHostEntity, lines[1]);
  regenWalls(context, lines[2], lines[3]);
  if (cutOpening) callService(services.cutCornerWall, "cutCornerWallAtOpening", object, lines);
}

}  // namespace

bool wallsCutAutomatically() { return setupNumber(kCutWallsIndex) != 0; }

void cutHostAtObject(ObjectContext& context, const ads_name object, bool cutWalls) {
  HostFittingServices& services = hostFittingServices();
  // A 3D-only object still gets its wall mesh regenerated below, but no opening cut.
  const bool cutOpening = cutWalls && !context.only3D;
  switch (context.hostKind) {
    case kStraightWallOpening:
      regenWalls(context, nullptr, nullptr);
      if (cutOpening) {
        callService(services.cutStraightWall, "cutStraightWallAtOpening", object,
                    context.hostEntity, context.otherHostEntity);
      }
      break;
    case kCurvedWall:
      regenWalls(context, nullptr, nullptr);
      if (cutOpening) {
        callService(services.cutCurvedWall, "cutCurvedWallAtOpening", object, context.hostEntity,
                    context.otherHostEntity);
      }
      break;
    case kWallCorner:
      cutCorner(context, object, cutOpening);
      break;
    case kPillar:
      if (cutWalls) callService(services.cutWallsAtPillar, "cutWallsAtPillar", object);
      break;
    case kStairCutByRatio:
    case kStairCutByRiser:
    case kOnSlab:
    case kOnSlabWithHole:
      // Slab holes are cut whatever cutWalls and only3D say.
      callService(services.cutSlabHole, "cutSlabHole", object, context.hostEntity);
      break;
    default:
      break;
  }
}

void restoreReplacedObject(ObjectContext& context, const ads_name object, bool cutWalls) {
  // acdbEntDel toggles: called on an entity erased in this session, it brings it back, so the
  // object exists again before the host is cut at it.
  acdbEntDel(object);
  cutHostAtObject(context, object, cutWalls);
}

}  // namespace trlv
