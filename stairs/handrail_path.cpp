// The side of the stair the handrail follows and its path: line segments between the start
// and end points, risers kept as the rise after a segment, and the heights that make the top
// follow the pitch over the treads and ramp before the riser after a landing.
#include <cmath>
#include <limits>
#include <vector>

#include "core/geometry/points.h"
#include "core/geometry/tolerance.h"
#include "stairs/handrail_data.h"

namespace trlv {

namespace {

// The foot of the point's perpendicular on segment k of the chain, when it lies on the
// segment in plan; its z is the segment's first point's height.
bool footOnSegment(const SideChain& chain, std::size_t k, const Point3& p, Point3& foot, double& distance) {
  const Point3 &a = chain[k], &b = chain[k + 1];
  double dx = b.x - a.x, dy = b.y - a.y, length = std::hypot(dx, dy);
  if (length < drawingTolerance) return false;
  double t = ((p.x - a.x) * dx + (p.y - a.y) * dy) / length;
  if (t < -drawingTolerance || t > length + drawingTolerance) return false;
  foot = {a.x + t * dx / length, a.y + t * dy / length, a.z};
  distance = distance2d(p, foot);
  return true;
}

// The nearest foot on the chain; the segment index, or -1.
long nearestFoot(const SideChain& chain, const Point3& p, Point3& foot, double& best) {
  long found = -1;
  best = std::numeric_limits<double>::max();
  for (std::size_t k = 0; k + 1 < chain.size(); ++k) {
    Point3 f;
    double d = 0;
    if (footOnSegment(chain, k, p, f, d) && d < best) {
      best = d;
      foot = f;
      found = static_cast<long>(k);
    }
  }
  return found;
}

// The first segment that holds the point in plan; -1.
long holdingSegment(const SideChain& chain, const Point3& p) {
  for (std::size_t k = 0; k + 1 < chain.size(); ++k) {
    double d = distance2d(chain[k], p) + distance2d(p, chain[k + 1]) - distance2d(chain[k], chain[k + 1]);
    if (d <= drawingTolerance) return static_cast<long>(k);
  }
  return -1;
}

PathSegment* newLine(const Point3& a, const Point3& b) {
  PathSegment* s = initPathSegment(new PathSegment);
  s->geometry[0] = {a.x, a.y, 0};
  s->geometry[1] = {b.x, b.y, 0};
  s->baseStart = a.z;
  s->baseEnd = b.z;
  return s;
}

std::vector<PathSegment*> segmentsOf(PathSegment* path) {
  std::vector<PathSegment*> out;
  for (PathSegment* s = path; s != nullptr; s = s->next) out.push_back(s);
  return out;
}

// The runs of the path: index ranges [first, last], each ending at a riser or at the end.
std::vector<std::pair<std::size_t, std::size_t>> runsOf(const std::vector<PathSegment*>& segments) {
  std::vector<std::pair<std::size_t, std::size_t>> runs;
  std::size_t first = 0;
  for (std::size_t k = 0; k < segments.size(); ++k) {
    if (segments[k]->riseAfter != 0 || k + 1 == segments.size()) {
      runs.push_back({first, k});
      first = k + 1;
    }
  }
  return runs;
}

double runLength(const std::vector<PathSegment*>& segments, std::size_t first, std::size_t last) {
  double length = 0;
  for (std::size_t k = first; k <= last; ++k) length += pathSegmentLength(*segments[k]);
  return length;
}

// Heights rising from the handrail height by the rise over the length, from segment first on.
void rise(const std::vector<PathSegment*>& segments, std::size_t first, std::size_t last, double height,
          double riseAfter, double length) {
  double h = height;
  for (std::size_t k = first; k <= last; ++k) {
    segments[k]->heightStart = h;
    h += pathSegmentLength(*segments[k]) * riseAfter / length;
    segments[k]->heightEnd = h;
  }
}

void level(const std::vector<PathSegment*>& segments, std::size_t first, std::size_t last, double height) {
  for (std::size_t k = first; k <= last; ++k) segments[k]->heightStart = segments[k]->heightEnd = height;
}

// A landing: level until only the average run is left before the riser, the segment where the
// ramp begins split there, then the rise over the average run.
void rampBeforeRiser(std::vector<PathSegment*>& segments, std::size_t first, std::size_t last,
                            double height, double averageRun, double length) {
  double riseAfter = segments[last]->riseAfter;
  if (averageRun < drawingTolerance) {
    level(segments, first, last, height);
    return;
  }
  double levelLength = length - averageRun, walked = 0;
  std::size_t k = first;
  while (k < last && walked + pathSegmentLength(*segments[k]) <= levelLength + drawingTolerance) {
    walked += pathSegmentLength(*segments[k]);
    ++k;
  }
  PathSegment* s = segments[k];
  double into = levelLength - walked, own = pathSegmentLength(*s);
  if (into > drawingTolerance && own - into > drawingTolerance) {
    double t = into / own;
    Point3 at{s->geometry[0].x + t * (s->geometry[1].x - s->geometry[0].x),
              s->geometry[0].y + t * (s->geometry[1].y - s->geometry[0].y), 0};
    PathSegment* tail = newLine(at, s->geometry[1]);
    tail->baseEnd = s->baseEnd;
    tail->baseStart = s->baseStart + t * (s->baseEnd - s->baseStart);
    tail->riseAfter = s->riseAfter;
    tail->next = s->next;
    s->geometry[1] = at;
    s->baseEnd = tail->baseStart;
    s->riseAfter = 0;
    s->next = tail;
    segments.insert(segments.begin() + static_cast<long>(k) + 1, tail);
    ++last;
    level(segments, first, k, height);
    rise(segments, k + 1, last, height, riseAfter, averageRun);
    return;
  }
  if (k > first) level(segments, first, k - 1, height);
  rise(segments, k, last, height, riseAfter, length - walked);
}

}  // namespace

const SideChain* findStairSide(CScalaCorriData& data, bool wholeSide, const Point3 startEnd[2]) {
  Point3 foot;
  double toA = 0, toB = 0;
  bool onA = nearestFoot(data.chainA, data.pickedPoint, foot, toA) >= 0;
  bool onB = nearestFoot(data.chainB, data.pickedPoint, foot, toB) >= 0;
  data.sideIsA = onA && (!onB || toA < toB);
  const SideChain& chain = data.sideIsA ? data.chainA : data.chainB;
  if (chain.size() < 2) return nullptr;
  if (wholeSide) {
    data.startPoint = chain.front();
    data.endPoint = chain.back();
    return &chain;
  }
  double d = 0;
  if (nearestFoot(chain, startEnd[0], data.startPoint, d) < 0) return nullptr;
  if (nearestFoot(chain, startEnd[1], data.endPoint, d) < 0) return nullptr;
  return &chain;
}

void buildHandrailPath(CScalaCorriData& data, const SideChain& chain) {
  data.path.reset();
  long first = holdingSegment(chain, data.startPoint);
  long last = holdingSegment(chain, data.endPoint);
  if (first < 0 || last < 0) return;
  Point3 start = data.startPoint, end = data.endPoint;
  // A stretch given against the climb is walked upwards all the same.
  bool reversed = last < first || (last == first && distance2d(chain[first], end) < distance2d(chain[first], start));
  if (reversed) {
    std::swap(first, last);
    std::swap(start, end);
  }
  PathSegment* tail = nullptr;
  for (long k = first; k <= last; ++k) {
    Point3 a = k == first ? start : chain[k];
    Point3 b = k == last ? end : chain[k + 1];
    if (distance2d(a, b) < drawingTolerance) {
      if (tail != nullptr) tail->riseAfter += b.z - a.z;
      continue;
    }
    PathSegment* s = newLine(a, b);
    if (tail == nullptr) data.path.reset(s);
    else tail->next = s;
    tail = s;
  }
  std::vector<PathSegment*> segments = segmentsOf(data.path.get());
  if (segments.empty()) return;
  double sum = 0;
  int counted = 0;
  for (auto [a, b] : runsOf(segments)) {
    double length = runLength(segments, a, b);
    if (length < data.maxTread) {
      sum += length;
      ++counted;
    }
  }
  data.averageRun = counted > 0 ? std::fmin(sum / counted, data.maxTread) : 0.0;
  // From the last run back, so that a split leaves the indices of the earlier runs alone.
  std::vector<std::pair<std::size_t, std::size_t>> runs = runsOf(segments);
  for (auto run = runs.rbegin(); run != runs.rend(); ++run) {
    auto [a, b] = *run;
    double riseAfter = segments[b]->riseAfter;
    double length = runLength(segments, a, b);
    if (riseAfter == 0) level(segments, a, b, data.height);
    else if (length - data.maxTread <= drawingTolerance) rise(segments, a, b, data.height, riseAfter, length);
    else rampBeforeRiser(segments, a, b, data.height, data.averageRun, length);
  }
}

}  // namespace trlv
