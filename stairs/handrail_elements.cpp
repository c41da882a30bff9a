// The vertical elements of a handrail: where they stand along each run, their section, and
// their faces from the floor of the treads up to the underside of the bar.
#include <cmath>

#include "core/geometry/angles.h"
#include "core/geometry/collinear.h"
#include "core/geometry/tolerance.h"
#include "stairs/handrail_data.h"

namespace trlv {

namespace {

double segmentAngle(const PathSegment& s) {
  return std::atan2(s.geometry[1].y - s.geometry[0].y, s.geometry[1].x - s.geometry[0].x);
}

// The point at the length along the segment, on its line moved by distance to the right.
Point3 pointOnLine(const PathSegment& s, double along, double distance) {
  double a = segmentAngle(s);
  return {s.geometry[0].x + along * std::cos(a) + distance * std::sin(a),
          s.geometry[0].y + along * std::sin(a) - distance * std::cos(a), 0};
}

std::vector<Point3> elementSection(const CScalaCorriData& data, const Point3& centre, double angle) {
  std::vector<Point3> section;
  double step = 2 * piValue / data.sides;
  for (int i = 0; i < data.sides; ++i) {
    double a = piValue / 4 + angle + i * step;
    section.push_back({centre.x + data.radius * std::cos(a), centre.y + data.radius * std::sin(a), 0});
  }
  return section;
}

// Places the run's n elements at (i + 0.5) L / n from the start of segment first.
void placeRun(CScalaCorriData& data, const std::vector<const PathSegment*>& run, double length, double offset) {
  int n = std::max(1, static_cast<int>(std::floor(length / data.distance)));
  for (int i = 0; i < n; ++i) {
    double at = (i + 0.5) * length / n;
    for (const PathSegment* s : run) {
      double own = std::hypot(s->geometry[1].x - s->geometry[0].x, s->geometry[1].y - s->geometry[0].y);
      if (at <= own || s == run.back()) {
        data.elements.push_back({s, elementSection(data, pointOnLine(*s, at, offset), segmentAngle(*s))});
        break;
      }
      at -= own;
    }
  }
}

}  // namespace

void placeVerticalElements(CScalaCorriData& data) {
  data.elements.clear();
  // The dialog refuses a distance that is not above zero; a count from one would overflow.
  if (!(data.distance > 0) || data.sides < 2) return;
  double offset = data.sideIsA ? data.width / 2 : -data.width / 2;
  std::vector<const PathSegment*> run;
  double length = 0;
  for (const PathSegment* s = data.path.get(); s != nullptr; s = s->next) {
    run.push_back(s);
    length += std::hypot(s->geometry[1].x - s->geometry[0].x, s->geometry[1].y - s->geometry[0].y);
    if (s->riseAfter == 0 && s->next != nullptr) continue;
    // A run too short for an element goes on into the next one.
    if (length < 2 * data.radius) continue;
    placeRun(data, run, length, offset);
    run.clear();
    length = 0;
  }
}

void buildElementFaces(CScalaCorriData& data) {
  data.elementFaces.clear();
  for (const VerticalElement& e : data.elements) {
    const PathSegment& s = *e.segment;
    double bottom = s.savedBase - (data.position == kOutside ? data.drop : 0.0);
    Point3 p0{s.geometry[0].x, s.geometry[0].y, s.baseStart + s.heightStart - data.thickness};
    Point3 p1 = pointOnLine(s, 0, data.width);
    p1.z = p0.z;
    Point3 p2{s.geometry[1].x, s.geometry[1].y, s.baseEnd + s.heightEnd - data.thickness};
    if (collinear3(p0, p1, p2, drawingTolerance)) break;
    Point3 u{p1.x - p0.x, p1.y - p0.y, p1.z - p0.z}, v{p2.x - p0.x, p2.y - p0.y, p2.z - p0.z};
    Point3 n{u.y * v.z - u.z * v.y, u.z * v.x - u.x * v.z, u.x * v.y - u.y * v.x};
    auto topAt = [&](const Point3& q) {
      return Point3{q.x, q.y, p0.z - (n.x * (q.x - p0.x) + n.y * (q.y - p0.y)) / n.z};
    };
    std::size_t edges = e.section.size() >= 3 ? e.section.size() : e.section.size() - 1;
    for (std::size_t k = 0; k < edges; ++k) {
      const Point3& a = e.section[k];
      const Point3& b = e.section[(k + 1) % e.section.size()];
      ExtraFace f;
      f.corners[0] = {a.x, a.y, bottom};
      f.corners[1] = {b.x, b.y, bottom};
      f.corners[2] = topAt(b);
      f.corners[3] = topAt(a);
      data.elementFaces.push_back(f);
    }
  }
  for (std::size_t k = 0; k + 1 < data.elementFaces.size(); ++k) data.elementFaces[k].next = &data.elementFaces[k + 1];
}

}  // namespace trlv
