// Drawing dimensions: the picture of a linear or angular dimension from its points and the
// dimension variables, the "*D" block that holds it and the DIMENSION that names the block.
#include "cmds/dim_block.h"

#include <cmath>
#include <memory>
#include <numbers>
#include <optional>
#include <vector>

#include "cmds/dim_text.h"
#include "cmds/edit_clone.h"
#include "cmds/edit_tolerance.h"
#include "cmds/insert_copy.h"
#include "db/symbol_lookup.h"
#include "db/symbol_name.h"

namespace trlvhost {
namespace {

constexpr double kPi = std::numbers::pi;
// A solid arrow is this many times longer than wide.
constexpr double kArrowLengthToWidth = 3.0;

using Entities = std::vector<std::unique_ptr<AcDbEntity>>;

// What a picture is made of: its entities, the text's place, and the value measured.
struct Picture {
  // Owned here until writeBlock hands them to the block, so a picture that is dropped frees its
  // entities.
  Entities entities;
  AcGePoint3d textPosition;
  // A length for linear dimensions, the sweep in radians for angular ones.
  double measurement = 0.0;
  std::string shown;
};

AcGeVector3d planDirection(double angle) { return {std::cos(angle), std::sin(angle), 0.0}; }

// Block entities take the reference's layer and colour: layer "0", colour BYBLOCK.
void add(Entities& out, AcDbEntity* entity) {
  entity->setLayer("0");
  entity->setColorIndex(AcDb::kColorByBlock);
  out.emplace_back(entity);
}

void addLine(Entities& out, const AcGePoint3d& a, const AcGePoint3d& b) { add(out, new AcDbLine(a, b)); }

// A filled arrow whose tip is at tip and whose body lies along back (a unit vector).
void addArrow(Entities& out, const AcGePoint3d& tip, const AcGeVector3d& back, double size) {
  // back turned a quarter counterclockwise. With size 0.18 the base is 0.06 wide, so its corners
  // lie 0.03 to each side of the axis.
  AcGeVector3d side(-back.y, back.x, 0.0);
  AcGePoint3d base = tip + back * size;
  double half = size / kArrowLengthToWidth / 2.0;
  // A solid takes four corners; giving the last one twice makes it a triangle.
  add(out, new AcDbSolid(tip, base + side * half, base - side * half, base - side * half));
}

// Text reads from left to right: an angle turned into (-pi/2, pi/2].
double readableAngle(double angle) {
  // remainder brings the angle into [-pi, pi], so one half turn at most is left to correct: 120
  // degrees becomes -60, and -90 becomes 90.
  double a = std::remainder(angle, 2.0 * kPi);
  if (a > kPi / 2.0) a -= kPi;
  if (a <= -kPi / 2.0) a += kPi;
  return a;
}

void addText(Entities& out, const AcDbDatabase& db, const AcGePoint3d& at, double rotation,
             double height, const std::string& text) {
  auto* entity = new AcDbText(at, text.c_str(), db.textstyle(), height, rotation);
  entity->setHorizontalMode(AcDb::kTextCenter);
  entity->setVerticalMode(AcDb::kTextBottom);
  // With centre and bottom justification the alignment point places the text: at is the middle of
  // its lower edge.
  entity->setAlignmentPoint(at);
  add(out, entity);
}

// The extension line from an origin toward its foot on the dimension line.
void addExtensionLine(Entities& out, const AcGePoint3d& origin, const AcGePoint3d& foot,
                      const DimVars& v) {
  AcGeVector3d toFoot = foot - origin;
  double length = toFoot.length();
  // This return also keeps a zero length from the division below. For a foot 2 away, offset
  // 0.0625, extension 0.18 and scale 1, the line runs from 0.0625 to 2.18 along the way.
  if (length <= v.extOffset * v.scale) return;  // the origin lies on the dimension line
  AcGeVector3d unit = toFoot * (1.0 / length);
  addLine(out, origin + unit * (v.extOffset * v.scale), foot + unit * (v.extExtension * v.scale));
}

// An aligned dimension ignores the stored rotation and takes the direction from the first origin
// to the second. Coincident origins give angle 0 here and are turned away later, when the measured
// length comes out as zero.
double linearAngle(const DimensionData& d, bool aligned) {
  if (!aligned) return d.rotation;
  return std::atan2(d.xLine2.y - d.xLine1.y, d.xLine2.x - d.xLine1.x);
}

// Works in plan: both origins are projected onto the dimension line, and the distance between the
// feet is the measurement. Every size from the dimension variables is multiplied by v.scale.
// textAt, when given, replaces the default place above the middle of the line.
std::optional<Picture> linearPicture(const AcDbDatabase& db, const DimensionData& d, bool aligned,
                                     const std::optional<AcGePoint3d>& textAt) {
  const DimVars v = readDimVars(db);
  double angle = linearAngle(d, aligned);
  AcGeVector3d u = planDirection(angle);
  AcGePoint3d on = d.defPoint;
  // Projects p onto the line through defPoint along u, at the height of defPoint. With angle 0 and
  // defPoint (0,5), the origins (1,0) and (4,2) get the feet (1,5) and (4,5), which measures 3.
  auto foot = [&](const AcGePoint3d& p) {
    AcGeVector3d rel(p.x - on.x, p.y - on.y, 0.0);
    return on + u * rel.dotProduct(u);
  };
  AcGePoint3d f1 = foot(d.xLine1), f2 = foot(d.xLine2);
  Picture pic;
  pic.measurement = std::fabs((f2 - f1).dotProduct(u));
  // Origins may differ and still measure nothing: (0,0) and (4,0) with a vertical line share one
  // foot. Stopping here also protects the division by the distance of the feet below.
  if (pic.measurement < kMinMeasured) return std::nullopt;
  // The origins are lifted to the height of the dimension line, so the whole picture lies in one
  // plane.
  addExtensionLine(pic.entities, AcGePoint3d(d.xLine1.x, d.xLine1.y, on.z), f1, v);
  addExtensionLine(pic.entities, AcGePoint3d(d.xLine2.x, d.xLine2.y, on.z), f2, v);
  addLine(pic.entities, f1, f2);
  AcGeVector3d inward = (f2 - f1) * (1.0 / (f2 - f1).length());
  addArrow(pic.entities, f1, inward, v.arrowSize * v.scale);
  addArrow(pic.entities, f2, -inward, v.arrowSize * v.scale);
  double textAngle = readableAngle(angle);
  // Perpendicular to the turned text angle, not to the line's own, so the gap opens on the side
  // where the text's top points, whichever origin came first.
  AcGeVector3d up = planDirection(textAngle + kPi / 2.0);
  AcGePoint3d middle = f1 + (f2 - f1) * 0.5;
  pic.textPosition = textAt ? *textAt : middle + up * (v.textGap * v.scale);
  pic.shown = shownDimensionText(d.textOverride, formatLinearMeasurement(pic.measurement, v));
  addText(pic.entities, db, pic.textPosition, textAngle, v.textHeight * v.scale, pic.shown);
  return pic;
}

double planAngle(const AcGePoint3d& from, const AcGePoint3d& to) {
  return std::atan2(to.y - from.y, to.x - from.x);
}

// The same direction without a negative value: -pi / 2 becomes 3 pi / 2.
double positiveAngle(double a) {
  double r = std::fmod(a, 2.0 * kPi);
  return r < 0.0 ? r + 2.0 * kPi : r;
}

// The arc's start angle and sweep (counterclockwise): the sector of the two rays that holds
// the arc point.
struct Sector {
  double start = 0.0, sweep = 0.0;
};

// Takes xLine1 as the vertex, with the rays running to xLine2 and defPoint. With rays at 0 and 90
// degrees, an arc point at 45 gives start 0 and sweep 90; one at 200 lies outside that sweep, so
// the rest of the circle is taken: start 90, sweep 270.
Sector angularSector(const DimensionData& d) {
  const AcGePoint3d& vertex = d.xLine1;
  double a1 = planAngle(vertex, d.xLine2), a2 = planAngle(vertex, d.defPoint);
  double sweep = positiveAngle(a2 - a1);
  if (positiveAngle(planAngle(vertex, d.arcPoint) - a1) <= sweep) return {a1, sweep};
  return {a2, 2.0 * kPi - sweep};
}

// An extension line along a ray from its end point out to the arc, when the arc lies beyond.
void addRayExtension(Entities& out, const AcGePoint3d& vertex, const AcGePoint3d& end,
                     double angle, double radius, const DimVars& v) {
  double reach = AcGeVector3d(end.x - vertex.x, end.y - vertex.y, 0.0).length();
  // No line is needed when the ray already reaches the arc. Otherwise, with an end 2 from the
  // vertex, radius 5, offset 0.0625 and extension 0.18 at scale 1, it runs from 2.0625 to 5.18.
  if (reach + v.extOffset * v.scale >= radius) return;
  AcGeVector3d dir = planDirection(angle);
  addLine(out, vertex + dir * (reach + v.extOffset * v.scale),
          vertex + dir * (radius + v.extExtension * v.scale));
}

std::optional<Picture> angularPicture(const AcDbDatabase& db, const DimensionData& d,
                                      const std::optional<AcGePoint3d>& textAt) {
  const DimVars v = readDimVars(db);
  const AcGePoint3d vertex(d.xLine1.x, d.xLine1.y, d.arcPoint.z);
  double radius = AcGeVector3d(d.arcPoint.x - vertex.x, d.arcPoint.y - vertex.y, 0.0).length();
  // A ray or radius of no length has no direction, so the angles computed from it would mean
  // nothing.
  if (radius < kMinMeasured || d.xLine2.distanceTo(d.xLine1) < kMinMeasured ||
      d.defPoint.distanceTo(d.point15) < kMinMeasured) {
    return std::nullopt;
  }
  Sector s = angularSector(d);
  // Rays that coincide give a sweep of 0 or, when the arc point lies off them, a full circle;
  // neither is an angle to draw. Opposite rays, with a sweep of pi, pass.
  if (s.sweep < kMinMeasured || s.sweep > 2.0 * kPi - kMinMeasured) return std::nullopt;
  Picture pic;
  pic.measurement = s.sweep;
  addRayExtension(pic.entities, vertex, d.xLine2, planAngle(vertex, d.xLine2), radius, v);
  addRayExtension(pic.entities, vertex, d.defPoint, planAngle(vertex, d.defPoint), radius, v);
  add(pic.entities, new AcDbArc(vertex, radius, s.start, s.start + s.sweep));
  double end = s.start + s.sweep;
  // Each arrow has its tip on a ray and its straight body along the tangent, pointing into the
  // arc: counterclockwise from the start, clockwise from the end.
  addArrow(pic.entities, vertex + planDirection(s.start) * radius, planDirection(s.start + kPi / 2.0),
           v.arrowSize * v.scale);
  addArrow(pic.entities, vertex + planDirection(end) * radius, planDirection(end - kPi / 2.0),
           v.arrowSize * v.scale);
  double middle = s.start + s.sweep / 2.0;
  pic.textPosition = textAt ? *textAt : vertex + planDirection(middle) * (radius + v.textGap * v.scale);
  pic.shown = shownDimensionText(d.textOverride, formatAngularMeasurement(s.sweep, v));
  // The text runs square to the ray through the middle of the arc: a middle at 90 degrees gives
  // level text.
  addText(pic.entities, db, pic.textPosition, readableAngle(middle - kPi / 2.0),
          v.textHeight * v.scale, pic.shown);
  return pic;
}

// The picture of a dimension entity as its data say.
std::optional<Picture> pictureOf(const AcDbDatabase& db, const AcDbDimension& dim,
                                 const std::optional<AcGePoint3d>& textAt) {
  if (AcDb2LineAngularDimension::cast(&dim) != nullptr) return angularPicture(db, dim.dimensionData(), textAt);
  // The rotated class derives from the aligned one (newLinear returns both as
  // AcDbAlignedDimension), so the test has to be for rotated; a cast to aligned would match both.
  bool aligned = AcDbRotatedDimension::cast(&dim) == nullptr;
  return linearPicture(db, dim.dimensionData(), aligned, textAt);
}

// Fills the block (made when name is empty, emptied when it exists) with the picture.
Acad::ErrorStatus writeBlock(AcDbDatabase& db, std::string& name, Entities entities) {
  AcDbObjectId blockId = name.empty() ? AcDbObjectId() : findRecord(db.blockTableId(), name.c_str());
  AcDbBlockTableRecord* block = nullptr;
  Acad::ErrorStatus es;
  if (blockId.isNull()) {
    AcDbBlockTable* table = nullptr;
    es = db.getBlockTable(table, AcDb::kForWrite);
    if (es != Acad::eOk) return es;
    block = new AcDbBlockTableRecord();
    name = newAnonymousBlockName(&db, 'D');
    es = block->setName(name.c_str());
    if (es == Acad::eOk) es = table->add(blockId, block);
    // The table is closed before the status is looked at, so no path leaves it open. A block the
    // table did not take still belongs to this function and is deleted.
    table->close();
    if (es != Acad::eOk) {
      delete block;
      return es;
    }
  } else {
    es = acdbOpenObject(block, blockId, AcDb::kForWrite);
    if (es != Acad::eOk) return es;
    for (AcDbObjectId id : block->entityIds()) {
      AcDbEntity* old = nullptr;
      if (acdbOpenObject(old, id, AcDb::kForWrite) != Acad::eOk) continue;  // erased already
      old->erase();  // open for write and not erased: cannot refuse
      old->close();
    }
  }
  for (std::unique_ptr<AcDbEntity>& entity : entities) {
    // Released before the append, since the block owns an accepted entity. On a refusal this one
    // is deleted by hand, and those not reached are freed with the vector.
    AcDbEntity* raw = entity.release();
    es = block->appendAcDbEntity(raw);
    if (es != Acad::eOk) {
      delete raw;
      break;
    }
    raw->close();
  }
  block->close();
  return es;
}

// Takes ownership of dim, whatever the outcome. An empty picture ends the work before the database
// is touched, and whenEmpty tells the caller which kind of dimension measured nothing.
DimensionResult finish(AcDbDatabase& db, AcDbDimension* dim, std::optional<Picture> maybe,
                       DimensionError whenEmpty) {
  DimensionResult result;
  std::unique_ptr<AcDbDimension> owned(dim);
  if (!maybe) {
    result.why = whenEmpty;
    return result;
  }
  Picture pic = std::move(*maybe);
  result.measurement = pic.measurement;
  result.shownText = pic.shown;
  owned->setDatabaseDefaults(&db);
  owned->setDimensionStyle(db.dimstyle());
  owned->setMeasurement(pic.measurement);
  owned->setTextPosition(pic.textPosition);
  // The block is written before the dimension is added, because only then is its name known for
  // setDimBlockName.
  if (writeBlock(db, result.blockName, std::move(pic.entities)) != Acad::eOk) {
    result.why = DimensionError::DatabaseRefused;
    return result;
  }
  owned->setDimBlockName(result.blockName.c_str());
  AcDbBlockTableRecord* space = nullptr;
  if (acdbOpenObject(space, db.currentSpaceId(), AcDb::kForWrite) != Acad::eOk) {
    result.why = DimensionError::DatabaseRefused;
    return result;
  }
  // owned keeps the dimension during the append, so a refusal deletes it on return; it is released
  // only once the database has taken it.
  Acad::ErrorStatus es = space->appendAcDbEntity(result.dimension, owned.get());
  space->close();
  if (es != Acad::eOk) {
    result.why = DimensionError::DatabaseRefused;
    return result;
  }
  owned.release()->close();
  return result;
}

}  // namespace

namespace {

// Transformed copies of a block's entities; nullopt when one cannot be copied or transformed.
std::optional<Entities> transformedEntities(AcDbObjectId block, const AcGeMatrix3d& xform) {
  // The copies stay outside any database until all have succeeded, so a failure halfway just frees
  // them.
  Entities copies;
  for (AcDbObjectId id : blockEntities(block)) {
    AcDbEntity* source = nullptr;
    if (acdbOpenObject(source, id, AcDb::kForRead) != Acad::eOk) return std::nullopt;
    std::unique_ptr<AcDbEntity> copy(cloneEntity(*source));
    // Closed right after cloning, ahead of the returns below, so the source is not left open when
    // the copy fails.
    source->close();
    if (!copy || copy->transformBy(xform) != Acad::eOk) return std::nullopt;
    copies.push_back(std::move(copy));
  }
  return copies;
}

AcDbAlignedDimension* newLinear(const LinearDimension& in) {
  if (in.aligned) return new AcDbAlignedDimension(in.origin1, in.origin2, in.linePoint, in.text.c_str());
  return new AcDbRotatedDimension(in.rotation, in.origin1, in.origin2, in.linePoint, in.text.c_str());
}

AcDb2LineAngularDimension* newAngular(const AngularDimension& in) {
  // Both lines start at the vertex, which is why angularSector can read it from xLine1; end1 and
  // end2 supply the two rays.
  return new AcDb2LineAngularDimension(in.vertex, in.end1, in.vertex, in.end2, in.arcPoint,
                                       in.text.c_str());
}

}  // namespace

std::string measuredLinearText(const AcDbDatabase& db, const LinearDimension& in) {
  LinearDimension measured = in;
  // Without the override, shown is the measured text itself. The dimension built below only
  // supplies data for the picture and is freed without joining the database.
  measured.text.clear();
  std::unique_ptr<AcDbAlignedDimension> dim(newLinear(measured));
  std::optional<Picture> pic = linearPicture(db, dim->dimensionData(), in.aligned, std::nullopt);
  return pic ? pic->shown : "";
}

std::string measuredAngularText(const AcDbDatabase& db, const AngularDimension& in) {
  AngularDimension measured = in;
  measured.text.clear();
  std::unique_ptr<AcDb2LineAngularDimension> dim(newAngular(measured));
  std::optional<Picture> pic = angularPicture(db, dim->dimensionData(), std::nullopt);
  return pic ? pic->shown : "";
}

DimensionResult makeLinearDimension(AcDbDatabase& db, const LinearDimension& in) {
  AcDbAlignedDimension* dim = newLinear(in);
  // The picture is computed from the entity's own data rather than from in, so the first drawing
  // follows the same rules as a later redraw.
  return finish(db, dim, linearPicture(db, dim->dimensionData(), in.aligned, std::nullopt),
                DimensionError::CoincidentOrigins);
}

DimensionResult makeAngularDimension(AcDbDatabase& db, const AngularDimension& in) {
  AcDb2LineAngularDimension* dim = newAngular(in);
  return finish(db, dim, angularPicture(db, dim->dimensionData(), std::nullopt), DimensionError::NoAngle);
}

namespace {

// Sets what is given, computes the picture anew and refills the dimension's existing block, so its
// block name stays the same. A missing text or position means that part is kept.
Acad::ErrorStatus redraw(AcDbDatabase& db, AcDbObjectId id, const std::optional<std::string>& text,
                         const std::optional<AcGePoint3d>& position) {
  AcDbDimension* dim = nullptr;
  Acad::ErrorStatus es = acdbOpenObject(dim, id, AcDb::kForWrite);
  if (es != Acad::eOk) return es == Acad::eNotApplicable ? Acad::eInvalidInput : es;
  // Must come before pictureOf, which reads the override from the dimension's data.
  if (text) dim->setDimensionText(text->c_str());
  // Falling back to the stored position keeps a text that was moved earlier in its place when only
  // its wording changes.
  std::optional<AcGePoint3d> at = position ? position : std::optional(dim->textPosition());
  std::optional<Picture> pic = pictureOf(db, *dim, at);
  std::string name = dim->dimBlockName();
  if (!pic || name.empty()) {
    dim->close();
    return Acad::eInvalidInput;
  }
  dim->setTextPosition(pic->textPosition);
  dim->setMeasurement(pic->measurement);
  // The dimension is closed before its block is opened for write; name and picture are copies that
  // outlive it.
  dim->close();
  return writeBlock(db, name, std::move(pic->entities));
}

}  // namespace

Acad::ErrorStatus setDimensionTextAndRedraw(AcDbDatabase& db, AcDbObjectId dimension,
                                            const std::string& text) {
  return redraw(db, dimension, text, std::nullopt);
}

Acad::ErrorStatus moveDimensionText(AcDbDatabase& db, AcDbObjectId dimension,
                                    const AcGePoint3d& position) {
  return redraw(db, dimension, std::nullopt, position);
}

Acad::ErrorStatus transformDimensionCopy(AcDbDatabase& db, AcDbDimension& copy,
                                         const AcGeMatrix3d& xform) {
  const std::string shared = copy.dimBlockName();
  const AcDbObjectId block = findRecord(db.blockTableId(), shared.c_str());
  // Only a name starting with "*D" that is found in the block table gets a block of its own;
  // otherwise the plain transform is enough.
  if (shared.rfind("*D", 0) != 0 || block.isNull()) return copy.transformBy(xform);
  // Done first, so that an entity that refuses the transform ends the call with both the copy and
  // the database unchanged.
  std::optional<Entities> picture = transformedEntities(block, xform);
  if (!picture) return Acad::eNotApplicable;
  // Without a block name the copy's own transform leaves the shared block alone.
  copy.setDimBlockName("");
  Acad::ErrorStatus es = copy.transformBy(xform);
  std::string name;
  // The empty name makes writeBlock create a new block instead of emptying the one shared with the
  // source. If anything fails, the copy gets the shared name back.
  if (es == Acad::eOk) es = writeBlock(db, name, std::move(*picture));
  copy.setDimBlockName(es == Acad::eOk ? name.c_str() : shared.c_str());
  return es;
}

}  // namespace trlvhost
