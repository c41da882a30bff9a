// The contour jig's sampler and state table, its contours and the plane of a roof slab.
//
// State table: the keywords and input controls of each state, and where its answers lead.
//   5 hole vertex: first "Invisible Contour Object" (Enter ends: 0), later "Invisible Undo"
//     (Enter closes the hole: 11).
//   6 outer vertex: first "Invisible" (Enter, possible in roof slabs only, ends: 0), later
//     "Invisible Undo" (Enter closes the contour: 11).
//   Invisible 7, Undo 8, Contour 9, Object 10, each returning to the state it left.
//   12 vertex: later "Undo"; Enter 0. 14, 15 a point; Enter 0. 16, 17 a point. 2-4 Enter 1.
//   Cancel leads to 1 everywhere.
// Controls: Enter is accepted at the first hole vertex (and the first roof slab vertex) and
// from the fourth vertex on, so that a contour never closes with fewer than three vertices.
#include "coverings/contours/contour_jig.h"

#include <cmath>

#include "core/geometry/host_points.h"
#include "core/geometry/planes.h"
#include "core/geometry/points.h"
#include "core/geometry/sysvar_helpers.h"
#include "core/geometry/tolerance.h"

namespace trlv {

namespace {

constexpr int kAccept3d = AcEdJig::kAccept3dCoordinates;                          // 128
constexpr int kAccept3dOrEnter = kAccept3d | AcEdJig::kNullResponseAccepted;      // 130
constexpr int kFirstVertexWithEnter = 4;  // the vertex number from which Enter closes

AcGePoint3d toGePoint(const Point3& p) { return AcGePoint3d(p.x, p.y, p.z); }
Point3 fromGePoint(const AcGePoint3d& p) { return {p.x, p.y, p.z}; }

}  // namespace

AJIG_COP::AJIG_COP() = default;

AJIG_COP::~AJIG_COP() {
  if (m_osmodeSaved) swapIntSysVar("OSMODE", m_osmode);
}

void AJIG_COP::setOsmode(int value) {
  const int old = swapIntSysVar("OSMODE", value);
  if (!m_osmodeSaved) m_osmode = old;
  m_osmodeSaved = true;
}

AcDbEntity* AJIG_COP::entity() const { return m_preview.get(); }

void AJIG_COP::startPreview() {
  m_preview = std::make_unique<TRLV_COPJ>();
  m_preview->setContours(contours.get());
}

void AJIG_COP::dropPreview() { m_preview.reset(); }

ContourNode* AJIG_COP::lastContour() const {
  ContourNode* c = contours.get();
  while (c != nullptr && c->next != nullptr) c = c->next;
  return c;
}

void AJIG_COP::startContour(const Point3& at) {
  PointNode* points = nullptr;
  appendPoint(&points, at, kEdgeStraight, 0, contourNumber);
  ContourNode* contour = newContour(points);
  if (ContourNode* last = lastContour()) {
    last->next = contour;
  } else {
    contours.reset(contour);
    if (m_preview) m_preview->setContours(contours.get());
  }
  current = points;
  // The rubber band stands where the last point is: a first vertex given there is no change.
  lastPoint = at;
  placeCurrent(at);
}

void AJIG_COP::appendRubberBand(const Point3& at) {
  // The rubber band is the last node of the contour being drawn; the new one follows it, so
  // that a vertex costs the same however many came before.
  current->next = newPointNode(at.x, at.y, at.z, kEdgeStraight, 0, contourNumber, 0);
  current = current->next;
}

void AJIG_COP::setZFromPlane(double a, double b, double c, double d) {
  if (std::fabs(c) < EPS) return;
  for (ContourNode* contour = contours.get(); contour != nullptr; contour = contour->next) {
    for (PointNode* v = contour->head; v != nullptr; v = v->next) {
      v->point.z = -(d + a * v->point.x + b * v->point.y) / c;
    }
  }
}

double AJIG_COP::planeZ(const Point3& at) const {
  if (std::fabs(plane[2]) < EPS) return at.z;
  return -(plane[3] + plane[0] * at.x + plane[1] * at.y) / plane[2];
}

bool AJIG_COP::roofPlaneFromGutter() {
  ContourNode* outer = contours.get();
  if (outer == nullptr || countNodes(outer->head) < 3) return false;
  PointNode* first = outer->head;
  PointNode* second = first->next;
  PointNode* third = second->next;
  Point3 q[3] = {first->point, second->point, third->point};
  if (forceSlope) {
    q[1].z = q[0].z;
    q[2].z = q[1].z;
    Point3 across[2], foot;
    offsetPoints(q[0], q[1], q[2], 100.0, across);
    if (intersectHostLines(across[0], across[1], q[0], q[1], false, foot)) {
      q[2].z = q[0].z + distance2d(q[2], foot) * slope / 100.0;
    }
  }
  double a, b, c, d;
  if (!planeFrom3Points(q[0], q[1], q[2], a, b, c, d)) return false;
  setZFromPlane(a, b, c, d);
  return true;
}

bool AJIG_COP::hasBasePoint() const {
  switch (state) {
    case kHoleVertex:
    case kOuterVertex:
    case kVertex:
      return pointCount > 1;
    case kDefinitionSecond:
    case kDefinitionThird:
    case kMoveVertices:
      return true;
    default:
      return false;
  }
}

Point3 AJIG_COP::rubberBandBase() const {
  if (state == kDefinitionSecond) return definitionPoints[0];
  if (state == kDefinitionThird) return definitionPoints[1];
  return basePoint;
}

void AJIG_COP::setInputForState() {
  const bool first = pointCount <= 1;
  const int later = pointCount >= kFirstVertexWithEnter ? kAccept3dOrEnter : kAccept3d;
  const char* keywords = "";
  int controls = -1;  // -1: left as they were
  switch (state) {
    case kHoleVertex:
      keywords = first ? "Invisible Contour Object" : "Invisible Undo";
      controls = first ? kAccept3dOrEnter : later;
      break;
    case kOuterVertex:
      keywords = first ? "Invisible" : "Invisible Undo";
      if (!first) controls = later;
      else if (mode == kRoofSlab) controls = kAccept3dOrEnter;
      break;
    case kVertex:
      if (!first) keywords = "Undo";
      if (pointCount >= kFirstVertexWithEnter) controls = kNullResponseAccepted;
      break;
    case kPickVertex:
    case kPickEdge:
      controls = kAccept3dOrEnter;
      break;
    case kOnPlane:
    case kMoveVertices:
      controls = kAccept3d;
      break;
    default:
      break;
  }
  setKeywordList(keywords);
  if (controls >= 0) setUserInputControls(static_cast<UserInputControls>(controls));
}

AcEdJig::DragStatus AJIG_COP::sampler() {
  setInputForState();
  AcGePoint3d point;
  const DragStatus status =
      hasBasePoint() ? acquirePoint(point, toGePoint(rubberBandBase())) : acquirePoint(point);
  if (status != kNormal) return status;
  // The host compares with its own tolerance: a repeated point changes nothing.
  if (point.isEqualTo(toGePoint(lastPoint))) return kNoChange;
  placeSample(fromGePoint(point));
  return kNormal;
}

void AJIG_COP::placeCurrent(const Point3& point) {
  current->point = point;
  switch (state) {
    case kHoleVertex:
    case kOuterVertex:
      if (mode == kBaseHeight || mode == kProfile) {
        current->point.z = baseHeight + zOffset;
      } else if (mode == kJigPlane && state == kHoleVertex) {
        current->point.z = planeZ(point);
      }
      break;
    case kVertex:
      current->point.z = baseHeight;
      break;
    case kOnPlane:
      current->point.z = planeZ(point);
      break;
    default:
      break;
  }
}

void AJIG_COP::placeSample(const Point3& point) {
  const Point3 before = lastPoint;
  lastPoint = acquired = point;
  switch (state) {
    case kHoleVertex:
    case kOuterVertex:
    case kVertex:
    case kOnPlane:
      placeCurrent(point);
      break;
    case kMoveVertices:
      for (PointNode* v : moveList) {
        v->point.x += point.x - before.x;
        v->point.y += point.y - before.y;
        v->point.z = planeZ(v->point);
      }
      break;
    case kDefinitionFirst:
    case kDefinitionSecond:
    case kDefinitionThird:
      definitionPoints[state - kDefinitionFirst] = point;
      break;
    default:
      break;
  }
  if (mode == kRoofSlab && contours) {
    const int nodes = countNodes(contours->head);
    if ((state == kOuterVertex && nodes > 3) || (state == kHoleVertex && nodes > 2)) {
      roofPlaneFromGutter();
    }
  }
}

// The gable mode recomputes its pitches; the contour states show the contours as they are.
bool AJIG_COP::update() {
  if (mode == kGableRoof) gablePreviewUpdate();
  return true;
}

int AJIG_COP::stateAfter(DragStatus status) const {
  const bool first = pointCount <= 1;
  if (status == kCancel) return kCancelled;
  switch (state) {
    case kDefinitionFirst:
    case kDefinitionSecond:
    case kDefinitionThird:
      return status == kNull ? kCancelled : state;
    case kHoleVertex:
      if (status == kNull) return first ? kEnd : kContourClosed;
      if (status == kKW1) return kInvisible;
      if (status == kKW2) return first ? kHoleContour : kUndo;
      if (status == kKW3) return kHoleObject;
      return state;
    case kOuterVertex:
      if (status == kNull) return first ? kEnd : kContourClosed;
      if (status == kKW1) return kInvisible;
      if (status == kKW2) return kUndo;
      return state;
    case kVertex:
      if (status == kNull) return kEnd;
      if (status == kKW1) return kUndo;
      return state;
    case kPickVertex:
    case kPickEdge:
      return status == kNull ? kEnd : state;
    default:
      return state;
  }
}

int AJIG_COP::dragState() {
  const DragStatus status = drag();
  const int next = stateAfter(status);
  if (next == kInvisible || next == kUndo || next == kHoleContour || next == kHoleObject) {
    previousState = state;
  }
  state = next;
  return state;
}

}  // namespace trlv
