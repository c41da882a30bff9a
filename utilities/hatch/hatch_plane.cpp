// The plane system, the pattern hatch and its loops.
#include "utilities/hatch/hatch_plane.h"

#include <limits>
#include <string>
#include <vector>

#include "adsapi.h"
#include "core/geometry/angles.h"
#include "core/geometry/host_services.h"
#include "core/geometry/points.h"
#include "core/geometry/polygon_area.h"
#include "core/geometry/polygon_frames.h"
#include "utilities/hatch/hatch_kind.h"

namespace trlv {
namespace {

// The shortest first edge of a boundary the engine accepts, in drawing units: a float's
// epsilon, below which the outline came from coincident input points.
constexpr double kShortestFirstEdge = std::numeric_limits<float>::epsilon();

// The elevation is added in world z before the transform, so it has to be the elevation hatchPlane
// was given for this system. The z in the plane is dropped, which flattens onto the plane a vertex
// that lies slightly off it.
AcGePoint2d planePoint(const AcGeMatrix3d& inverse, const Point3& p, double elevation) {
  AcGePoint3d local = inverse * AcGePoint3d(p.x, p.y, p.z + elevation);
  return {local.x, local.y};
}

}  // namespace

AcGePoint3d toGe(const Point3& p) { return {p.x, p.y, p.z}; }

bool usableBoundary(const ContourNode* loops) {
  // The null test comes before the count, and the count of three ensures that the head and its
  // next node exist for the distance below.
  if (loops == nullptr || countNodes(loops->head) < 3) return false;
  return distance3d(loops->head->point, loops->head->next->point) >= kShortestFirstEdge;
}

bool hatchPlane(const ContourNode* loops, double elevation, double shift, HatchPlane& plane) {
  double a = 0.0, b = 0.0, c = 0.0, d = 0.0;
  // loops is dereferenced without a test here, so a null boundary has to be turned away
  // beforehand, as usableBoundary does.
  if (!polygonPlane(loops->head, a, b, c, d)) return false;
  // shift is this function's own copy, so whatever is written through its address does not reach
  // the caller.
  if (!slopeCoordSystem(loops->head, plane.matrix, a, b, c, d, elevation, plane.a, plane.b,
                        plane.c, &shift))
    return false;
  plane.inverse = plane.matrix.inverse();
  return true;
}

std::unique_ptr<AcDbHatch> newPatternHatch(const char* layer, double angleDegrees, double scale,
                                           const char* pattern) {
  auto hatch = std::make_unique<AcDbHatch>();
  // A pattern ANSI31 looks for ANSI31.pat; the host's search decides between custom and
  // predefined, not the name itself.
  std::string file = std::string(pattern) + ".pat";
  char found[kAdsPathSize];
  AcDbHatch::HatchPatternType type = acedFindFile(file.c_str(), found) == RTNORM
                                         ? AcDbHatch::kCustomDefined
                                         : AcDbHatch::kPreDefined;
  // The first refusal ends the chain, and the unique_ptr then deletes the half-prepared hatch.
  if (hatch->setPatternScale(scale) != Acad::eOk || hatch->setPattern(type, pattern) != Acad::eOk ||
      hatch->setLayer(layer) != Acad::eOk)
    return nullptr;
  // The entity takes radians: 45 degrees become 45 * pi / 180, about 0.785.
  hatch->setPatternAngle(angleDegrees * piValue / 180.0);
  hatch->setHatchStyle(AcDbHatch::kNormal);
  hatch->setAssociative(false);
  return hatch;
}

bool addHatchLoops(AcDbHatch& hatch, const ContourNode* loops, const AcGeMatrix3d& inverse,
                   double elevation) {
  for (const ContourNode* loop = loops; loop != nullptr; loop = loop->next) {
    std::vector<AcGePoint2d> vertices;
    for (const PointNode* p = loop->head; p != nullptr; p = p->next)
      vertices.push_back(planePoint(inverse, p->point, elevation));
    // This test has to precede front(), which is undefined on an empty vector.
    if (vertices.empty()) return false;
    vertices.push_back(vertices.front());
    // The loop's place in the list decides its type, not its size or direction, so the outer loop
    // must come first.
    std::int32_t type = loop == loops ? AcDbHatch::kExternal : AcDbHatch::kDefault;
    if (hatch.appendLoop(type, vertices, {}) != Acad::eOk) return false;
  }
  return true;
}

bool evaluatePatternHatch(AcDbHatch& hatch) {
  if (hatch.evaluateHatch() == Acad::eOk) return true;
  printMessage(kHatchTooTight);
  return false;
}

}  // namespace trlv
