// Walks over the floor walls model: the chain of faces that meet end to end (an outline of a
// group of walls) and the closed contour around a room along its inner faces. Curved faces
// add their chord points (edge code 101) and the area between arc and chords.
#include <cmath>

#include "core/geometry/angles.h"
#include "core/geometry/arc_points.h"
#include "core/geometry/host_points.h"
#include "core/geometry/points.h"
#include "core/geometry/polygon_orientation.h"
#include "core/geometry/tolerance.h"
#include "edapi.h"
#include "walls/model/face_lists.h"
#include "walls/model/floor_walls_model.h"

namespace trlv {
namespace {

constexpr const char* kApproximationError = "\nCurved wall approximation is not valid";

void arcEnds(const ArcData& arc, Point3& s, Point3& e) {
  const double values[3] = {arc.radius, arc.startAngle, arc.endAngle};
  arcEndPoints(arc.centre, values, s, e);
}

void pushFront(WallFace*& head, WallFace* face) {
  face->next = head;
  head = face;
}
// The link is cleared first because the face may still point to its old neighbour; otherwise that
// neighbour would follow it into this list.
void pushBack(WallFace*& head, WallFace* face) {
  face->next = nullptr;
  appendNode(head, face);
}

// Puts the node before head (the node becomes the head).
void prependPoint(PointNode*& head, const Point3& p, std::int32_t code) {
  PointNode* node = newPointNode(p.x, p.y, p.z, code, 0, 0, 0);
  node->next = head;
  head = node;
}
void appendAfter(PointNode*& tail, const Point3& p, std::int32_t code) {
  tail->next = newPointNode(p.x, p.y, p.z, code, 0, 0, 0);
  tail = tail->next;
}

// The open polygon's last point repeats the first: drop it.
void dropRepeatedLast(PointNode* head) {
  // Stops at the last node but one, so the list needs at least two nodes. A, B, C, A becomes A, B,
  // C.
  PointNode* before = head;
  while (before->next != nullptr && before->next->next != nullptr) before = before->next;
  freePoints(before->next);
  before->next = nullptr;
}

// Compares the face records by address, not by their geometry.
bool inTrail(const FaceRef* trail, const WallFace* face) {
  for (; trail != nullptr; trail = trail->next) {
    if (trail->face == face) return true;
  }
  return false;
}

// The counter-clockwise sweep from angle a to angle b in [0, 2pi).
double sweepTo(double a, double b) {
  // The remainder keeps the sign of b - a, so a negative one is lifted by a full turn. From 3pi/2
  // to pi/2 the remainder is -pi and the sweep is pi.
  double s = std::fmod(b - a, 2 * piValue);
  return s < 0 ? s + 2 * piValue : s;
}

}  // namespace

// With a count above 1 the chord is the one that divides the arc into that many equal parts:
// radius 100, a quarter circle and 2 chords give 2 * 100 * sin(pi/8), about 76.5. With a count of
// 0 or 1 the given chord is used, and a negative one stands for the model's chordLength.
double CFACCIATE::chordFor(const WallFace* face, int chordCount, double chord) const {
  if (chordCount > 1) return 2 * face->arc.radius * std::sin(angleSweep(face->arc.startAngle, face->arc.endAngle) / (2 * chordCount));
  return chord < 0 ? chordLength : chord;
}

// The chord points of a curved face from its start angle to its end angle (codes 101), with
// the area between arc and chords; null when the arc cannot be approximated.
PointNode* CFACCIATE::curvedFacePoints(const WallFace* face, int chordCount, double chord, double& area) const {
  const ArcData& a = face->arc;
  PointNode* points = arcToPoints(chordFor(face, chordCount, chord), a.centre, a.radius, a.startAngle, a.endAngle,
                                  &area, chordCount > 1, nullptr);
  for (PointNode* p = points; p != nullptr; p = p->next) p->edgeCode = kEdgeArc;
  return points;
}

// Tries to join an arc to either end of the chain. Returns 1 when joined, 0 when the arc touches
// neither end, and -1 when it cannot be approximated; in the last two cases head and tail are
// unchanged.
int CFACCIATE::stepCurvedFace(WallFace* face, PointNode*& head, PointNode*& tail, double& areaCorrection,
                              bool& atHead, bool withPoints, int chordCount, double chord) {
  Point3 s, e;
  arcEnds(face->arc, s, e);
  // Each test excludes the later ones, so at most one flag is true. An arc that closes the chain
  // touches both ends and is joined at the head.
  const bool sAtHead = samePoint(s, head->point, true);
  const bool eAtHead = !sAtHead && samePoint(e, head->point, true);
  const bool sAtTail = !sAtHead && !eAtHead && samePoint(s, tail->point, true);
  const bool eAtTail = !sAtHead && !eAtHead && !sAtTail && samePoint(e, tail->point, true);
  if (!sAtHead && !eAtHead && !sAtTail && !eAtTail) return 0;
  // Chord points come from s to e, but must follow the list from head to tail. Before the head the
  // run has to end at the shared point, so it is turned when s is there; after the tail it has to
  // begin there, so it is turned when e is there.
  face->reversed = (sAtHead || eAtTail) ? 1 : 0;
  atHead = sAtHead || eAtHead;
  if (!withPoints) areaCorrection = 0.0;
  double area = 0.0;
  PointNode* points = nullptr;
  if (withPoints) {
    points = curvedFacePoints(face, chordCount, chord, area);
    if (points == nullptr) return -1;
    if (face->reversed) points = reversePoints(points);
  }
  // Walking the arc backwards puts the same area on the other side of the path, hence the opposite
  // sign.
  areaCorrection += face->reversed ? -area : area;
  if (!withPoints) {
    // Without chord points the arc counts as one straight edge to its other end.
    const Point3& far = sAtHead || sAtTail ? e : s;
    if (atHead) {
      prependPoint(head, far, kEdgeStraight);
    } else {
      appendAfter(tail, far, kEdgeStraight);
    }
    return 1;
  }
  // The run leads from the chain's end outwards; the point they share is the chain's already.
  if (atHead) {
    // The run's last node repeats the present head, so it is dropped and the node before it linked
    // to the chain. This needs a run of at least two points.
    PointNode* beforeLast = points;
    while (beforeLast->next->next != nullptr) beforeLast = beforeLast->next;
    freePoints(beforeLast->next);
    beforeLast->next = head;
    head = points;
  } else {
    // The tail stays as the shared point and takes the arc code, since the edge leaving it now
    // follows the arc. The run's first node is cut off before it is freed, so that the rest of the
    // run survives.
    tail->edgeCode = kEdgeArc;
    tail->next = points->next;
    points->next = nullptr;
    freePoints(points);
    tail = lastNode(tail);
  }
  return 1;
}

// Moves the used faces one by one from chainScratch to the end of faces. None is lost, but they no
// longer stand at their former places in that list.
void CFACCIATE::restoreChain() {
  while (chainScratch != nullptr) {
    WallFace* back = chainScratch;
    unlinkNode(chainScratch, back);
    pushBack(faces, back);
  }
}

// The start face must be in faces. Every face used moves to chainScratch, so it cannot be taken
// twice. After a closed chain the faces stay there; after an open one they go back unless keepOpen
// is set. If the start arc cannot be approximated, null is returned before any face has moved.
PointNode* CFACCIATE::traceFaceChain(WallFace* start, double& areaCorrection, int chordCount, bool keepOpen,
                                     double chord) {
  areaCorrection = 0.0;
  PointNode* head = nullptr;
  if (start->kind == kFaceCurved) {
    head = curvedFacePoints(start, chordCount, chord, areaCorrection);
    if (head == nullptr) {
      acutPrintf(kApproximationError);
      return nullptr;
    }
  } else {
    head = newPointNode(start->start.x, start->start.y, start->start.z, kEdgeStraight, 0, 0, 0);
    head->next = newPointNode(start->end.x, start->end.y, start->end.z, kEdgeStraight, 0, 0, 0);
  }
  PointNode* tail = lastNode(head);
  unlinkNode(faces, start);
  pushBack(chainScratch, start);
  while (!samePoint(head->point, tail->point, true)) {
    WallFace* found = nullptr;
    bool atHead = false;
    // The search stops at the first face that touches either end, then starts again from the front
    // of the list, because the new end may meet a face passed over before.
    for (WallFace* f = faces; f != nullptr && found == nullptr; f = f->next) {
      if (f->kind == kFaceCurved) {
        const int step = stepCurvedFace(f, head, tail, areaCorrection, atHead, true, chordCount, chord);
        if (step < 0) {
          acutPrintf(kApproximationError);
          if (!keepOpen) restoreChain();
          // The caller gets the points gathered so far, not null.
          return head;
        }
        if (step > 0) found = f;
        continue;
      }
      // The head is tried first, so a face that touches both ends closes the chain there.
      if (samePoint(f->start, head->point, true) || samePoint(f->end, head->point, true)) {
        prependPoint(head, samePoint(f->start, head->point, true) ? f->end : f->start, kEdgeStraight);
        atHead = true;
        found = f;
      } else if (samePoint(f->start, tail->point, true) || samePoint(f->end, tail->point, true)) {
        appendAfter(tail, samePoint(f->start, tail->point, true) ? f->end : f->start, kEdgeStraight);
        found = f;
      }
    }
    if (found == nullptr) {
      if (!keepOpen) restoreChain();
      return head;
    }
    unlinkNode(faces, found);
    // Adding at the same end as the points keeps chainScratch in the order of the outline, from
    // head to tail.
    if (atHead) {
      pushFront(chainScratch, found);
    } else {
      pushBack(chainScratch, found);
    }
  }
  dropRepeatedLast(head);
  // The sign is turned for a clockwise outline so that the correction does not depend on the
  // direction in which the chain grew.
  if (isClockwise(head)) areaCorrection = -areaCorrection;
  return head;
}

// Picks the face that continues the contour at the junction and turns referenceAngle along with
// the path. When no other face ends there it returns null and leaves referenceAngle and farEnd as
// they were.
WallFace* CFACCIATE::nextFaceAtJunction(const WallFace* current, const Point3& junction, const Point3& previous,
                                        double& referenceAngle, Point3& farEnd) const {
  const double toPrevious = planAngle(junction, previous);
  // The reference direction decides which side to keep to. If the way back points to 0 and the
  // reference to 3pi/2, the sweep is 3pi/2, above pi, so the widest turn is taken; with a
  // reference of pi/2 it would be the smallest.
  const bool largest = sweepTo(toPrevious, referenceAngle) > piValue;
  WallFace* chosen = nullptr;
  double best = 0.0;
  for (WallFace* f = faces; f != nullptr; f = f->next) {
    if (f == current) continue;
    Point3 s = f->start, e = f->end;
    if (f->kind == kFaceCurved) arcEnds(f->arc, s, e);
    const bool atStart = samePoint(s, junction, true);
    if (!atStart && !samePoint(e, junction, true)) continue;
    const Point3& far = atStart ? e : s;
    // A curved face at the junction is taken at once, even over a straight one already chosen, as
    // turns are compared between straight faces only.
    if (f->kind == kFaceCurved) {
      chosen = f;
      farEnd = far;
      break;
    }
    const double turn = angleBetween(junction, previous, junction, far);
    if (chosen == nullptr || (largest ? turn > best : turn < best)) {
      chosen = f;
      best = turn;
      farEnd = far;
    }
  }
  if (chosen == nullptr) return nullptr;
  // The reference turns by the same angle as the path, which keeps it on the same side of the next
  // edge. In degrees, 300 plus a turn of 90 gives 390, brought back to 30.
  referenceAngle += angleBetween(previous, junction, junction, farEnd);
  if (referenceAngle > 2 * piValue) referenceAngle -= 2 * piValue;
  return chosen;
}

// Walks from the start point of the first face and grows the list at its head, while the tail
// stays at that face's end point. Faces are not moved out of the model, unlike in traceFaceChain;
// contourTrail records those used. It is kept only for a closed contour and released on the other
// exits, where the points so far are returned.
PointNode* CFACCIATE::traceClosedContour(WallFace* start, double& referenceAngle, double& areaCorrection,
                                         bool withChordPoints) {
  contourTrail = freeFaceRefList(contourTrail);
  areaCorrection = 0.0;
  PointNode* head = newPointNode(start->start.x, start->start.y, start->start.z, kEdgeStraight, 0, 0, 0);
  head->next = newPointNode(start->end.x, start->end.y, start->end.z, kEdgeStraight, 0, 0, 0);
  PointNode* tail = head->next;
  contourTrail = new FaceRef{start, start->start, start->end, nullptr};
  // The junction is the point at the head of the list, and previous the one behind it; both move
  // together on each pass.
  Point3 junction = start->start, previous = start->end;
  const WallFace* current = start;
  for (;;) {
    Point3 far;
    WallFace* next = nextFaceAtJunction(current, junction, previous, referenceAngle, far);
    if (next == nullptr) {
      contourTrail = freeFaceRefList(contourTrail);
      return head;
    }
    // Coming back to a used face before the ends meet would send the walk round the same faces
    // without end.
    if (inTrail(contourTrail, next)) {
      acutPrintf("\nContour recognition error");
      contourTrail = freeFaceRefList(contourTrail);
      return head;
    }
    if (next->kind == kFaceCurved) {
      bool atHead = false;
      // Count 0 and chord -1.0 make chordFor use the model's chordLength. The arc joins at the
      // head because that is the junction and is tested first.
      if (stepCurvedFace(next, head, tail, areaCorrection, atHead, withChordPoints, 0, -1.0) < 0) {
        acutPrintf(kApproximationError);
        contourTrail = freeFaceRefList(contourTrail);
        return head;
      }
    } else {
      prependPoint(head, far, kEdgeStraight);
    }
    // The newest face stands first and the start face last; only the start's entry carries points.
    contourTrail = new FaceRef{next, {}, {}, contourTrail};
    if (samePoint(head->point, tail->point, true)) break;
    previous = junction;
    junction = far;
    current = next;
  }
  // Here the repeated point is at the head, the end that grew, so the first node goes and not the
  // last. It is unlinked first so that freeing it does not take the contour along.
  PointNode* repeated = head;
  head = head->next;
  repeated->next = nullptr;
  freePoints(repeated);
  // For a clockwise contour the correction and the reversed flags of its arcs are turned to match
  // the opposite direction; the order of the points is not changed.
  if (isClockwise(head)) {
    areaCorrection = -areaCorrection;
    for (FaceRef* r = contourTrail; r != nullptr; r = r->next) {
      if (r->face->kind == kFaceCurved) r->face->reversed ^= 1;
    }
  }
  return head;
}

}  // namespace trlv
