// Hatch pattern lines: loops as polygons, each family's lines across the loops' extents,
// crossings by the half-open rule (a vertex exactly on a line counts once), dashes last.
#include "cmds/hatch_lines.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "cmds/edit_tolerance.h"

namespace trlvhost {
namespace {

void appendArc(std::vector<AcGePoint2d>& polygon, AcGePoint2d center, double radius,
               double start, double sweep) {
  double step = 2.0 * std::acos(1.0 - kArcChordDeviation);
  int count = std::max(1, static_cast<int>(std::ceil(std::fabs(sweep) / step)));
  for (int i = 1; i <= count; ++i) {
    double a = start + sweep * i / count;
    polygon.emplace_back(center.x + radius * std::cos(a), center.y + radius * std::sin(a));
  }
}

// The arc of a polyline segment from p to q with a bulge (tan of a quarter of its sweep).
void appendBulge(std::vector<AcGePoint2d>& polygon, AcGePoint2d p, AcGePoint2d q, double bulge) {
  double sweep = 4.0 * std::atan(bulge);
  AcGeVector2d chord = q - p;
  double length = chord.length();
  double radius = length / (2.0 * std::fabs(std::sin(sweep / 2.0)));
  // The centre lies off the chord's midpoint, to the left for a positive bulge.
  double toCenter = length / 2.0 / std::tan(sweep / 2.0);
  AcGeVector2d unit = chord * (1.0 / length);
  AcGeVector2d left(-unit.y, unit.x);
  AcGePoint2d center = p + chord * 0.5 + left * toCenter;
  double start = std::atan2(p.y - center.y, p.x - center.x);
  appendArc(polygon, center, radius, start, sweep);
}

std::vector<AcGePoint2d> polylinePolygon(const HatchLoop& loop) {
  std::vector<AcGePoint2d> polygon;
  std::size_t n = loop.vertices.size();
  for (std::size_t i = 0; i < n; ++i) {
    AcGePoint2d p = loop.vertices[i];
    AcGePoint2d q = loop.vertices[(i + 1) % n];
    double bulge = i < loop.bulges.size() ? loop.bulges[i] : 0.0;
    polygon.push_back(p);
    // Exact zero: a straight segment, or a segment of no length that has no arc.
    if (bulge != 0.0 && p != q) {
      appendBulge(polygon, p, q, bulge);
      polygon.pop_back();  // q starts the next segment
    }
  }
  return polygon;
}

std::vector<AcGePoint2d> edgePolygon(const HatchLoop& loop) {
  std::vector<AcGePoint2d> polygon;
  for (const HatchEdge& edge : loop.edges) {
    if (edge.kind == HatchEdge::kLine) {
      polygon.push_back(edge.start);
      continue;
    }
    double sweep = edge.ccw ? edge.endAngle - edge.startAngle : -(edge.endAngle - edge.startAngle);
    if (edge.ccw && sweep <= 0.0) sweep += 2.0 * std::numbers::pi;
    if (!edge.ccw && sweep >= 0.0) sweep -= 2.0 * std::numbers::pi;
    double start = edge.ccw ? edge.startAngle : -edge.startAngle;
    polygon.emplace_back(edge.start.x + edge.radius * std::cos(start),
                         edge.start.y + edge.radius * std::sin(start));
    appendArc(polygon, edge.start, edge.radius, start, sweep);
    polygon.pop_back();  // the next edge starts there
  }
  return polygon;
}

struct Extent {
  double min = 0.0, max = 0.0;
};

// The loops' extent across a direction (the projection of every vertex on it).
Extent extentAlong(const std::vector<std::vector<AcGePoint2d>>& loops, AcGeVector2d direction) {
  Extent e{HUGE_VAL, -HUGE_VAL};
  for (const auto& loop : loops) {
    for (const AcGePoint2d& p : loop) {
      double s = p.x * direction.x + p.y * direction.y;
      e.min = std::min(e.min, s);
      e.max = std::max(e.max, s);
    }
  }
  return e;
}

// The positions along one pattern line (through origin, along) where it crosses the loops,
// sorted. Each edge counts when its ends lie on different sides, one side taking the line
// itself, so that a line through a vertex crosses once.
std::vector<double> crossings(const std::vector<std::vector<AcGePoint2d>>& loops,
                              AcGePoint2d origin, AcGeVector2d along, AcGeVector2d across) {
  std::vector<double> at;
  for (const auto& loop : loops) {
    std::size_t n = loop.size();
    for (std::size_t i = 0; i < n; ++i) {
      AcGePoint2d p = loop[i];
      AcGePoint2d q = loop[(i + 1) % n];
      double sp = (p - origin).dotProduct(across);
      double sq = (q - origin).dotProduct(across);
      if ((sp >= 0.0) == (sq >= 0.0)) continue;
      AcGePoint2d hit = p + (q - p) * (sp / (sp - sq));
      at.push_back((hit - origin).dotProduct(along));
    }
  }
  std::sort(at.begin(), at.end());
  return at;
}

// Lays the dashes of one family over [from, to] of a line whose dash pattern starts at its
// origin. Returns false when the hatch grew past the segment limit.
bool layDashes(HatchLines& out, AcGePoint2d origin, AcGeVector2d along,
               const std::vector<double>& dashes, double period, double from, double to) {
  auto put = [&](double a, double b) {
    out.starts.push_back(origin + along * a);
    out.ends.push_back(origin + along * b);
    return out.starts.size() <= static_cast<std::size_t>(kMaxHatchSegments);
  };
  if (dashes.empty()) return put(from, to);
  double position = std::floor(from / period) * period;
  while (position <= to) {
    for (double dash : dashes) {
      double length = std::fabs(dash);
      if (dash > 0.0) {
        double a = std::max(from, position), b = std::min(to, position + length);
        if (a < b && !put(a, b)) return false;
      } else if (dash == 0.0 && position >= from && position <= to) {  // exact: a dot
        if (!put(position, position)) return false;
      }
      position += length;
    }
  }
  return true;
}

HatchLinesError checkFamilies(const HatchData& hatch,
                              const std::vector<std::vector<AcGePoint2d>>& loops) {
  double lines = 0.0;
  for (const HatchPatternLine& family : hatch.patternLines) {
    AcGeVector2d across(-std::sin(family.angle), std::cos(family.angle));
    double spacing = std::fabs(family.offset.dotProduct(across));
    if (spacing <= kParallelOffset * family.offset.length()) return HatchLinesError::ZeroSpacing;
    double period = 0.0;
    for (double dash : family.dashes) period += std::fabs(dash);
    if (!family.dashes.empty() && period == 0.0) return HatchLinesError::ZeroDashPeriod;
    Extent e = extentAlong(loops, across);
    lines += (e.max - e.min) / spacing + 1.0;
  }
  return lines > kMaxHatchLines ? HatchLinesError::TooTight : HatchLinesError::None;
}

}  // namespace

std::vector<std::vector<AcGePoint2d>> hatchLoopPolygons(const HatchData& hatch) {
  std::vector<std::vector<AcGePoint2d>> polygons;
  for (const HatchLoop& loop : hatch.loops) {
    bool polyline = (loop.type & 2) != 0;  // AcDbHatch::kPolyline
    polygons.push_back(polyline ? polylinePolygon(loop) : edgePolygon(loop));
  }
  return polygons;
}

HatchLines computeHatchLines(const HatchData& hatch) {
  HatchLines out;
  std::vector<std::vector<AcGePoint2d>> loops = hatchLoopPolygons(hatch);
  bool usable = !loops.empty() && std::all_of(loops.begin(), loops.end(),
                                              [](const auto& loop) { return loop.size() >= 3; });
  if (!usable) {
    out.why = HatchLinesError::NoLoops;
    return out;
  }
  if (hatch.solidFill != 0) return out;
  out.why = checkFamilies(hatch, loops);
  if (!out.ok()) return out;

  for (const HatchPatternLine& family : hatch.patternLines) {
    AcGeVector2d along(std::cos(family.angle), std::sin(family.angle));
    AcGeVector2d across(-along.y, along.x);
    double spacing = family.offset.dotProduct(across);
    double base = AcGeVector2d(family.base.x, family.base.y).dotProduct(across);
    Extent e = extentAlong(loops, across);
    // Lines k with base + k * spacing inside the extent (spacing may be negative).
    double k1 = (e.min - base) / spacing, k2 = (e.max - base) / spacing;
    long first = static_cast<long>(std::ceil(std::min(k1, k2)));
    long last = static_cast<long>(std::floor(std::max(k1, k2)));
    double period = 0.0;
    for (double dash : family.dashes) period += std::fabs(dash);
    for (long k = first; k <= last; ++k) {
      AcGePoint2d origin = family.base + family.offset * static_cast<double>(k);
      std::vector<double> at = crossings(loops, origin, along, across);
      for (std::size_t i = 0; i + 1 < at.size(); i += 2) {
        if (!layDashes(out, origin, along, family.dashes, period, at[i], at[i + 1])) {
          out = HatchLines{};
          out.why = HatchLinesError::TooTight;
          return out;
        }
      }
    }
  }
  return out;
}

}  // namespace trlvhost
