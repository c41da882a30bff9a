// What the solver's step files share: point equality, the neighbours of a plane in the list,
// the progress meter and the break key.
#pragma once

#include "core/geometry/point3.h"
#include "core/geometry/points.h"
#include "coverings/roofs/hip_roof_solver.h"

namespace trlv::hiproof {

// The solver's point equality: samePoint with z always compared.
inline bool same(const Point3& a, const Point3& b) { return samePoint(a, b, true); }

// The plane before p in the list (the last for the head): the plane of the following eave
// edge, which shares p.end.
const RoofPlane& planeBefore(const RoofPlaneList& planes, RoofPlaneList::const_iterator p);
// The plane after p (the head for the last): the plane of the preceding eave edge, which
// shares p.start.
const RoofPlane& planeAfter(const RoofPlaneList& planes, RoofPlaneList::const_iterator p);

// The host's bounded intersection of the plan segments ab and cd, touching included, at the
// host's global tolerance.
bool planSegmentsMeet(const Point3& a, const Point3& b, const Point3& c, const Point3& d);

// Sets cancelled when the user has pressed the break key since the last poll.
void pollBreak(bool& cancelled);

// The status bar's progress meter for the life of a step: shown with its label and a range
// from 0, restored when the step ends by any way out.
class ProgressMeter {
 public:
  ProgressMeter(const char* label, int maxPos);
  ~ProgressMeter();
  ProgressMeter(const ProgressMeter&) = delete;
  ProgressMeter& operator=(const ProgressMeter&) = delete;
  void setPosition(int pos);
  void step();
};

}  // namespace trlv::hiproof
