// acedTrans: points between the world, user, display and object coordinate systems.
#include <optional>

#include "docapi.h"
#include "ge/arbitrary_axis.h"

namespace {

enum SystemCode { kWorld = 0, kUser = 1, kDisplay = 2, kPaperDisplay = 3 };

// A coordinate system as axes and an origin in world coordinates.
struct System {
  trlvhost::PlaneAxes axes{AcGeVector3d::kXAxis, AcGeVector3d::kYAxis, AcGeVector3d::kZAxis};
  AcGePoint3d origin;
};

std::optional<AcGePoint3d> pointVar(const char* name) {
  resbuf rb{};
  if (acedGetVar(name, &rb) != RTNORM || rb.restype != RT3DPOINT) return std::nullopt;
  return AcGePoint3d(rb.resval.rpoint[0], rb.resval.rpoint[1], rb.resval.rpoint[2]);
}

std::optional<System> normalSystem(const AcGeVector3d& normal) {
  System s;
  if (!trlvhost::arbitraryAxes(normal, s.axes)) return std::nullopt;
  return s;
}

// The display system of the current view: origin at TARGET, Z along VIEWDIR.
std::optional<System> displaySystem() {
  std::optional<AcGePoint3d> dir = pointVar("VIEWDIR");
  std::optional<AcGePoint3d> target = pointVar("TARGET");
  if (!dir || !target) return std::nullopt;
  std::optional<System> s = normalSystem(*dir - AcGePoint3d::kOrigin);
  if (s) s->origin = *target;
  return s;
}

// The ECS of an entity: that of its normal (group 210), the world's when it has none.
std::optional<System> entitySystem(const ads_name ent) {
  ResbufPtr list(acdbEntGet(ent));
  if (list == nullptr) return std::nullopt;
  for (const resbuf* rb = list.get(); rb != nullptr; rb = rb->rbnext) {
    if (rb->restype == 210) {
      const double* n = rb->resval.rpoint;
      return normalSystem(AcGeVector3d(n[0], n[1], n[2]));
    }
  }
  return System{};
}

std::optional<System> systemOf(const resbuf* code) {
  if (code == nullptr) return std::nullopt;
  if (code->restype == RTENAME) return entitySystem(code->resval.rlname);
  if (code->restype == RT3DPOINT) {
    const double* n = code->resval.rpoint;
    return normalSystem(AcGeVector3d(n[0], n[1], n[2]));
  }
  if (code->restype != RTSHORT) return std::nullopt;
  switch (code->resval.rint) {
    case kWorld: case kUser: case kPaperDisplay: return System{};
    case kDisplay: return displaySystem();
    default: return std::nullopt;
  }
}

}  // namespace

int acedTrans(const ads_point pt, const resbuf* from, const resbuf* to, int disp,
              ads_point result) {
  std::optional<System> source = systemOf(from);
  std::optional<System> target = systemOf(to);
  if (!source || !target || pt == nullptr || result == nullptr) return RTERROR;
  const trlvhost::PlaneAxes& a = source->axes;
  AcGeVector3d world = a.xAxis * pt[0] + a.yAxis * pt[1] + a.zAxis * pt[2];
  if (disp == 0) world += source->origin - target->origin;
  const trlvhost::PlaneAxes& b = target->axes;
  result[0] = world.dotProduct(b.xAxis);
  result[1] = world.dotProduct(b.yAxis);
  result[2] = world.dotProduct(b.zAxis);
  return RTNORM;
}
