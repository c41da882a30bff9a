// A cornice swept along its path.
#include "coverings/profiles/cornice_sweep.h"

#include "core/geometry/angles.h"
#include "core/geometry/entity_access.h"
#include "core/geometry/host_points.h"
#include "core/geometry/host_services.h"
#include "core/geometry/points.h"
#include "core/layers/catalogue_layer.h"
#include "coverings/profiles/path_entities.h"
#include "coverings/profiles/path_offset.h"
#include "coverings/profiles/profile_sweep.h"
#include "coverings/profiles/sweep_path.h"
#include "docapi.h"
#include "edapi.h"

namespace trlv {

namespace {

// Sweeps a profile along an offset path and writes the result as 3DFACEs, either straight into the
// drawing or into an anonymous block that is then inserted. The sweep knows only a face sink, so
// the same code serves both cases: what differs is whether a block definition is open while the
// faces are made. The path must be offset before its first point is taken as the insertion point,
// and the layer made before faces use its name.
constexpr int kColourByLayer = 256;
constexpr int kProfileBlockFlags = 65;
constexpr std::size_t kBlockNameSize = 256;
constexpr const char* kCatalogueFile = "LAYERC.DEF";

// The faces of a cornice as 3DFACE entities on its layer.
class EntityFaces : public FaceSink {
 public:
  // Only a reference to the layer name is kept, so the string must outlive the sink.
  explicit EntityFaces(const std::string& layer) : m_layer(layer) {}
  bool face(const Point3 corners[4], int invisibleEdges) override {
    ads_point c[4];
    for (int i = 0; i < 4; ++i) toAdsPoint(corners[i], c[i]);
    ResbufPtr list(acutBuildList(RTDXF0, "3DFACE", 8, m_layer.c_str(), 62, kColourByLayer, 10, c[0],
                                 11, c[1], 12, c[2], 13, c[3], 70, invisibleEdges, 0));
    return makeEntity(list.get());
  }

 private:
  const std::string& m_layer;
};

// The counter-clockwise angle from a to b around the centre, in [0, 2pi).
double turnAround(const Point3& centre, const Point3& a, const Point3& b) {
  return angleBetween(centre, a, centre, b);
}

AcGeVector3d viewDirection() {
  resbuf value{};
  // Without a readable view direction the world Z axis serves as the reference.
  if (acedGetVar("VIEWDIR", &value) != RTNORM) return {0, 0, 1};
  return {value.resval.rpoint[0], value.resval.rpoint[1], value.resval.rpoint[2]};
}

bool beginBlock() {
  const ads_point origin = {0.0, 0.0, 0.0};
  ResbufPtr header(
      acutBuildList(RTDXF0, "BLOCK", 8, "0", 70, kProfileBlockFlags, 2, "*U", 10, origin, 0));
  return acdbEntMake(header.get()) == RTNORM;
}

// Ends the block; the name the host gave it, empty when it did not.
std::string endBlock() {
  ResbufPtr end(acutBuildList(RTDXF0, "ENDBLK", 0));
  char name[kBlockNameSize] = {};
  const int status = acdbEntMake(end.get());
  // The end of an anonymous block is answered with its name as the pending input.
  if ((status != RTNORM && status != RTKWORD) || acedGetInput(name, sizeof name) != RTNORM)
    return {};
  return name;
}

bool insertBlock(const std::string& name, const std::string& layer, const Point3& at) {
  ads_point point;
  toAdsPoint(at, point);
  ResbufPtr insert(
      acutBuildList(RTDXF0, "INSERT", 2, name.c_str(), 8, layer.c_str(), 10, point, 0));
  return acdbEntMake(insert.get()) == RTNORM;
}

}  // namespace

int CPROFILI::selectPathEntities(double arcsApproximation) {
  // The qualifier is needed: inside the class the plain name would find this method and not the
  // free function.
  return trlv::selectPathEntities(arcsApproximation, path, nullptr) == RTNORM ? 0 : RTCAN;
}

void CPROFILI::orientPerimeterPath(const ads_name pickedEntity, const Point3& pickedPoint) {
  Point3 ends[2];
  ArcData arc;
  bool reverse = false;
  if (getLinePoints(pickedEntity, ends)) {
    // A pick at equal distance from both ends keeps the path's order.
    reverse = distance3d(pickedPoint, ends[1]) < distance3d(pickedPoint, ends[0]);
  } else if (getArcData(pickedEntity, arc)) {
    Point3 start, end;
    const double values[3] = {arc.radius, arc.startAngle, arc.endAngle};
    arcEndPoints(arc.centre, values, start, end);
    // Both turns are counter-clockwise, so arcs crossing angle 0 compare correctly. For an arc
    // from 0 to 90 degrees picked at 60, the end is 30 away and the start 60, so the path is
    // reversed.
    reverse = turnAround(arc.centre, pickedPoint, end) < turnAround(arc.centre, start, pickedPoint);
  }
  if (reverse) path.reset(reversePoints(path.release()));
}

bool CPROFILI::SweepProfile() {
  if (!offsetPath(path.get(), closed, offset)) return false;
  reference = viewDirection();
  PXR_LAYERC catalogue;
  catalogue.load(kCatalogueFile);
  makeCatalogueLayer(layer, catalogue, false, 0.0, true, nullptr);
  // Copied now because the path is moved to the origin below, and the INSERT needs the original
  // position.
  const Point3 insertion = path->point;
  if (uniqueBlock) {
    if (!beginBlock()) return false;
    movePathToOrigin(path.get(), insertion);
  }
  SectionRules rules;
  rules.verticalAxis = verticalAxis;
  rules.reference = reference;
  EntityFaces faces(layer);
  const bool made = sweepAlongPath(path.get(), closed, profile.get(), rules, faces);
  // The sweep receives the rules by name and may leave another reference there, so it is read
  // back.
  reference = rules.reference;
  if (!uniqueBlock) return made;
  // The block is closed even when the sweep failed, since a definition was opened; the INSERT is
  // made only if the faces and the name both succeeded.
  const std::string name = endBlock();
  return made && !name.empty() && insertBlock(name, layer, insertion);
}

}  // namespace trlv
