// Runtime classes, fields and drawing of the object preview entities.
#include "objects/object_preview_entities.h"

#include "core/geometry/angles.h"
#include "core/geometry/host_points.h"
#include "core/geometry/sysvar_helpers.h"
#include "core/geometry/working_database.h"
#include "core/records/scale_table.h"
#include "objects/records/drawing_values.h"

namespace trlv {

// Draws the temporary shapes of the placement jigs from their public point fields, breaking each
// shape into two-point polylines through segment. A colour set on the traits holds for the
// segments after it, so the order of drawing decides what is coloured. TRLV_PRJ also holds the
// current layer on from its constructor to its destructor, and its translate and rotate change the
// stored points themselves, so the next worldDraw shows the result.
TRLV_DEFINE_MODULE_CLASS(TRLV_PRJTRAVE, AcDbEntity)
TRLV_DEFINE_MODULE_CLASS(TRLV_PRJ, AcDbEntity)
TRLV_DEFINE_MODULE_CLASS(TRLV_SQUOTAENT, AcDbEntity)
TRLV_DEFINE_MODULE_CLASS(TRLV_SPFISSIENT, AcDbEntity)

namespace {

constexpr std::uint16_t kRed = 1;
constexpr std::uint16_t kYellow = 2;
constexpr std::uint16_t kGreen = 3;
constexpr double kMarkSizeFactor = 20.0;
constexpr int kFixedPointMarkSize = 256;  // SET_DIMQPFISSO

void segment(AcGiWorldDraw* mode, const Point3& a, const Point3& b) {
  const AcGePoint3d points[2] = {{a.x, a.y, a.z}, {b.x, b.y, b.z}};
  mode->geometry().polyline(2, points);
}

void cross(AcGiWorldDraw* mode, const Point3& at, double size, std::uint16_t colour) {
  mode->subEntityTraits().setColor(colour);
  Point3 ends[4];
  // The ends lie at 0, 90, 180 and 270 degrees, so 0-2 and 1-3 are opposite and each stroke is 2 x
  // size long.
  for (int i = 0; i < 4; ++i) polarPoint(at, i * piValue / 2.0, size, ends[i]);
  segment(mode, ends[0], ends[2]);
  segment(mode, ends[1], ends[3]);
}

// The current layer, turned on or off; false when it is not in the layer table.
bool switchLayer(const std::string& name, bool off, bool* wasOff) {
  AcDbDatabase* db = workingDatabase();
  AcDbLayerTable* table = nullptr;
  if (db == nullptr || db->getLayerTable(table, AcDb::kForRead) != Acad::eOk) return false;
  AcDbLayerTableRecord* layer = nullptr;
  const bool found = table->getAt(name.c_str(), layer, AcDb::kForWrite) == Acad::eOk;
  // Closed before the test so that both outcomes leave the table closed; the layer record stays
  // open for write until its own close.
  table->close();
  if (!found) return false;
  // Must be read before setIsOff overwrites it. When the layer is not found the caller's flag
  // keeps its value.
  if (wasOff != nullptr) *wasOff = layer->isOff();
  layer->setIsOff(off);
  layer->close();
  return true;
}

}  // namespace

TRLV_PRJ::TRLV_PRJ() {
  unitFactor = setupNumber(setupvar::kUnitFactor);
  // A unit factor of 10 gives 200, measured from the centre of a mark to each end of its cross.
  markSize = kMarkSizeFactor * unitFactor;
  swapStringSysVar("CLAYER", "", layerName);
  // The name is kept in layerName so that the destructor turns off this same layer, even if
  // another one has become current meanwhile.
  switchLayer(layerName, false, &layerWasOff);
}

TRLV_PRJ::~TRLV_PRJ() {
  if (layerWasOff) switchLayer(layerName, true, nullptr);
}

bool TRLV_PRJ::worldDraw(AcGiWorldDraw* mode) {
  // Testing i + 1 rather than size() - 1 keeps an empty outline from wrapping the unsigned size.
  // The outline comes before the crosses because it sets no colour of its own.
  for (std::size_t i = 0; i + 1 < outline.size(); i += 2) segment(mode, outline[i], outline[i + 1]);
  if (referenceMarkShown) cross(mode, referenceMark, markSize, kGreen);
  if (positionMarkShown) cross(mode, positionMark, markSize, kRed);
  return true;
}

void TRLV_PRJ::translate(const Point3& by) {
  auto move = [&](Point3& p) {
    p.x += by.x;
    p.y += by.y;
    p.z += by.z;
  };
  for (Point3& p : outline) move(p);
  // The reference mark stays where it is. A position mark that is not flagged keeps its old
  // coordinates, so it must be set afresh when it is turned on.
  if (positionMarkShown) move(positionMark);
}

void TRLV_PRJ::rotate(double angle, const Point3& about) {
  const AcGeMatrix3d turn = AcGeMatrix3d::rotation(angle, AcGeVector3d::kZAxis,
                                                   AcGePoint3d(about.x, about.y, about.z));
  auto apply = [&](Point3& p) {
    AcGePoint3d q(p.x, p.y, p.z);
    q.transformBy(turn);
    p = {q.x, q.y, q.z};
  };
  for (Point3& p : outline) apply(p);
  if (positionMarkShown) apply(positionMark);
}

bool TRLV_PRJTRAVE::worldDraw(AcGiWorldDraw* mode) {
  const std::size_t pairs = std::min(third.size(), second.size());
  // With 4 pairs this draws 0-1 and 2-3 on both arrays and the joins at 0 and 2; the join at 3 is
  // left to the line after the loop.
  for (std::size_t i = 0; i + 1 < pairs; i += 2) {
    segment(mode, third[i], third[i + 1]);
    segment(mode, third[i], second[i]);
    segment(mode, second[i], second[i + 1]);
  }
  if (pairs > 0) segment(mode, third[pairs - 1], second[pairs - 1]);
  mode->subEntityTraits().setColor(kGreen);
  segment(mode, segments[0], segments[1]);
  segment(mode, segments[2], segments[3]);
  // The join at 0 was already drawn in the loop; it is drawn again here to show in green.
  if (pairs > 0) segment(mode, third[0], second[0]);
  return true;
}

TRLV_SQUOTAENT::TRLV_SQUOTAENT() : arrowSize(getScaleValue(1)) {}

bool TRLV_SQUOTAENT::worldDraw(AcGiWorldDraw* mode) {
  mode->subEntityTraits().setColor(kYellow);
  auto triangle = [&](const std::array<Point3, 3>& t) {
    segment(mode, t[0], t[1]);
    segment(mode, t[1], t[2]);
    segment(mode, t[2], t[0]);
  };
  triangle(firstTriangle);
  if (secondArrowShown) triangle(secondTriangle);
  return true;
}

TRLV_SPFISSIENT::TRLV_SPFISSIENT() : size(setupNumber(kFixedPointMarkSize)) {}

bool TRLV_SPFISSIENT::worldDraw(AcGiWorldDraw* mode) {
  mode->subEntityTraits().setColor(kYellow);
  // The remainder closes the square: side 3 runs from corner 3 back to corner 0.
  for (int i = 0; i < 4; ++i) segment(mode, corners[i], corners[(i + 1) % 4]);
  segment(mode, corners[0], corners[2]);
  segment(mode, corners[1], corners[3]);
  return true;
}

}  // namespace trlv
