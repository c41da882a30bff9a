// Chaining read wall LINEs and ARCs into faces: collinear LINEs that touch end to end, ARCs of
// one circle that meet, and the openings that bridge the gaps between them.
#include <cmath>

#include "core/geometry/point_list.h"

#include "core/geometry/angles.h"
#include "core/geometry/collinear.h"
#include "core/geometry/points.h"
#include "core/geometry/segments.h"
#include "core/geometry/tolerance.h"
#include "walls/model/face_lists.h"
#include "walls/model/floor_walls_model.h"
#include "walls/model/read_segment_index.h"

namespace trlv {
namespace {

bool differentFloor(const OpeningTag& tag, double elevation) { return std::fabs(tag.elevation - elevation) > EPS; }

// The pairs by which a tag bridges a straight face: kind 11 its two jamb pairs, kind 18 its
// four legs (the second point the corner). A corner leg ends the growth where it leads.
struct BridgePair {
  const Point3* a;
  const Point3* b;
  bool ends;
};
int bridgePairs(const OpeningTag& tag, BridgePair out[4]) {
  if (tag.kind == kOpeningStraight) {
    out[0] = {&tag.P1, &tag.P2, false};
    out[1] = {&tag.P3, &tag.P4, false};
    return 2;
  }
  if (tag.kind == kOpeningCorner) {
    out[0] = {&tag.P1, &tag.P2, true};
    out[1] = {&tag.P3, &tag.P2, true};
    out[2] = {&tag.P4, &tag.P5, true};
    out[3] = {&tag.P6, &tag.P5, true};
    return 4;
  }
  return 0;
}

bool onFace(const Point3& p, const WallFace& face, bool inPlan) {
  return inPlan ? isPointOnSegment2d(p, face.start, face.end, drawingTolerance)
                : isPointOnSegment(p, face.start, face.end);
}

bool arcOfCircle(const ArcData& arc, const ArcData& circle, double tolerance) {
  return samePoint(arc.centre, circle.centre, true) && std::fabs(arc.radius - circle.radius) <= tolerance;
}

// A kind-12 tag on the circle of the face: its centre, and its side radius or the radius of
// its outer side.
bool curvedTagOnCircle(const OpeningTag& tag, const ArcData& face, double tolerance) {
  if (tag.kind != kOpeningCurved || !samePoint(tag.insertion, face.centre, true)) return false;
  const double inner = openingSideRadius(tag);
  return std::fabs(inner - face.radius) <= tolerance || std::fabs(inner + tag.wallThickness - face.radius) <= tolerance;
}

bool angleWithin(double angle, const ArcData& arc) {
  return angleSweep(arc.startAngle, angle) <= angleSweep(arc.startAngle, arc.endAngle) + EPS;
}

bool rangesOverlap(const ArcData& a, const ArcData& face) {
  return angleWithin(a.startAngle, face) || angleWithin(a.endAngle, face) ||
         (angleWithin(face.startAngle, a) && angleWithin(face.endAngle, a));
}

}  // namespace

void CFACCIATE::takeRead(FaceSegment* segment) {
  if (m_readIndex) {
    m_readIndex->take(segment);
  } else {
    unlinkNode(readSegments, segment);
  }
}

void CFACCIATE::chainStraightFace(FaceSegment* first, WallFace* face, bool allFloorTags) {
  takeRead(first);
  face->segments = first;
  face->start = first->start;
  face->end = first->end;
  while (growStraight(face, true, allFloorTags)) {
  }
  while (growStraight(face, false, allFloorTags)) {
  }
  referenceTagsOnFace(face, allFloorTags);
}

// One step of growth at the start (or end) of the face; false when nothing was added or an
// opening ended the growth there.
bool CFACCIATE::growStraight(WallFace* face, bool atStart, bool allFloorTags) {
  Point3& tip = atStart ? face->start : face->end;
  const Point3& base = atStart ? face->end : face->start;
  Point3 joint, far;
  // The first read line, in list order, that continues the face from its tip.
  auto continues = [&](const FaceSegment* s) {
    joint = s->start, far = s->end;
    return collinearContinuation(base, tip, joint, far, jointTolerance, false);
  };
  FaceSegment* s = nullptr;
  if (m_readIndex) {
    s = m_readIndex->firstNear(tip, continues);
  } else {
    for (s = readSegments; s != nullptr && !continues(s); s = s->next) {
    }
  }
  if (s != nullptr) {
    takeRead(s);
    if (atStart) {
      s->start = far, s->end = joint;
      s->next = face->segments;
      face->segments = s;
    } else {
      s->start = joint, s->end = far;
      appendNode(face->segments, s);
    }
    tip = far;
    return true;
  }
  bool stop = false;
  return bridgeStraight(face, atStart, allFloorTags, stop) && !stop;
}

// An opening whose jamb pair continues the face across its gap; the tip moves to the pair's
// other point. stop is set when the pair was a corner leg, which ends the growth.
bool CFACCIATE::bridgeStraight(WallFace* face, bool atStart, bool allFloorTags, bool& stop) {
  Point3& tip = atStart ? face->start : face->end;
  const Point3& base = atStart ? face->end : face->start;
  for (OpeningTag* tag = openingTags; tag != nullptr; tag = tag->next) {
    if (tag->kind == kOpeningCurved || faceHasOpening(face, tag)) continue;
    if (allFloorTags && differentFloor(*tag, elevation)) continue;
    BridgePair pairs[4];
    for (int i = 0, n = bridgePairs(*tag, pairs); i < n; ++i) {
      Point3 joint = *pairs[i].a, far = *pairs[i].b;
      if (!collinearContinuation(base, tip, joint, far, jointTolerance, true)) continue;
      tip = far;
      addOpeningRef(face, tag);
      stop = pairs[i].ends;
      return true;
    }
  }
  return false;
}

void CFACCIATE::referenceTagsOnFace(WallFace* face, bool allFloorTags) {
  for (OpeningTag* tag = openingTags; tag != nullptr; tag = tag->next) {
    if (faceHasOpening(face, tag)) continue;
    BridgePair pairs[4];
    for (int i = 0, n = bridgePairs(*tag, pairs); i < n; ++i) {
      if (onFace(*pairs[i].a, *face, allFloorTags) && onFace(*pairs[i].b, *face, allFloorTags)) {
        addOpeningRef(face, tag);
        break;
      }
    }
  }
}

WallFace* CFACCIATE::chainCurvedFace(FaceArc* first, WallFace* face) {
  takeArcInto(first, face);
  FaceArc* partner = nullptr;
  for (FaceArc* a = readArcs; a != nullptr; a = a->next) {
    if (!samePoint(a->arc.centre, face->arc.centre, true) || !rangesOverlap(a->arc, face->arc)) continue;
    if (partner == nullptr ||
        std::fabs(a->arc.radius - face->arc.radius) < std::fabs(partner->arc.radius - face->arc.radius)) {
      partner = a;
    }
  }
  if (partner == nullptr) return nullptr;
  auto* other = new WallFace;
  takeArcInto(partner, other);
  return other;
}

// Moves the read arc into the face as its first arc and extends the face from it.
void CFACCIATE::takeArcInto(FaceArc* first, WallFace* face) {
  unlinkNode(readArcs, first);
  face->kind = kFaceCurved;
  face->arcs = first;
  face->arc = first->arc;
  extendCurved(face);
}

// Grows a curved face by the arcs and kind-12 openings that continue it at either angle,
// then references the openings that lie within it.
void CFACCIATE::extendCurved(WallFace* face) {
  ArcData& arc = face->arc;
  for (bool grown = true; grown;) {
    // Arcs that close their circle make a whole circle, kept as one turn from angle 0 (the
    // angle routines read a sweep of a whole turn only from 0 to 2pi).
    if (grown && countNodes(face->arcs) > 1 && sameAngle(arc.endAngle, arc.startAngle)) {
      arc.startAngle = 0.0;
      arc.endAngle = 2 * piValue;
      break;
    }
    grown = false;
    for (FaceArc* a = readArcs; a != nullptr && !grown; a = a->next) {
      if (!arcOfCircle(a->arc, arc, jointTolerance)) continue;
      if (sameAngle(a->arc.startAngle, arc.endAngle)) {
        unlinkNode(readArcs, a);
        appendNode(face->arcs, a);
        arc.endAngle = a->arc.endAngle;
        grown = true;
      } else if (sameAngle(a->arc.endAngle, arc.startAngle)) {
        unlinkNode(readArcs, a);
        a->next = face->arcs;
        face->arcs = a;
        arc.startAngle = a->arc.startAngle;
        grown = true;
      }
    }
    for (OpeningTag* tag = openingTags; tag != nullptr && !grown; tag = tag->next) {
      if (faceHasOpening(face, tag) || !curvedTagOnCircle(*tag, arc, jointTolerance)) continue;
      if (sameAngle(openingFirstAngle(*tag), arc.endAngle)) {
        arc.endAngle = openingSecondAngle(*tag);
      } else if (sameAngle(openingSecondAngle(*tag), arc.startAngle)) {
        arc.startAngle = openingFirstAngle(*tag);
      } else {
        continue;
      }
      addOpeningRef(face, tag);
      grown = true;
    }
  }
  for (OpeningTag* tag = openingTags; tag != nullptr; tag = tag->next) {
    if (faceHasOpening(face, tag) || !curvedTagOnCircle(*tag, arc, jointTolerance)) continue;
    if (isPointOnArc(tag->jambA->point, arc, false) && isPointOnArc(tag->jambB->point, arc, false)) {
      addOpeningRef(face, tag);
    }
  }
}

WallFace* CFACCIATE::buildArcFace(const ads_name entity) {
  FaceArc* record = readArcWalls(entity);
  if (record == nullptr) return nullptr;
  collectOpeningTags(false);
  auto* face = new WallFace;
  takeArcInto(record, face);
  setFaceSummary(face);
  return face;
}

}  // namespace trlv
