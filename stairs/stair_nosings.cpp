// The nosings of the treads: a mitered box or a rounded half-cylinder, with the riser below.
#include <array>

#include "core/geometry/angles.h"
#include "core/geometry/host_points.h"
#include "stairs/stair_faces.h"
#include "stairs/stair_generation.h"
#include "stairs/stair_geometry.h"

namespace trlv {

namespace {

constexpr int kEndFlagsMitered = 3;
constexpr int kEndFlagsRounded = 5;
// The rounded profile in five 36-degree facets: offsets along the nosing and drops below
// the tread top, in nosing radii.
constexpr std::array<double, 6> kRoundOffsets = {0, 0.588, 0.951, 0.951, 0.588, 0};
// Entry k pairs with kRoundOffsets[k]: the offset is the sine of k times 36 degrees and the drop
// is 1 minus its cosine, so k = 1 gives 0.588 and 0.191. Both tables must keep the same order.
constexpr std::array<double, 6> kRoundDrops = {0, 0.191, 0.691, 1.309, 1.809, 2};

Point3 at(const Point3& p, double z) { return {p.x, p.y, z}; }

// Writes the front, the underside and the two ends of the box; its top and back are not written
// here.
void miteredNosing(const CSCALA& m, const Point3& p1, const Point3& p2, double s, double z,
                   double zb) {
  const std::string& treads = m.layers[kLayerTreads];
  double c = m.nosingLength, t = m.nosingThickness;
  Point3 n1, n2;
  polarPoint(p1, s, c, n1);
  polarPoint(p2, s, c, n2);
  writeQuadFace(at(n1, z), at(n1, z - t), at(n2, z - t), at(n2, z), treads, 0);
  writeQuadFace(at(n1, z - t), at(p1, z - t), at(p2, z - t), at(n2, z - t), treads, 0);
  writeQuadFace(at(p1, z - t), at(p1, z), at(n1, z), at(n1, z - t), treads, kEndFlagsMitered);
  writeQuadFace(at(p2, z - t), at(p2, z), at(n2, z), at(n2, z - t), treads, kEndFlagsMitered);
  // The riser starts at the underside of the nosing, not at the tread top, and runs down to zb.
  if (m.structureKind != kOnlyTreads) {
    writeQuadFace(at(p1, z - t), at(p1, zb), at(p2, zb), at(p2, z - t), m.layers[kLayerRisers], 0);
  }
}

void roundedNosing(const CSCALA& m, const Point3& p1, const Point3& p2, double s, double z,
                   double zb) {
  const std::string& treads = m.layers[kLayerTreads];
  double c = m.nosingLength;
  std::array<Point3, 6> a, b;
  for (std::size_t k = 0; k < 6; ++k) {
    polarPoint(p1, s, kRoundOffsets[k] * c, a[k]);
    polarPoint(p2, s, kRoundOffsets[k] * c, b[k]);
    // The nosing length serves as the radius, so the profile ends 2 * c below the tread top and
    // nosingThickness plays no part.
    a[k].z = b[k].z = z - kRoundDrops[k] * c;
  }
  for (std::size_t k = 0; k < 5; ++k) writeQuadFace(a[k], a[k + 1], b[k + 1], b[k], treads, 0);
  for (const auto* end : {&a, &b}) {
    const auto& e = *end;
    // The six-point end outline takes two quads, which share the edge from point 1 to point 4.
    writeQuadFace(e[2], e[3], e[4], e[1], treads, kEndFlagsRounded);
    writeQuadFace(e[1], e[4], e[5], e[0], treads, kEndFlagsRounded);
  }
  if (m.structureKind != kOnlyTreads) {
    writeQuadFace(at(p1, z - 2 * c), at(p1, zb), at(p2, zb), at(p2, z - 2 * c), m.layers[kLayerRisers], 0);
  }
}

}  // namespace

void buildNosings(CSCALA& model) {
  // The last tread gets no nosing. Comparing k + 1 keeps an empty list from wrapping the unsigned
  // size below zero.
  for (std::size_t k = 0; k + 1 < model.treads.size(); ++k) {
    const StairDefinitionElement& t = model.treads[k];
    int i = static_cast<int>(k) + 1;
    // A quarter turn clockwise from the direction P1 to P2, the way the nosing projects.
    double s = planAngle(t.P1, t.P2) - piValue / 2.0;
    // Tread tops count from 1: with a riser height of 17 and no offset, k = 1 gives z = 34 and zb
    // = 17.
    double z = i * model.riserHeight + model.startOffset;
    double zb = (i - 1) * model.riserHeight + model.startOffset;
    if (model.nosingKind == kMitered) miteredNosing(model, t.P1, t.P2, s, z, zb);
    else roundedNosing(model, t.P1, t.P2, s, z, zb);
  }
}

}  // namespace trlv
