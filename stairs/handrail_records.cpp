// Reading the handrail records of a parametric stair object and chaining them into sides.
#include "stairs/handrail_records.h"

#include <algorithm>
#include <cmath>

#include "core/geometry/points.h"
#include "core/geometry/tolerance.h"

namespace trlv {

namespace {

// Turns the brace groups of an object's data into records and the records into chains of points,
// two for each tread. readHandrailScaleRecords filters the groups, and objectSideChain then takes
// one side from the list, either a circular record or straight ones joined end to end. Used
// records are erased from the caller's vector, so both sides must be drawn from the same one.
constexpr int kValues = 7;
constexpr int kPoints = 4;

// Fills the record from the groups between the braces; false when a value or point is missing.
bool fillRecord(const resbuf*& rb, HandrailScaleRecord& r) {
  double values[kValues] = {};
  Point3 points[kPoints];
  int nv = 0, np = 0;
  // rb is the caller's cursor: it is left on the closing brace, or null when the list ends first,
  // and the caller's loop goes on from there.
  for (; rb != nullptr && !(rb->restype == 1002 && rb->resval.rstring != nullptr && rb->resval.rstring[0] == '}');
       rb = rb->rbnext) {
    if (rb->restype == 1040 && nv < kValues) values[nv++] = rb->resval.rreal;
    else if (rb->restype == 1011 && np < kPoints) points[np++] = {rb->resval.rpoint[0], rb->resval.rpoint[1], rb->resval.rpoint[2]};
  }
  if (nv < kValues || np < kPoints) return false;
  // The initialisers follow the struct's field order, in which point comes before value7.
  r = {values[0], values[1], values[2], values[3], values[4], values[5], points[0], values[6],
       points[1], points[2], points[3]};
  return true;
}

void straightChain(const HandrailScaleRecord& r, SideChain& out) {
  double dx = r.runEnd.x - r.runStart.x, dy = r.runEnd.y - r.runStart.y, length = std::hypot(dx, dy);
  if (length < drawingTolerance) return;
  // One tread fewer than the count is laid. With 4 treads, run 30, rise 17 and base 0 the points
  // lie at 0 and 30 (z 17), 30 and 60 (z 34), 60 and 90 (z 51); the repeated plan position is the
  // riser.
  for (int k = 0; k + 2 <= static_cast<int>(r.treads); ++k) {
    double z = (k + 1) * r.rise + r.base;
    for (double d : {k * r.run, (k + 1) * r.run}) {
      out.push_back({r.runStart.x + d * dx / length, r.runStart.y + d * dy / length, z});
    }
  }
}

SideChain circularChain(const HandrailScaleRecord& r) {
  SideChain chain;
  double radius = std::fabs(r.sideMark);
  double angle = std::atan2(r.runEnd.y - r.centre.y, r.runEnd.x - r.centre.x);
  // The minus sign makes a positive run turn clockwise, starting from the direction of runEnd.
  double step = -r.run;
  auto at = [&](double a, double z) {
    return Point3{r.centre.x + radius * std::cos(a), r.centre.y + radius * std::sin(a), z};
  };
  int treads = static_cast<int>(r.treads);
  for (int k = 0; k + 1 < treads; ++k) {
    double z = r.base + (k + 1) * r.rise;
    chain.push_back(at(angle + k * step, z));
    chain.push_back(at(angle + (k + 1) * step, z));
  }
  return chain;
}

SideChain circularSide(int side, std::vector<HandrailScaleRecord>& records) {
  // The partner left by the other side's chain.
  if (records.front().paired) {
    // The partner is returned whatever side is asked for, so the second call has to name the other
    // side.
    SideChain chain = circularChain(records.front());
    records.erase(records.begin());
    return chain;
  }
  if (records.size() < 2 || !records[1].isCircular()) return {};
  records[0].paired = records[1].paired = true;
  bool firstSmaller = std::fabs(records[0].sideMark) < std::fabs(records[1].sideMark);
  // Side 1 gets the smaller radius and side 0 the larger: of 100 and 220, side 1 takes 100. The
  // record not chosen moves to the front for the next call.
  std::size_t chosen = (side == 1) == firstSmaller ? 0 : 1;
  SideChain chain = circularChain(records[chosen]);
  records.erase(records.begin() + static_cast<long>(chosen));
  return chain;
}

}  // namespace

bool HandrailScaleRecord::isCircular() const { return circular >= drawingTolerance; }

std::vector<HandrailScaleRecord> readHandrailScaleRecords(const resbuf* data) {
  std::vector<HandrailScaleRecord> records;
  for (const resbuf* rb = data; rb != nullptr; rb = rb != nullptr ? rb->rbnext : nullptr) {
    if (rb->restype != 1002 || rb->resval.rstring == nullptr || rb->resval.rstring[0] != '{') continue;
    rb = rb->rbnext;
    HandrailScaleRecord r;
    if (!fillRecord(rb, r)) continue;
    if (r.sideMark < -drawingTolerance) continue;
    // A flag of -12 gives 12 treads; a flag near zero leaves value 3 as the count.
    if (r.circular < -drawingTolerance) r.treads = std::fabs(r.circular);
    records.push_back(r);
  }
  return records;
}

SideChain objectSideChain(int side, std::vector<HandrailScaleRecord>& records) {
  if (records.empty()) return {};
  if (records.front().isCircular()) return circularSide(side, records);
  auto first = std::find_if(records.begin(), records.end(), [side](const HandrailScaleRecord& r) {
    return !r.isCircular() && ((r.sideMark != 0) == (side == 1));
  });
  if (first == records.end()) return {};
  SideChain chain;
  straightChain(*first, chain);
  // Copied because the erase below invalidates first.
  Point3 head = first->runStart, tail = first->runEnd;
  records.erase(first);
  for (bool joined = true; joined && !chain.empty();) {
    joined = false;
    for (auto r = records.begin(); r != records.end(); ++r) {
      if (r->isCircular()) continue;
      SideChain piece;
      if (samePoint(r->runStart, tail, false)) {
        straightChain(*r, piece);
        chain.insert(chain.end(), piece.begin(), piece.end());
        tail = r->runEnd;
      } else if (samePoint(r->runEnd, head, false)) {
        straightChain(*r, piece);
        chain.insert(chain.begin(), piece.begin(), piece.end());
        head = r->runStart;
      } else {
        continue;
      }
      // Erasing invalidates the iterator, so the search starts again from the first record with
      // the new head or tail.
      records.erase(r);
      joined = true;
      break;
    }
  }
  return chain;
}

}  // namespace trlv
