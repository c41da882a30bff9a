// The body's path solving and its block: extra faces, arcs, lines at the top and the
// underside, the vertical side faces, the end caps.
#include "stairs/handrail_body.h"

#include <cmath>

#include "core/geometry/tolerance.h"
#include "core/layers/catalogue_layer.h"
#include "stairs/anonymous_block.h"
#include "stairs/handrail_body_internal.h"
#include "stairs/path_offsets.h"
#include "stairs/stair_faces.h"

namespace trlv {

namespace {


// Turns a linked path of line and arc segments into a handrail body. solvePath computes the second
// edge, parallel to the path at signedWidth, and stores it in each segment's offsetGeometry;
// buildBlock then writes the faces between both edges into an anonymous block. solvePath must have
// succeeded first, because buildBlock relies on its layer name and offset points. The four top and
// bottom lists are emptied at the start of each build and read for the side faces last.
PathCurve curveOf(const PathSegment& s, const Point3* g) {
  return {s.kind, s.counterClockwise != 0, {g[0], g[1]}};
}

// Every segment's curve offset by d and joined to the next; null-free vector or empty.
bool offsetPath(PathSegment* path, double d, std::vector<PathCurve>& out) {
  out.clear();
  for (PathSegment* s = path; s != nullptr; s = s->next) {
    PathCurve c;
    if (!offsetCurve(curveOf(*s, s->geometry), d, c)) return false;
    // Joined before push_back, which copies c: an end moved later would not reach out. Only
    // neighbours are joined, never the last curve with the first.
    if (!out.empty() && !joinCurves(out.back(), c)) return false;
    out.push_back(c);
  }
  return true;
}

std::string catalogueLayer(const PXR_LAYERC& catalogue, std::string key) {
  makeCatalogueLayer(key, catalogue, false, 0.0, true, nullptr);
  return key;
}

// The side faces of one pair of polylines: each run in one vertical plane of the top, with the
// underside's run of the same plane in reverse order.
void writeSidePair(PointList& top, PointList& bottom, const std::string& layer) {
  // release() gives the list up before reset() takes the returned head, so the old list is not
  // freed while it is being worked on.
  top.reset(removeDuplicatePoints(top.release()));
  bottom.reset(removeDuplicatePoints(bottom.release()));
  auto nodes = [](const PointList& list) {
    std::vector<PointNode*> out;
    for (PointNode* n = list.get(); n != nullptr; n = n->next) out.push_back(n);
    return out;
  };
  std::vector<std::vector<Point3>> upper = verticalRuns(nodes(top));
  std::vector<std::vector<Point3>> lower = verticalRuns(nodes(bottom));
  // Runs are paired by position, and a run without a partner gets no face.
  for (std::size_t k = 0; k < upper.size() && k < lower.size(); ++k) {
    std::vector<Point3> polygon = upper[k];
    // Reversing the underside keeps the outline from crossing itself: top a, b and underside c, d
    // give a, b, d, c.
    polygon.insert(polygon.end(), lower[k].rbegin(), lower[k].rend());
    writeVerticalFace(polygon, layer);
  }
}

void writeSideFaces(CCorrimano& body) {
  for (auto* sides : {&body.pathTop, &body.offsetTop}) {
    auto& bottoms = sides == &body.pathTop ? body.pathBottom : body.offsetBottom;
    for (std::size_t k = 0; k < sides->size() && k < bottoms.size(); ++k) {
      writeSidePair((*sides)[k], bottoms[k], body.layer3D);
    }
  }
}

// The flat cap across a line segment's start or end, from the underside to the top.
void writeEndCap(const CCorrimano& body, const PathSegment& s, bool atEnd) {
  int k = atEnd ? 1 : 0;
  double base = atEnd ? s.baseEnd : s.baseStart;
  // Heights count from the base: base 2.0 and height 0.5 put the top at 2.5.
  double top = base + (atEnd ? s.heightEnd : s.heightStart);
  const Point3& p = s.geometry[k];
  const Point3& o = s.offsetGeometry[k];
  writeQuadFace({p.x, p.y, top}, {o.x, o.y, top}, {o.x, o.y, base}, {p.x, p.y, base}, body.layer3D, 0);
}

}  // namespace

bool CCorrimano::solvePath(PathSegment* path, bool withOutline, const std::string& layer, double width,
                           bool toRight, double shift) {
  std::vector<PathCurve> curves;
  if (std::fabs(shift) > EPS) {
    // Shift and width take opposite signs. For a straight path with toRight, shift 2 and width 5,
    // the path moves to +2 and the other edge lies at -3 from the original line.
    if (!offsetPath(path, toRight ? shift : -shift, curves)) return false;
    std::size_t k = 0;
    for (PathSegment* s = path; s != nullptr; s = s->next, ++k) {
      s->geometry[0] = curves[k].g[0];
      s->geometry[1] = curves[k].g[1];
    }
  }
  draw2D = withOutline;
  layerName = layer;
  signedWidth = toRight ? -width : width;
  if (!offsetPath(path, signedWidth, curves)) return false;
  std::size_t k = 0;
  for (PathSegment* s = path; s != nullptr; s = s->next, ++k) {
    s->offsetGeometry[0] = curves[k].g[0];
    s->offsetGeometry[1] = curves[k].g[1];
  }
  return true;
}

void CCorrimano::buildBlock(PathSegment* path, const ExtraFace* extraFaces, const std::string& extraLayer,
                            bool prefixed) {
  PXR_LAYERC catalogue;
  catalogue.load(kLayerCatalogueFile);
  // With prefixed, a layerName of RAIL gives 2DRAIL and 3DRAIL; otherwise both layers start from
  // the same name.
  layer2D = catalogueLayer(catalogue, prefixed ? "2D" + layerName : layerName);
  layer3D = catalogueLayer(catalogue, prefixed ? "3D" + layerName : layerName);
  pathTop.clear();
  pathBottom.clear();
  offsetTop.clear();
  offsetBottom.clear();
  // Stays empty when the block cannot be begun.
  blockName.clear();
  if (!beginAnonymousBlock(kStairBlockFlags)) return;
  for (const ExtraFace* f = extraFaces; f != nullptr; f = f->next) {
    writeQuadFace(f->corners[0], f->corners[1], f->corners[2], f->corners[3], extraLayer, 0);
  }
  for (const PathSegment* s = path; s != nullptr; s = s->next) {
    if (s->kind == kPathArc) writeArcSegment(*this, *s);
  }
  writeLineLevel(*this, path, true);
  writeLineLevel(*this, path, false);
  writeSideFaces(*this);
  if (path != nullptr) {
    const PathSegment* last = path;
    while (last->next != nullptr) last = last->next;
    // Only line segments are capped here. A path of one line is both first and last and gets both
    // caps.
    if (path->kind == kPathLine) writeEndCap(*this, *path, false);
    if (last->kind == kPathLine) writeEndCap(*this, *last, true);
  }
  blockName = endAnonymousBlock();
}

}  // namespace trlv
