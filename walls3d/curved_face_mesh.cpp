// The mesh of a curved wall face: chords of the scale's chord length, counted from angle 0,
// each a quad between its arc's bottom and top (or a strip up to the coverings), split at the
// jambs of a curved opening and cut below and above it.
#include <cmath>
#include <numbers>

#include "core/geometry/arc_bound.h"
#include "core/geometry/tolerance.h"
#include "walls3d/wall_mesh.h"

namespace trlv {
namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;
constexpr double kSmallestRadius = 1.1920928955078125e-7;  // below it an arc has no chords
constexpr double kChordReach = 1.999;  // a chord longer than this many radii is no chord

// Invisible-edge bits of group 70.
constexpr int kFirst = 1, kSecond = 2, kThird = 4, kFourth = 8;

// [working drawing] One 3DFACE with the corners in the order of groups 10 to 13.
void writeQuad(const char* layer, const Point3 (&c)[4], int bits) {
  auto pt = [](const Point3& p, ads_point out) { out[0] = p.x, out[1] = p.y, out[2] = p.z; };
  ads_point p[4];
  for (int i = 0; i < 4; ++i) pt(c[i], p[i]);
  ResbufPtr list(acutBuildList(RTDXF0, "3DFACE", 8, layer, 62, 256, 10, p[0], 11, p[1], 12, p[2], 13, p[3], 70,
                               bits, 0));
  acdbEntMake(list.get());  // a face the host refuses is lost alone; the others stand
}

Point3 at(const Point3& p, double z) { return {p.x, p.y, z}; }

// A quad over a-b from z0 to z1: a, b at z0, then b, a at z1.
void writeBand(const char* layer, const Point3& a, const Point3& b, double z0, double z1, int bits) {
  writeQuad(layer, {at(a, z0), at(b, z0), at(b, z1), at(a, z1)}, bits);
}

// The angle relative to the face start, in [0, 2 pi).
double fromStart(double angle, double start) {
  double rel = std::fmod(angle - start, kTwoPi);
  return rel < 0.0 ? rel + kTwoPi : rel;
}

struct CurvedFace {
  const WallFace& face;
  const char* layer;
  bool toCoverings;
  bool chordEdgesInvisible;
  double elevation;
  double floorHeight;
  const CoveringPlane* coverings;
  double sweep;  // from the face start to its end

  Point3 pointAt(double rel) const {
    const ArcData& a = face.arc;
    double angle = a.startAngle + rel;
    return {a.centre.x + a.radius * std::cos(angle), a.centre.y + a.radius * std::sin(angle), a.centre.z};
  }
  // The first arc whose end lies past the chord start; null when none.
  const FaceArc* arcAt(double rel) const {
    for (const FaceArc* a = face.arcs; a != nullptr; a = a->next) {
      double end = fromStart(a->arc.endAngle, face.arc.startAngle);
      if (end <= drawingTolerance / face.arc.radius) end = kTwoPi;
      if (end > rel) return a;
    }
    return nullptr;
  }
  // The curved opening whose angular range holds either chord end; null when none.
  const OpeningTag* openingAt(double r0, double r1, double& first, double& second) const {
    for (const OpeningRef* ref = face.openings; ref != nullptr; ref = ref->next) {
      if (ref->tag->kind != kOpeningCurved) continue;
      first = fromStart(openingFirstAngle(*ref->tag), face.arc.startAngle);
      second = first + fromStart(openingSecondAngle(*ref->tag), openingFirstAngle(*ref->tag));
      auto holds = [&](double r) { return r >= first - kAngleTolerance && r <= second + kAngleTolerance; };
      if (holds(r0) || holds(r1)) return ref->tag;
    }
    return nullptr;
  }
  static constexpr double kAngleTolerance = 1e-9;  // radians: jambs at a chord end belong to it
};

struct Chord {
  Point3 start, end;
  bool startInterior = false, endInterior = false;
  double bottom = 0.0, top = 0.0;
  bool bottomHidden = false, topHidden = false;  // B and T
  bool toCoverings = false;
};

// The foot of the radius at angle rel on the chord.
Point3 footOnChord(const CurvedFace& f, const Chord& c, double rel) {
  Point3 jamb = f.pointAt(rel);
  const Point3& o = f.face.arc.centre;
  double dx = c.end.x - c.start.x, dy = c.end.y - c.start.y;
  double ux = jamb.x - o.x, uy = jamb.y - o.y;
  double t = ((o.x - c.start.x) * uy - (o.y - c.start.y) * ux) / (dx * uy - dy * ux);
  return {c.start.x + t * dx, c.start.y + t * dy, c.start.z};
}

void stripFrom(const CurvedFace& f, const Point3& a, const Point3& b, double z, StripEdges edges) {
  meshWallStrip(at(a, z), at(b, z), edges, f.layer, f.elevation, f.floorHeight, f.coverings);
}

void meshPlainChord(const CurvedFace& f, const Chord& c) {
  bool hide = f.chordEdgesInvisible;
  if (c.toCoverings) {
    stripFrom(f, c.start, c.end, c.bottom, {!c.bottomHidden, !(hide && c.endInterior), !(hide && c.startInterior)});
    return;
  }
  int bits = (c.bottomHidden ? kFirst : 0) + (c.topHidden ? kThird : 0) + (hide && c.endInterior ? kSecond : 0) +
             (hide && c.startInterior ? kFourth : 0);
  writeBand(f.layer, c.start, c.end, c.bottom, c.top, bits);
}

// An opening over the whole chord: the wall below it, and above it up to the top or the
// coverings.
void meshChordUnderOpening(const CurvedFace& f, const Chord& c, double s, double t) {
  int w = f.chordEdgesInvisible ? (c.endInterior ? kSecond : 0) + (c.startInterior ? kFourth : 0) : 0;
  int B = c.bottomHidden ? kFirst : 0;
  if (s - c.bottom > drawingTolerance) writeBand(f.layer, c.start, c.end, c.bottom, s, w + B);
  if (c.toCoverings) {
    stripFrom(f, c.start, c.end, t, {true, (w & kSecond) == 0, (w & kFourth) == 0});
  } else if (c.top - t > drawingTolerance) {
    writeBand(f.layer, c.start, c.end, t, c.top, w + (c.topHidden ? kThird : 0));
  }
}

// A jamb inside the chord: split at its foot F, S the end beside the opening, E the end in it.
void meshChordAtJamb(const CurvedFace& f, const Chord& c, const Point3& S, const Point3& E, bool sInterior,
                     const Point3& F, double s, double t) {
  const int a = f.chordEdgesInvisible && sInterior ? 1 : 0;
  const int B = c.bottomHidden ? kFirst : 0;
  const int T = c.topHidden ? 1 : 0;
  const bool below = s - c.bottom > drawingTolerance;
  if (below) {
    writeBand(f.layer, S, F, c.bottom, s, B + kSecond + kThird + kFourth * a);
    writeBand(f.layer, F, E, c.bottom, s, B + kSecond * a + kFourth);
  }
  const double L = below ? s : c.bottom;
  const int besideBits = (below ? kFirst : B) + kFourth * a;
  const bool reachesTop = c.top - t < drawingTolerance;
  if (!c.toCoverings && reachesTop) {
    writeBand(f.layer, S, F, L, c.top, besideBits + kThird * T);
    return;
  }
  writeBand(f.layer, S, F, L, t, besideBits + kThird);
  if (c.toCoverings) {
    stripFrom(f, S, F, t, {false, false, a == 0});
    stripFrom(f, F, E, t, {true, a == 0, false});
    return;
  }
  writeBand(f.layer, S, F, t, c.top, kFirst + kSecond + kThird * T + kFourth * a);
  writeBand(f.layer, F, E, t, c.top, kSecond * a + kThird * T + kFourth);
}

void meshChord(const CurvedFace& f, double r0, double r1) {
  Chord c;
  c.start = f.pointAt(r0);
  c.end = f.pointAt(r1);
  c.startInterior = r0 > 0.0;
  c.endInterior = r1 < f.sweep;
  const FaceArc* arc = f.arcAt(r0);
  c.bottom = arc != nullptr ? arc->bottomZ : f.elevation;
  c.top = arc != nullptr ? arc->topZ : f.elevation + f.floorHeight;
  c.bottomHidden = arc != nullptr && !(arc->edgeCode == 0 || arc->edgeCode == 1);
  c.topHidden = arc != nullptr && !(arc->edgeCode == 0 || arc->edgeCode == 2);
  c.toCoverings = f.toCoverings && (arc == nullptr || arc->keepHeightUnderSlabs == 0.0);
  double first = 0.0, second = 0.0, s = 0.0, t = 0.0;
  const OpeningTag* opening = f.openingAt(r0, r1, first, second);
  if (opening == nullptr || !openingZRange(*opening, s, t)) {
    if (arc != nullptr) meshPlainChord(f, c);
    return;
  }
  if (first > r0 && first < r1 && first > 0.0) {
    meshChordAtJamb(f, c, c.start, c.end, c.startInterior, footOnChord(f, c, first), s, t);
  } else if (second > r0 && second < r1 && second < f.sweep) {
    meshChordAtJamb(f, c, c.end, c.start, c.endInterior, footOnChord(f, c, second), s, t);
  } else {
    meshChordUnderOpening(f, c, s, t);
  }
}

}  // namespace

bool meshCurvedFace(WallFace& face, const char* layer, bool toCoverings, double chordLength,
                    bool chordEdgesInvisible, double elevation, double floorHeight,
                    const CoveringPlane* coverings) {
  const ArcData& arc = face.arc;
  if (arc.radius < kSmallestRadius || arc.radius * kChordReach < chordLength || chordLength <= 0.0) return false;
  double sweep = fromStart(arc.endAngle, arc.startAngle);
  if (sweep <= 0.0) sweep = kTwoPi;
  if (!arcChordsWithinBound(chordLength, arc.radius, sweep)) return false;
  markFaceAutoMesh(face, toCoverings ? kMeshToCoverings : kMeshOwnHeights);
  const CurvedFace f{face, layer, toCoverings, chordEdgesInvisible, elevation, floorHeight, coverings, sweep};
  const double alpha = 2.0 * std::asin(chordLength / (2.0 * arc.radius));
  double boundary = (std::floor(arc.startAngle / alpha) + 1.0) * alpha - arc.startAngle;
  for (double r0 = 0.0; r0 < sweep; boundary += alpha) {
    double r1 = std::fmin(boundary, sweep);
    if (r1 - r0 > 0.0) meshChord(f, r0, r1);
    r0 = r1;
  }
  return true;
}

}  // namespace trlv
