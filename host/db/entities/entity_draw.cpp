// Extents by drawing, and drawing through a transform.
#include "db/entities/entity_draw.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "db/entities/entity_geometry.h"

namespace trlvhost {

namespace {

// Supplies the two geometry targets that entities draw into and the helpers that drive them.
// Extents come from letting an entity draw into a target that turns each call into points of one
// box, with arcs measured by CurveSegment. Block contents go through a target that applies a
// matrix to each call and hands the result to the next target, so targets can be chained for
// nested blocks. A shared list of the blocks in progress, kept by BlockWalk, stops a block that
// contains itself from recursing without end.
void addPoints(AcDbExtents& extents, std::uint32_t count, const AcGePoint3d* points) {
  for (std::uint32_t i = 0; i < count; ++i) extents.addPoint(points[i]);
}

// The arc as a segment (its start vector fixes the angle origin).
CurveSegment arcSegment(const AcGePoint3d& center, double radius, const AcGeVector3d& normal,
                        const AcGeVector3d& startVector, double sweep) {
  // startAngle keeps its default of 0, so angles count from startVector, which must be
  // perpendicular to normal for pointAt to trace the circle.
  CurveSegment s;
  s.isArc = true;
  s.center = center;
  s.normal = normal.normal();
  s.xAxis = startVector.normal();
  s.radius = radius;
  s.sweep = sweep;
  // The ends come last because pointAt reads the centre, axes, radius and sweep set above.
  s.start = s.pointAt(0.0);
  s.end = s.pointAt(1.0);
  return s;
}

// The blocks being walked, outermost first.
std::vector<AcDbObjectId>& blocksBeingWalked() {
  // One list serves all walks, so a nested BlockWalk sees the blocks entered by those around it.
  static std::vector<AcDbObjectId> blocks;
  return blocks;
}

}  // namespace

BlockWalk::BlockWalk(AcDbObjectId block) {
  std::vector<AcDbObjectId>& walked = blocksBeingWalked();
  // If A holds B and B holds A, the list reads A, B when A comes up again, and that walk is
  // refused. A refused walk pushes nothing and so must pop nothing.
  m_entered = std::find(walked.begin(), walked.end(), block) == walked.end();
  if (m_entered) walked.push_back(block);
}

BlockWalk::~BlockWalk() {
  // This removes the walk's own block only if walks end in the reverse order of their start, so
  // keep a BlockWalk as a local variable.
  if (m_entered) blocksBeingWalked().pop_back();
}

bool ExtentsGeometry::polyline(std::uint32_t count, const AcGePoint3d* points) {
  addPoints(extents, count, points);
  return false;
}

bool ExtentsGeometry::polygon(std::uint32_t count, const AcGePoint3d* points) {
  addPoints(extents, count, points);
  return false;
}

bool ExtentsGeometry::circle(const AcGePoint3d& center, double radius, const AcGeVector3d& normal) {
  // A full turn contains the extremes of all three coordinates wherever it starts, so any vector
  // perpendicular to the normal will do.
  arcSegment(center, radius, normal, normal.perpVector(), kTwoPi).addExtents(extents);
  return false;
}

bool ExtentsGeometry::circularArc(const AcGePoint3d& center, double radius,
                                  const AcGeVector3d& normal, const AcGeVector3d& startVector,
                                  double sweepAngle) {
  arcSegment(center, radius, normal, startVector, sweepAngle).addExtents(extents);
  return false;
}

// The text's box: its advance along the direction, its height across it.
bool ExtentsGeometry::text(const AcGePoint3d& position, const AcGeVector3d& normal,
                           const AcGeVector3d& direction, double height, double widthFactor,
                           double /*oblique*/, const char* text) {
  // Both directions are unit length, so height and advance alone set the box: height 2, width
  // factor 0.5 and three characters advance 2 * 0.5 * 1.0 * 3 = 3.
  AcGeVector3d along = direction.normal();
  AcGeVector3d up = normal.normal().crossProduct(along);
  double advance = height * widthFactor * kCharAdvanceRatio * static_cast<double>(std::strlen(text));
  AcGePoint3d corners[4] = {position, position + along * advance, position + up * height,
                            position + along * advance + up * height};
  addPoints(extents, 4, corners);
  return false;
}

TransformedGeometry::TransformedGeometry(AcGiWorldGeometry& target, const AcGeMatrix3d& xform)
    : m_target(target), m_xform(xform), m_uniform(isUniformScale(xform)) {}

std::vector<AcGePoint3d> TransformedGeometry::transformed(std::uint32_t count,
                                                          const AcGePoint3d* points) const {
  std::vector<AcGePoint3d> out(points, points + count);
  for (AcGePoint3d& p : out) p.transformBy(m_xform);
  return out;
}

bool TransformedGeometry::polyline(std::uint32_t count, const AcGePoint3d* points) {
  std::vector<AcGePoint3d> out = transformed(count, points);
  return m_target.polyline(count, out.data());
}

bool TransformedGeometry::polygon(std::uint32_t count, const AcGePoint3d* points) {
  std::vector<AcGePoint3d> out = transformed(count, points);
  return m_target.polygon(count, out.data());
}

bool TransformedGeometry::circle(const AcGePoint3d& center, double radius,
                                 const AcGeVector3d& normal) {
  if (m_uniform)
    return m_target.circle(m_xform * center, radius * uniformScale(m_xform),
                           transformedNormal(normal, m_xform));
  // An uneven scale can make an ellipse, which circle cannot express; as a full-turn arc it goes
  // out as 64 chords.
  return circularArc(center, radius, normal, normal.perpVector(), kTwoPi);
}

bool TransformedGeometry::circularArc(const AcGePoint3d& center, double radius,
                                      const AcGeVector3d& normal, const AcGeVector3d& startVector,
                                      double sweepAngle) {
  if (m_uniform) {
    AcGeVector3d start = startVector;
    start.transformBy(m_xform);
    AcGeVector3d n = transformedNormal(normal, m_xform);
    // A quarter arc from +X to +Y, mirrored in X, runs from -X to +Y, clockwise about the kept
    // normal +Z. Turning its start by -90 degrees gives +Y, from where the unchanged sweep ends at
    // -X.
    if (isMirroring(m_xform)) {
      // The image runs clockwise about n: start it from the other end instead.
      start.rotateBy(-sweepAngle, n);
    }
    return m_target.circularArc(m_xform * center, radius * uniformScale(m_xform), n, start,
                                sweepAngle);
  }
  CurveSegment s = arcSegment(center, radius, normal, startVector, sweepAngle);
  std::vector<AcGePoint3d> points;
  // The chord count follows the sweep, with at least two so that a small arc still bends: a
  // quarter turn gives 64 / 4 = 16 steps and 17 points.
  int steps = std::max(2, static_cast<int>(kCircleTessellation * sweepAngle / kTwoPi));
  for (int i = 0; i <= steps; ++i) points.push_back(s.pointAt(static_cast<double>(i) / steps));
  // The points are still untransformed here; this class's own polyline applies m_xform to them,
  // once.
  return polyline(static_cast<std::uint32_t>(points.size()), points.data());
}

bool TransformedGeometry::text(const AcGePoint3d& position, const AcGeVector3d& normal,
                               const AcGeVector3d& direction, double height, double widthFactor,
                               double oblique, const char* text) {
  AcGeVector3d dir = direction.normal();
  AcGeVector3d up = normal.normal().crossProduct(dir);
  // The images keep their lengths, which hold the scale along and across the text. At 3 along and
  // 2 across, the height doubles and the width factor grows by 3 / 2, so the advance grows by 3.
  AcGeVector3d newDir = dir, newUp = up;
  newDir.transformBy(m_xform);
  newUp.transformBy(m_xform);
  double newHeight = height * newUp.length();
  // A transform that flattens the up direction gives height 0; keeping the old factor then avoids
  // a division by zero.
  double newWidth = newUp.length() > 0.0 ? widthFactor * newDir.length() / newUp.length() : widthFactor;
  return m_target.text(m_xform * position, transformedNormal(normal, m_xform), newDir, newHeight,
                       newWidth, oblique, text);
}

Acad::ErrorStatus extentsByDrawing(const AcDbEntity& entity, AcDbExtents& extents) {
  ExtentsGeometry geometry;
  WorldDrawOn draw(geometry);
  // worldDraw does not change the entity; the platform declares it non-const.
  const_cast<AcDbEntity&>(entity).worldDraw(&draw);
  // extents is written only on success, so the caller's box survives an entity that draws nothing.
  if (geometry.extents.isEmpty()) return Acad::eNotApplicable;
  extents = geometry.extents;
  return Acad::eOk;
}

void drawBlockEntities(AcDbObjectId block, const AcGeMatrix3d& xform, AcGiWorldDraw& mode) {
  // walk must live through the loop below, since its list entry is what refuses this block when an
  // entity drawn there leads back to it.
  BlockWalk walk(block);
  if (!walk.entered()) return;
  AcDbBlockTableRecord* record = nullptr;
  if (acdbOpenObject(record, block, AcDb::kForRead) != Acad::eOk) return;
  // The ids are copied and the record closed before any entity draws, so it is not held open while
  // nested blocks are opened.
  AcDbObjectIdArray ids = record->entityIds();
  record->close();
  TransformedGeometry geometry(mode.geometry(), xform);
  // Drawing starts in the caller's current colour, but later colour changes stay in this draw and
  // do not reach mode.
  WorldDrawOn draw(geometry, mode.subEntityTraits().color());
  for (AcDbObjectId id : ids) {
    AcDbEntity* entity = nullptr;
    // An entity that is erased or open for write elsewhere is left out of the picture.
    if (acdbOpenObject(entity, id, AcDb::kForRead) != Acad::eOk) continue;
    entity->worldDraw(&draw);
    entity->close();
  }
}

}  // namespace trlvhost
