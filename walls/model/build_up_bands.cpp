// The bands of a wall's build-up: the layers laid from the side towards the partner at the
// thickness their expressions give at the wall's two ends, each cut into pieces between the
// cut lines of the wall.
#include "walls/model/build_up_bands.h"

#include <strings.h>

#include <cmath>

#include "core/geometry/angles.h"
#include "core/geometry/host_points.h"
#include "core/geometry/points.h"
#include "core/geometry/segments.h"
#include "core/geometry/tolerance.h"
#include "edapi.h"
#include "walls/editing/wall_side_data.h"

namespace trlv {
namespace {

constexpr double kProbeLength = 100.0;  // any length: the probe is extended to the partner's line

// Where the infinite line a-b crosses the segment p-q within it.
bool lineCrossesSegment(const Point3& a, const Point3& b, const Point3& p, const Point3& q, double z, Point3& out) {
  if (!intersectHostLines(a, b, p, q, false, out)) return false;
  out.z = z;
  Point3 pz = p, qz = q;
  pz.z = qz.z = z;
  return isPointOnSegment(out, pz, qz);
}

struct Boundary {
  Point3 a, b;
};

// The points of one cut between the inner boundary and the outer one: the inner crossing,
// the vertices, the outer crossing; empty when the cut does not reach the inner boundary.
std::vector<PointNode> walkCut(const CutLine& cut, const Boundary& inner, const Boundary& outer, double z) {
  std::vector<PointNode> out;
  for (const PointNode* v = cut.points.get(); v != nullptr && v->next != nullptr; v = v->next) {
    Point3 x;
    if (out.empty()) {
      if (!lineCrossesSegment(inner.a, inner.b, v->point, v->next->point, z, x)) continue;
      out.push_back(PointNode{nullptr, x});
    }
    if (lineCrossesSegment(outer.a, outer.b, v->point, v->next->point, z, x)) {
      out.push_back(PointNode{nullptr, x});
      return out;
    }
    Point3 far = v->next->point;
    far.z = z;
    if (!samePoint(far, out.back().point, true)) out.push_back(PointNode{nullptr, far});
  }
  return out;
}

// The piece between two cuts: back along the first cut from its outer crossing to its inner
// one (which starts the boundary line with the previous layer unless this is the first
// layer), then along the second cut from its inner crossing to its outer one.
PointList pieceBetween(const CutLine& first, const CutLine& second, const Boundary& inner, const Boundary& outer,
                       double z, bool drawInner) {
  const std::vector<PointNode> a = walkCut(first, inner, outer, z);
  if (a.empty()) return nullptr;
  const std::vector<PointNode> b = walkCut(second, inner, outer, z);
  PointNode* head = nullptr;
  for (auto it = a.rbegin(); it != a.rend(); ++it) {
    appendPoint(&head, it->point, std::next(it) == a.rend() && drawInner ? 1 : 0, 0, 0);
  }
  for (const PointNode& n : b) appendPoint(&head, n.point, 0, 0, 0);
  return PointList(head);
}

// The crossing with the partner's line of the line across the wall from p at the angle.
void acrossTo(const Point3& p, double angle, const WallSide* partner, Point3& out) {
  Point3 probe;
  polarPoint(p, angle, kProbeLength, probe);
  if (!intersectHostLines(p, probe, partner->start, partner->end, false, out)) out = p;
}

}  // namespace

std::vector<BuildUpBand> ComputeBuildUps(DEFMURI& model, WallPair& pair) {
  WallSide* side = pair.side;
  WallSide* partner = pair.partner;
  const CMuro* type = model.wallTypes.findByDescription(side->typeName);
  if (type == nullptr) {
    acutPrintf("\nI don't find the wall definition: %s", side->typeName.c_str());
    return {};
  }
  const CScala* buildUp = type->scales ? type->scales->findScale(model.scale) : nullptr;
  if (buildUp == nullptr) {
    if (strcasecmp(side->typeName.c_str(), kGenericWallType) != 0) {
      acutPrintf("\nI don't find the scale factor: %d for the wall:%s", model.scale, side->typeName.c_str());
    }
    return {};
  }
  if (std::cos(angleBetween(side->start, side->end, partner->start, partner->end)) < 0.0) {
    swapPoint(partner->start, partner->end);
  }
  const double z = model.floorElevation;
  const std::vector<CutLine> cuts = buildUpCutLines(pair, z);
  double c = angleBetween(side->start, side->end, partner->start, partner->end);
  if (c > piValue / 2) c -= 2 * piValue;
  const double w = planAngle(side->start, side->end) + c / 2;
  Point3 h0, h1;
  acrossTo(side->start, w + piValue / 2, partner, h0);
  acrossTo(side->end, w + piValue / 2, partner, h1);
  const double k = planAngle(side->start, h0);
  const double t0 = distance2d(h0, side->start), t1 = distance2d(h1, side->end);

  std::vector<BuildUpBand> bands;
  Boundary inner{side->start, side->end};
  const auto& layers = buildUp->layers.layers();
  std::size_t i = 0;
  for (const CStrato& layer : layers) {
    ++i;
    Boundary outer{partner->start, partner->end};
    if (i < layers.size()) {
      std::size_t p0 = 0, p1 = 0;
      const double e0 = model.evalThicknessExpression(false, 0, p0, layer.thickness, buildUp->layers, t0);
      const double e1 = model.errorFlag != 0 ? 0.0 : model.evalThicknessExpression(false, 0, p1, layer.thickness, buildUp->layers, t1);
      if (model.errorFlag != 0) {
        acutPrintf("\nError in the expression of the stratification thickness");
        continue;
      }
      polarPoint(inner.a, k, e0, outer.a);
      polarPoint(inner.b, k, e1, outer.b);
    }
    BuildUpBand band;
    band.layer = layer.layer;
    const bool turned = !layer.hatch.empty() && layer.hatch[0] == '-';
    band.pattern = turned ? layer.hatch.substr(1) : layer.hatch;
    band.angle = turned && std::fabs(w) >= EPS ? w : 0.0;
    band.scale = model.unitFactor * layer.hatchScale;
    for (std::size_t j = 0; j + 1 < cuts.size(); j += 2) {
      if (cuts[j].number == cuts[j + 1].number) continue;
      PointList piece = pieceBetween(cuts[j], cuts[j + 1], inner, outer, z, i > 1);
      if (piece) band.polygons.insert(band.polygons.begin(), std::move(piece));
    }
    bands.insert(bands.begin(), std::move(band));
    inner = outer;
  }
  return bands;
}

}  // namespace trlv
