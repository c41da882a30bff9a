// Erasing a face's old 3DFACEs before it is meshed again: only faces on the layers the
// meshers write, on the face's floor, lying on the face's line or arc.
#include <cmath>
#include <functional>
#include <string>
#include <strings.h>

#include "core/geometry/entity_access.h"
#include "core/geometry/resbuf_helpers.h"
#include "core/geometry/segments.h"
#include "core/geometry/tolerance.h"
#include "core/layers/floor_layer_names.h"
#include "walls/entity_names.h"
#include "walls3d/wall_mesh.h"

namespace trlv {
namespace {

// Floor elevations of layers compare to single precision: the elevation text of a layer name
// keeps six decimals.
constexpr double kFloorMatch = 1.1920928955078125e-7;

bool onMeshLayer(const ads_name face, double elevation, const MeshLayerBases& layers) {
  ResbufPtr data(acdbEntGet(face));
  const resbuf* layer = data ? findGroup(data.get(), 8) : nullptr;
  if (layer == nullptr) return false;
  std::string base;
  layerBaseName(layer->resval.rstring, base);
  bool known = false;
  for (const std::string& name : layers) known = known || strcasecmp(name.c_str(), base.c_str()) == 0;
  if (!known) return false;
  double z = 0.0;
  return !layerFloorElevation(layer->resval.rstring, z) || std::fabs(z - elevation) <= kFloorMatch;
}

void eraseFacesWhere(double elevation, const MeshLayerBases& layers,
                     const std::function<bool(const Point3 (&)[4])>& onFace) {
  HeldSelection faces;
  ResbufPtr filter(acutBuildList(RTDXF0, "3DFACE", 0));
  faces.hold(acedSSGet("X", nullptr, nullptr, filter.get(), faces.fill()) == RTNORM);
  for (std::int32_t i = 0; i < faces.length(); ++i) {
    ads_name face;
    Point3 corners[4];
    if (!faces.name(i, face) || !get3dFacePoints(face, corners)) continue;
    if (onMeshLayer(face, elevation, layers) && onFace(corners)) acdbEntDel(face);
  }
}

}  // namespace

void eraseStraightFaceMesh(const Point3& start, const Point3& end, double elevation,
                           const MeshLayerBases& layers) {
  eraseFacesWhere(elevation, layers, [&](const Point3 (&corners)[4]) {
    for (Point3 c : corners) {
      c.z = start.z;
      if (!isPointOnSegment(c, start, end)) return false;
    }
    return true;
  });
}

void eraseCurvedFaceMesh(const ArcData& arc, double elevation, const MeshLayerBases& layers) {
  eraseFacesWhere(elevation, layers, [&](const Point3 (&corners)[4]) {
    auto atRadius = [&](Point3 c) {
      c.z = arc.centre.z;
      return std::fabs(std::hypot(c.x - arc.centre.x, c.y - arc.centre.y) - arc.radius) <= drawingTolerance;
    };
    if (!atRadius(corners[0]) && !atRadius(corners[1])) return false;
    for (const Point3& c : corners) {
      if (!isPointOnArc(c, arc, false)) return false;
    }
    return true;
  });
}

}  // namespace trlv
