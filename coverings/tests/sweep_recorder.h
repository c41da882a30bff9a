// A sink that keeps the faces of a sweep, and the small profiles and paths the sweep tests
// share.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "core/geometry/point_list.h"
#include "coverings/profiles/profile_sweep.h"

namespace trlv::test {

struct RecordedFace {
  Point3 corners[4];
  int invisible = 0;
};

class FaceRecorder : public FaceSink {
 public:
  bool face(const Point3 corners[4], int invisibleEdges) override {
    RecordedFace f;
    for (int i = 0; i < 4; ++i) f.corners[i] = corners[i];
    f.invisible = invisibleEdges;
    faces.push_back(f);
    return true;
  }
  std::vector<RecordedFace> faces;
};

inline PointList pointList(const std::vector<Point3>& points) {
  PointNode* head = nullptr;
  for (const Point3& p : points) appendPoint(&head, p, kEdgeStraight, 0, 0);
  return PointList(head);
}

inline std::vector<Point3> pointsOf(const PointNode* list) {
  std::vector<Point3> out;
  for (; list != nullptr; list = list->next) out.push_back(list->point);
  return out;
}

// A counter-clockwise profile 2 wide and 1 high, its base point at the lower left.
inline PointList rectangleProfile() {
  return pointList({{0, 0, 0}, {2, 0, 0}, {2, 1, 0}, {0, 1, 0}});
}

// Sets the module's drawing tolerance for the test and puts it back after.
class ToleranceScope {
 public:
  explicit ToleranceScope(double tolerance);
  ~ToleranceScope();
  ToleranceScope(const ToleranceScope&) = delete;
  ToleranceScope& operator=(const ToleranceScope&) = delete;

 private:
  double m_saved;
};

}  // namespace trlv::test
