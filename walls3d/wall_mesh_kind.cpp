// The automatic 3D kind on wall LINEs and ARCs: how their face was last meshed, so that later
// edits regenerate the same kind of mesh.
#include "core/geometry/resbuf_helpers.h"
#include "core/geometry/xdata_names.h"
#include "objects/placement/host_fitting_services.h"
#include "walls/editing/wall_line_edits.h"
#include "walls3d/wall_mesh.h"

namespace trlv {
namespace {

// The kind's group after the application: -3 only when the entity has no extended data yet.
ResbufPtr kindGroups(int kind, bool withMarker) {
  return ResbufPtr(withMarker ? acutBuildList(-3, 1001, xdata::kAutomatic3d, 1070, kind, 0)
                              : acutBuildList(1001, xdata::kAutomatic3d, 1070, kind, 0));
}

void append(resbuf* list, ResbufPtr tail) {
  resbuf* last = list;
  while (last->rbnext != nullptr) last = last->rbnext;
  last->rbnext = tail.release();
}

}  // namespace

bool setAutoMeshKind(const ads_name entity, int kind) {
  ResbufPtr data = readWithAllXData(entity);
  if (!data) return false;
  if (resbuf* app = findXDataApp(data.get(), xdata::kAutomatic3d)) {
    resbuf* value = app->rbnext;
    if (value == nullptr || value->restype != 1070) {
      value = acutNewRb(1070);
      value->rbnext = app->rbnext;
      app->rbnext = value;
    } else if (value->resval.rint == kind) {
      return true;
    }
    value->resval.rint = static_cast<short>(kind);
  } else {
    append(data.get(), kindGroups(kind, findGroup(data.get(), -3) == nullptr));
  }
  return acdbEntMod(data.get()) == RTNORM;
}

void markFaceAutoMesh(const WallFace& face, int kind) {
  xdata::registerApplication(xdata::kAutomatic3d);
  for (const FaceSegment* s = face.segments; s != nullptr; s = s->next) {
    if (hasEntity(s->entity)) setAutoMeshKind(s->entity, kind);  // a side the host refuses keeps its kind
  }
  for (const FaceArc* a = face.arcs; a != nullptr; a = a->next) {
    if (hasEntity(a->entity)) setAutoMeshKind(a->entity, kind);
  }
}

}  // namespace trlv
