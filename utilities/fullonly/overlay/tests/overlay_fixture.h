// Small plans for the overlay's geometry: segment lists built from and read back into
// vectors, openings of a wall along x, at the drawing tolerance of a drawing in centimetres.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <vector>

#include "core/geometry/tolerance.h"
#include "utilities/fullonly/overlay/state_openings.h"
#include "utilities/fullonly/overlay/state_segments.h"

namespace trlv {

// Exact: the pieces and outlines are made of the input points, never computed.
inline bool operator==(const Point3& a, const Point3& b) { return a.x == b.x && a.y == b.y && a.z == b.z; }
inline std::ostream& operator<<(std::ostream& out, const Point3& p) {
  return out << "(" << p.x << "," << p.y << "," << p.z << ")";
}

}  // namespace trlv

namespace trlv::test {

struct Seg {
  Point3 start, end;
};
inline bool operator==(const Seg& a, const Seg& b) { return a.start == b.start && a.end == b.end; }

inline std::ostream& operator<<(std::ostream& out, const Seg& s) {
  return out << s.start << "-" << s.end;
}

inline StateSegment* segmentList(const std::vector<Seg>& segs) {
  StateSegment* head = nullptr;
  for (const Seg& s : segs) appendStateSegment(&head, newStateSegment(s.start, s.end));
  return head;
}

inline std::vector<Seg> segmentsOf(const StateSegment* head) {
  std::vector<Seg> out;
  for (; head != nullptr; head = head->next) out.push_back({head->start, head->end});
  return out;
}

inline std::vector<Point3> pointsOf(const PointNode* head) {
  std::vector<Point3> out;
  for (; head != nullptr; head = head->next) out.push_back(head->point);
  return out;
}

inline PointNode* pointList(const std::vector<Point3>& points) {
  PointNode* head = nullptr;
  for (const Point3& p : points) appendPoint(&head, p, 0, 0, 0);
  return head;
}

// An opening of a wall along x from y = 0 (start face) to y = thickness (end face): jamb 1
// at x = from, jamb 2 at x = to, each outline a straight jamb S (y 0) to E (y thickness).
inline StateOpening* wallOpening(double from, double to, double thickness = 30.0) {
  ads_name none = {0, 0};
  return newStateOpening(none, Point3{}, pointList({{from, 0, 0}, {from, thickness, 0}}),
                         pointList({{to, 0, 0}, {to, thickness, 0}}));
}

struct StateOpeningDeleter {
  void operator()(StateOpening* tag) const { freeStateOpenings(tag); }
};
using OpeningPtr = std::unique_ptr<StateOpening, StateOpeningDeleter>;

struct SegmentsDeleter {
  void operator()(StateSegment* s) const { freeStateSegments(s); }
};
using SegmentsPtr = std::unique_ptr<StateSegment, SegmentsDeleter>;

// The drawing tolerance of a centimetre drawing for the test's span.
class OverlayGeometryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_saved = drawingTolerance;
    drawingTolerance = 0.001;
  }
  void TearDown() override { drawingTolerance = m_saved; }

 private:
  double m_saved = 0.0;
};

}  // namespace trlv::test
