// Exploding polylines, block references and dimensions.
#include "cmds/edit_explode.h"

#include <memory>
#include <vector>

#include "cmds/draw_space.h"
#include "cmds/edit_clone.h"
#include "cmds/edit_curve_geometry.h"
#include "cmds/edit_tolerance.h"

namespace trlvhost {
namespace {

using Parts = std::vector<std::unique_ptr<AcDbEntity>>;

std::unique_ptr<AcDbEntity> segmentEntity(const CurveSegment& s) {
  if (!s.isArc) return std::make_unique<AcDbLine>(s.start, s.end);
  const AcGePoint3d a = s.pointAt(0.0), b = s.pointAt(1.0);
  // Both angles are measured about the centre in the plane of the segment's normal, as AcDbArc
  // expects them: with normal +Z, a quarter from (1, 0) to (0, 1) about the origin gives 0 and
  // pi/2.
  return std::make_unique<AcDbArc>(s.center, s.normal, s.radius, ocsAngle(a - s.center, s.normal),
                                   ocsAngle(b - s.center, s.normal));
}

bool hasWidth(const AcDbEntity& e) {
  if (const auto* pl = AcDbPolyline::cast(&e)) {
    for (unsigned i = 0; i < pl->numVerts(); ++i) {
      double w0 = 0.0, w1 = 0.0;
      pl->getWidthsAt(i, w0, w1);
      if (w0 != 0.0 || w1 != 0.0) return true;  // exact: any width at all is lost
    }
    return false;
  }
  const auto* pl2 = AcDb2dPolyline::cast(&e);
  return pl2 != nullptr && (pl2->defaultStartWidth() != 0.0 || pl2->defaultEndWidth() != 0.0);
}

ExplodeError polylineParts(const AcDbCurve& curve, Parts& parts) {
  CurvePath path;
  if (curve.getCurvePath(path) != Acad::eOk) return ExplodeError::NotExplodable;
  for (const CurveSegment& s : path.segments()) {
    // Doubled vertices make segments of no length, which would become degenerate lines, so they
    // yield no part.
    if (s.length() <= kPieceLengthTolerance) continue;
    std::unique_ptr<AcDbEntity> part = segmentEntity(s);
    part->setPropertiesFrom(&curve);
    parts.push_back(std::move(part));
  }
  return ExplodeError::None;
}

// Copies of the block's entities under xform (attribute definitions included).
ExplodeError blockParts(AcDbObjectId blockId, const AcGeMatrix3d& xform, Parts& parts) {
  AcDbBlockTableRecord* block = nullptr;
  if (acdbOpenObject(block, blockId, AcDb::kForRead) != Acad::eOk) return ExplodeError::NotOpened;
  // The ids are copied out so that the block can be closed before its entities are opened one by
  // one.
  const AcDbObjectIdArray ids = block->entityIds();
  block->close();
  for (const AcDbObjectId& id : ids) {
    if (id.isErased()) continue;
    AcDbEntity* source = nullptr;
    if (acdbOpenObject(source, id, AcDb::kForRead) != Acad::eOk) return ExplodeError::NotOpened;
    std::unique_ptr<AcDbEntity> part(cloneEntity(*source));
    // The database is read while source is still open, because the pointer must not be used after
    // close().
    AcDbDatabase* db = source->database();
    // Closing comes before the null test, so a failed clone does not leave the source open.
    source->close();
    if (!part) return ExplodeError::NotOpened;
    // Whatever status the transform fails with is reported as NotUniform; the parts gathered so
    // far are freed by their owners when the caller drops them.
    if (transformCopy(*db, *part, xform) != Acad::eOk) return ExplodeError::NotUniform;
    parts.push_back(std::move(part));
  }
  return ExplodeError::None;
}

// Chooses the way to explode by class. The static_cast holds because the three polyline classes
// tested before it are curves. A reference's parts go through its blockTransform, while a
// dimension's are taken where they lie in its block.
ExplodeError partsOf(const AcDbEntity& e, Parts& parts) {
  if (AcDbPolyline::cast(&e) != nullptr || AcDb2dPolyline::cast(&e) != nullptr ||
      AcDb3dPolyline::cast(&e) != nullptr) {
    return polylineParts(static_cast<const AcDbCurve&>(e), parts);
  }
  if (const auto* ref = AcDbBlockReference::cast(&e)) {
    return blockParts(ref->blockTableRecord(), ref->blockTransform(), parts);
  }
  if (const auto* dim = AcDbDimension::cast(&e)) {
    return blockParts(dim->dimBlockId(), AcGeMatrix3d::kIdentity, parts);
  }
  return ExplodeError::NotExplodable;
}

}  // namespace

ExplodeResult explodeEntity(AcDbObjectId id) {
  AcDbEntity* entity = nullptr;
  if (acdbOpenObject(entity, id, AcDb::kForRead) != Acad::eOk) return {ExplodeError::NotOpened, {}, false};
  Parts parts;
  ExplodeResult result;
  result.error = partsOf(*entity, parts);
  result.lostWidth = hasWidth(*entity);
  // The owning block is read now because the entity is closed before the parts are appended to
  // that block.
  const AcDbObjectId owner = entity->blockId();
  entity->close();
  // A failed explode reports no lost width, even for a polyline that has some, since nothing was
  // exploded.
  if (result.error != ExplodeError::None) return {result.error, {}, false};
  // Every part is ready before anything changes: a failure above left the drawing alone.
  for (std::unique_ptr<AcDbEntity>& part : parts) {
    // release() gives up the part's ownership to the append call; only parts that were appended
    // get their id into the result.
    AcDbObjectId partId;
    if (appendToBlock(owner, part.release(), partId) == Acad::eOk) result.parts.push_back(partId);
  }
  if (acdbOpenObject(entity, id, AcDb::kForWrite) == Acad::eOk) {
    entity->erase();
    entity->close();
  }
  return result;
}

}  // namespace trlvhost
