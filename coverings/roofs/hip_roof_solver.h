// The hip-roof solver: the face of every pitch of a hip roof over a closed eave polygon, each
// eave edge carrying one plane that rises inward at one common slope.
//
// It is a search, not a straight-skeleton construction: every candidate segment comes from the
// intersections of the planes, the candidates are filtered, and each face is traced by a
// depth-first search with backtracking. The outcome depends on the list orders, the
// tolerances and the tie-breaks, so the lists keep their order exactly: each new plane, line
// and segment goes to the front unless a step says otherwise.
//
// Tolerance rule: the eaves are normalised to a plan extent of 10 first, so that the fixed
// tolerances act alike for any size of roof. EPS compares elevations and angle wedges;
// drawingTolerance compares points (z included), collinearity, degenerate planes and straight
// angles; the host's global tolerance decides the plane-plane, line-line and bounded segment
// intersections.
//
// [main thread, inside a command] Messages go to the command line after a newline; the break
// key is polled at each plane, each rejection test, each search step and each alignment group.
#pragma once

#include <list>
#include <vector>

#include "core/geometry/point3.h"
#include "geapi.h"

namespace trlv {

// Two segments are equal when their ends are equal (samePoint, z included) in either order.
struct RoofSegment {
  Point3 a;
  Point3 b;
};
using RoofSegmentList = std::list<RoofSegment>;

// One plane per eave edge.
struct RoofPlane {
  // 1 while the plane is merged into an aligned plane: the face search skips it and it has
  // no face of its own.
  int merged = 0;
  AcGePlane plane;
  Point3 start;  // the first vertex of the eave edge
  Point3 end;    // the second
  // Half the interior angle of the eave polygon at start and at end, radians, at least pi/3.
  double halfStart = 0.0;
  double halfEnd = 0.0;
  std::list<AcGeLine3d> lines;  // the intersections with the other planes
  RoofSegmentList segments;
  // The face being traced, oldest point first: start, end, then each point the search
  // reaches; when the face is closed the newest point equals start.
  std::vector<Point3> outline;
};
using RoofPlaneList = std::list<RoofPlane>;

// What normaliseEaves did to the points: subtract the translation, then multiply by factor.
struct EaveNormalisation {
  Point3 translation;
  double factor = 1.0;
};

enum class HipRoofStatus {
  Solved,
  TooFewPoints,       // fewer than three eave points: no polygon
  ParallelPlane,      // a vertical (degenerate edge) or horizontal (slope 0) plane
  SegmentsRemoved,    // the filter left a plane without segments
  TooManyAlignments,  // the face search and the alignment resolution both failed
  Cancelled,          // the break key
  Unclosed,           // no method gave faces that make a closed roof
};

// The faces of the unmerged planes in list order, denormalised; each a closed polygon whose
// last two vertices are its eave edge's start and end. Empty unless solved.
struct HipRoofResult {
  HipRoofStatus status = HipRoofStatus::Solved;
  std::vector<std::vector<Point3>> faces;
};

// The failure's message on the command line after a newline; nothing when solved.
void printHipRoofFailure(HipRoofStatus status);

class HipRoofSolver {
 public:
  double overhang = 0.0;        // drawing units; set by the command, unused by the steps
  double slope = 0.0;           // percent, the same for every plane
  double eaveElevation = 0.0;   // set by the command
  RoofPlaneList planes;
  bool cancelled = false;       // set by the break key; once set it stays set

  // Steps 1 to 13 on the n eave points (counter-clockwise, 3 to 23 of them, no repeated
  // vertex, none straight between its neighbours): prints the failure's message and always
  // frees the planes.
  HipRoofResult solve(std::vector<Point3> eaves);
  // solve without the failure's message, for a caller that may still find the roof otherwise.
  HipRoofResult search(std::vector<Point3> eaves);

  // The steps, in the order solve runs them.
  EaveNormalisation normaliseEaves(Point3* points, int n);
  void denormalisePoint(Point3& point) const;
  // False for a plane parallel to a coordinate plane (solve prints "There is a plane parallel
  // to a coordinate plane!"); the planes made so far stay in the list.
  bool buildRoofPlanes(const Point3* points, int n);
  void intersectRoofPlanes();
  void initOutlines();
  void computeRoofSegments();
  // 0 keeps the segment (a, b) of plane p; 1-10 are the reasons of a rejection, the first
  // that applies. before shares p.end, after shares p.start.
  int rejectRoofSegment(const RoofSegmentList& kept, const Point3& a, const Point3& b,
                        const RoofPlane& p, const RoofPlane& before, const RoofPlane& after);
  void filterRoofSegments();
  int countFreeEnds(const RoofPlane& p, const RoofSegment& s) const;
  bool isSegmentUnshared(const RoofPlane& p, const Point3& a, const Point3& b) const;
  static bool planeHasSegment(const RoofPlane& p, const Point3& a, const Point3& b);
  // Adds the union of two collinear segments meeting end to end, until none is missing: at
  // the front of the list, or right after insertAfter when one is given.
  void joinStraightSegments(RoofPlane& p, const RoofSegment* insertAfter = nullptr);
  // True when the faces of p and of every later unmerged plane are closed.
  bool traceRoofFaces(Point3 previous, Point3 current, RoofPlaneList::iterator p,
                      const RoofSegment* excluded);
  // The face search from the first unmerged plane: (start, end) of that plane.
  bool traceFromHead();
  // The index of the candidate whose far end is nearest to p.start (the earlier on ties)
  // with next its far end; -1 when every candidate was dropped.
  static int pickNextRoofSegment(const RoofPlane& p, const std::vector<const RoofSegment*>& candidates,
                                 const std::vector<bool>& dropped, const Point3& current,
                                 Point3& next);
  static bool outlineEdgesCross(const Point3& a, const Point3& b, const Point3& c, const Point3& d);
  // 1 solved, 0 not solved, -1 cancelled. Every plane holds a segment (the filter's check).
  int resolveAlignedEaves();
  // Steps 10 and 11: the face search and, when it fails, the merging of aligned eaves.
  HipRoofStatus searchRoofFaces();
  void freeRoofPlanes();

  // Step 12: the face of every unmerged plane in list order, denormalised.
  std::vector<std::vector<Point3>> roofFaces() const;

 private:
  EaveNormalisation m_normalisation;
};

}  // namespace trlv
