// The closed-roof check of hip roof faces.
#include "coverings/roofs/roof_check.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/geometry/plan_area.h"
#include "core/geometry/points.h"
#include "core/geometry/polygon_crossings.h"
#include "core/geometry/tolerance.h"

namespace trlv {

namespace {

using Face = std::vector<Point3>;

bool planSame(const Point3& a, const Point3& b) { return std::hypot(a.x - b.x, a.y - b.y) <= drawingTolerance; }

double planCross(const Point3& o, const Point3& a, const Point3& b) {
  return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// The plan distance of p from the line a-b, positive on its left.
double leftOf(const Point3& p, const Point3& a, const Point3& b) {
  return planCross(a, b, p) / std::hypot(b.x - a.x, b.y - a.y);
}

bool endsOnEave(const Face& f, const std::vector<Point3>& eaves) {
  const Point3& start = f[f.size() - 2];
  const Point3& end = f.back();
  for (std::size_t i = 0; i < eaves.size(); ++i)
    if (planSame(start, eaves[i]) && planSame(end, eaves[(i + 1) % eaves.size()])) return true;
  return false;
}

bool segmentsCross(const Point3& a, const Point3& b, const Point3& c, const Point3& d) {
  const double abc = planCross(a, b, c), abd = planCross(a, b, d);
  const double cda = planCross(c, d, a), cdb = planCross(c, d, b);
  return ((abc > 0.0 && abd < 0.0) || (abc < 0.0 && abd > 0.0)) &&
         ((cda > 0.0 && cdb < 0.0) || (cda < 0.0 && cdb > 0.0));
}

bool segmentsTouch(const Point3& a, const Point3& b, const Point3& c, const Point3& d) {
  return segmentsCross(a, b, c, d) || planDistanceToSegment(a, c, d) <= drawingTolerance ||
         planDistanceToSegment(b, c, d) <= drawingTolerance || planDistanceToSegment(c, a, b) <= drawingTolerance ||
         planDistanceToSegment(d, a, b) <= drawingTolerance;
}

}  // namespace

bool isSimplePlanPolygon(const std::vector<Point3>& f) {
  const std::size_t k = f.size();
  for (std::size_t i = 0; i < k; ++i) {
    const Point3& a = f[i];
    const Point3& b = f[(i + 1) % k];
    const Point3& c = f[(i + 2) % k];
    if (planSame(a, b) || planDistanceToSegment(c, a, b) <= drawingTolerance ||
        planDistanceToSegment(a, b, c) <= drawingTolerance)
      return false;
    for (std::size_t j = i + 2; j < k; ++j) {
      if ((j + 1) % k == i) continue;
      if (segmentsTouch(a, b, f[j], f[(j + 1) % k])) return false;
    }
  }
  return true;
}

namespace {

// The height of the pitch over p: its eave's elevation and the slope's rise from the eave line.
double pitchHeight(const Face& f, const Point3& p, double slope) {
  const Point3& start = f[f.size() - 2];
  return start.z + slope / 100.0 * leftOf(p, start, f.back());
}

bool onPitchPlanes(const std::vector<Face>& faces, double slope) {
  const double tol = drawingTolerance * (1.0 + std::fabs(slope) / 100.0);
  for (const Face& f : faces)
    for (const Point3& p : f) {
      if (leftOf(p, f[f.size() - 2], f.back()) < -drawingTolerance) return false;
      for (const Face& g : faces) {
        bool touches = &g == &f;
        for (std::size_t i = 0; i < g.size() && !touches; ++i)
          touches = planDistanceToSegment(p, g[i], g[(i + 1) % g.size()]) <= drawingTolerance;
        if (touches && std::fabs(p.z - pitchHeight(g, p, slope)) > tol) return false;
      }
    }
  return true;
}

// The pieces of boundary along one line, each with +1 or -1 for its way along the line.
struct LinePieces {
  Point3 origin;
  double ux = 0.0, uy = 0.0;
  struct Piece {
    double from, to;
    int way;
  };
  std::vector<Piece> pieces;
  double along(const Point3& p) const { return (p.x - origin.x) * ux + (p.y - origin.y) * uy; }
  double offset(const Point3& p) const { return std::fabs((p.x - origin.x) * uy - (p.y - origin.y) * ux); }
};

// On the line that holds both ends most closely, a new line when none holds them: the
// longest edges come first, so that each line is one of theirs and a short piece joins the
// line it lies on rather than the first near it.
void addPiece(std::vector<LinePieces>& lines, const Point3& a, const Point3& b) {
  LinePieces* line = nullptr;
  double closest = 0.0;
  for (LinePieces& l : lines) {
    const double off = std::max(l.offset(a), l.offset(b));
    if (off <= drawingTolerance && (line == nullptr || off < closest)) {
      line = &l;
      closest = off;
    }
  }
  if (line == nullptr) {
    const double length = std::hypot(b.x - a.x, b.y - a.y);
    lines.push_back({a, (b.x - a.x) / length, (b.y - a.y) / length, {}});
    line = &lines.back();
  }
  const double s = line->along(a), e = line->along(b);
  line->pieces.push_back({std::min(s, e), std::max(s, e), e > s ? 1 : -1});
}

// Between any two breaks farther apart than the tolerance, the ways add up to nothing.
bool cancels(const LinePieces& line) {
  std::vector<double> breaks;
  for (const auto& p : line.pieces) {
    breaks.push_back(p.from);
    breaks.push_back(p.to);
  }
  std::sort(breaks.begin(), breaks.end());
  for (std::size_t i = 0; i + 1 < breaks.size(); ++i) {
    if (breaks[i + 1] - breaks[i] <= drawingTolerance) continue;
    const double middle = (breaks[i] + breaks[i + 1]) / 2.0;
    int sum = 0;
    for (const auto& p : line.pieces)
      if (p.from < middle && middle < p.to) sum += p.way;
    if (sum != 0) return false;
  }
  return true;
}

// The faces' edges and the eave edges run backwards cancel along every line.
bool tilesEaves(const std::vector<Point3>& eaves, const std::vector<Face>& faces) {
  std::vector<std::pair<Point3, Point3>> edges;
  for (const Face& f : faces)
    for (std::size_t i = 0; i < f.size(); ++i) edges.push_back({f[i], f[(i + 1) % f.size()]});
  for (std::size_t i = 0; i < eaves.size(); ++i) edges.push_back({eaves[(i + 1) % eaves.size()], eaves[i]});
  std::erase_if(edges, [](const auto& e) { return planSame(e.first, e.second); });
  std::stable_sort(edges.begin(), edges.end(), [](const auto& e, const auto& f) {
    return distance2d(e.first, e.second) > distance2d(f.first, f.second);
  });
  std::vector<LinePieces> lines;
  for (const auto& [a, b] : edges) addPiece(lines, a, b);
  return std::all_of(lines.begin(), lines.end(), cancels);
}

}  // namespace

RoofFault checkHipRoof(const std::vector<Point3>& eaves, const std::vector<Face>& faces, double slope) {
  if (faces.empty()) return RoofFault::OpenFace;
  for (const Face& f : faces)
    if (f.size() < 3 || !endsOnEave(f, eaves)) return RoofFault::OpenFace;
  for (const Face& f : faces)
    if (twiceSignedArea(f) <= 0.0 || !isSimplePlanPolygon(f)) return RoofFault::FoldedFace;
  if (!onPitchPlanes(faces, slope)) return RoofFault::OffPlane;
  if (!tilesEaves(eaves, faces)) return RoofFault::NotTiled;
  return RoofFault::None;
}

}  // namespace trlv
