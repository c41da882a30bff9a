// The girder block writer.
#include "coverings/girders/girder_block.h"

#include <array>
#include <cmath>
#include <cstddef>

#include "core/geometry/host_services.h"
#include "core/geometry/points.h"
#include "core/geometry/polygon_area.h"
#include "core/geometry/tolerance.h"
#include "core/geometry/xdata_names.h"
#include "coverings/model/covering_faces.h"
#include "edapi.h"

namespace trlv {
namespace {

// Turns a four-cornered covering into an anonymous block and an INSERT that carries the covering
// data. writeGirderBlock reads the underside and its normal before it makes anything, then sends
// the BLOCK header, the entities and ENDBLK in that order, and asks the host for the block's name.
// makeGirder puts that name into the INSERT and appends the data chain to it.
constexpr int kGirderCorners = 4;
constexpr int kCoveringBlockFlags = 1;
constexpr int kVisibleEdges = 0;
constexpr std::size_t kBlockNameSize = 256;

using Quad = std::array<Point3, kGirderCorners>;

// The top vertices: the plane through the first vertex raised by h, parallel to the
// underside; each vertex projected onto it (rotate) or raised by h.
Quad topVertices(const Quad& bottom, const double plane[3], double h, bool rotate) {
  Quad top;
  const Point3 origin = {bottom[0].x, bottom[0].y, bottom[0].z + h};
  for (int i = 0; i < kGirderCorners; ++i) {
    const Point3& v = bottom[i];
    if (!rotate) {
      top[i] = {v.x, v.y, v.z + h};
      continue;
    }
    // Distance from v to the raised plane along the normal, which must have length one. With
    // normal (0.6, 0, 0.8) and h = 0.5, along is 0.4 and the vertex moves by (0.24, 0, 0.32). A
    // normal pointing the other way gives the same vertex, as both signs flip.
    const double along = plane[0] * (origin.x - v.x) + plane[1] * (origin.y - v.y) + plane[2] * (origin.z - v.z);
    top[i] = {v.x + along * plane[0], v.y + along * plane[1], v.z + along * plane[2]};
  }
  return top;
}

bool readUnderside(const CFALDA& covering, Quad& bottom, double normal[3]) {
  // The count is checked before the copy below, which fills exactly four slots without a bound of
  // its own.
  if (covering.contours == nullptr || countNodes(covering.contours->head) != kGirderCorners) return false;
  int i = 0;
  for (const PointNode* v = covering.contours->head; v != nullptr; v = v->next) bottom[i++] = v->point;
  double d = 0.0;
  if (!polygonPlane(covering.contours->head, normal[0], normal[1], normal[2], d)) return false;
  const double length = std::sqrt(normal[0] * normal[0] + normal[1] * normal[1] + normal[2] * normal[2]);
  for (int k = 0; k < 3; ++k) normal[k] /= length;
  return true;
}

void writeFaces(const CFALDA& covering, const Quad& bottom, const Quad& top) {
  const BlockPen pen{0.0};
  const char* layer = covering.bottomLayer.c_str();
  pen.face(layer, bottom.data(), kVisibleEdges);
  // Without thickness the underside is the whole girder.
  if (std::fabs(covering.thickness) <= EPS) return;
  for (int i = 0; i < kGirderCorners; ++i) {
    // Wraps round: the last side joins corner 3 to corner 0.
    const int j = (i + 1) % kGirderCorners;
    const Point3 side[4] = {bottom[i], bottom[j], top[j], top[i]};
    pen.face(covering.sideLayer.c_str(), side, kVisibleEdges);
  }
  pen.face(covering.topLayer.c_str(), top.data(), kVisibleEdges);
}

}  // namespace

ResbufPtr writeGirderBlock(const CFALDA& covering, std::string& blockName, bool rotate, bool with2D) {
  Quad bottom;
  double normal[3];
  if (!readUnderside(covering, bottom, normal)) return nullptr;
  const Quad top = topVertices(bottom, normal, covering.verticalThickness(), rotate);
  // The application name must be registered in the drawing before an entity with its extended data
  // can be made.
  xdata::registerApplication(xdata::kCovering);
  const ads_point origin = {0.0, 0.0, 0.0};
  ResbufPtr header(acutBuildList(RTDXF0, "BLOCK", 8, "0", 70, kCoveringBlockFlags, 2, "*U", 10, origin, 0));
  if (!makeEntity(header.get())) return nullptr;
  if (with2D) {
    const BlockPen pen{0.0};
    for (int i = 0; i < kGirderCorners; ++i) {
      const Point3& a = bottom[i];
      const Point3& b = bottom[(i + 1) % kGirderCorners];
      pen.line(covering.layer2d.c_str(), {a.x, a.y, 0.0}, {b.x, b.y, 0.0});
    }
  }
  writeFaces(covering, bottom, top);
  ResbufPtr end(acutBuildList(RTDXF0, "ENDBLK", 0));
  char name[kBlockNameSize] = "";
  // The host chooses the number behind "*U" and leaves the finished name for acedGetInput once
  // ENDBLK is accepted, so it is read straight after.
  if (!makeEntity(end.get()) || acedGetInput(name, sizeof name) != RTNORM) return nullptr;
  blockName = name;
  return coveringDataChain(covering);
}

bool makeGirder(const CFALDA& covering, bool rotate, bool with2D) {
  std::string name;
  ResbufPtr data = writeGirderBlock(covering, name, rotate, with2D);
  if (data == nullptr) return false;
  const ads_point origin = {0.0, 0.0, 0.0};
  // The block's geometry is already in drawing coordinates, so inserting at the origin with no
  // rotation leaves the girder in its place.
  ResbufPtr insert(acutBuildList(RTDXF0, "INSERT", 2, name.c_str(), 8, covering.layerPrefix.c_str(), 10, origin,
                                 50, 0.0, 0));
  appendList(insert.get(), std::move(data));
  return makeEntity(insert.get());
}

}  // namespace trlv
