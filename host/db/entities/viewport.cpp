// VIEWPORT: a rectangle on the sheet showing a model view, with its own frozen layers.
#include <algorithm>
#include <array>

#include "db/entities/entity_common.h"
#include "db/entities/entity_geometry.h"
#include "rx/host_class.h"

// Holds the sheet rectangle, the model view shown in it, the on/off status and the list of layers
// frozen in it, all in m_data. The setters, transformBy and the layer methods change that data;
// getGeomExtents and worldDraw derive the frame from its centre, width and height. DXF reading and
// writing share the three field tables below, while the 2D view centre and the frozen layer
// references are handled by hand. The base class reads and writes its groups before this class
// does.
TRLV_HOST_CONCRETE_CLASS(AcDbViewport, AcDbEntity, "VIEWPORT")

namespace {
using trlvhost::ViewportData;

// Each entry ties a group code to a member, and both dxfInFields and dxfOutFields use the tables,
// so one entry added here covers both directions.
const std::array<trlvhost::DxfField<ViewportData>, 5> kFrameFields{{
    {10, &ViewportData::center},
    {40, &ViewportData::width},
    {41, &ViewportData::height},
    {68, &ViewportData::status},
    {69, &ViewportData::number},
}};
const std::array<trlvhost::DxfField<ViewportData>, 5> kViewFields{{
    {16, &ViewportData::viewDirection},
    {17, &ViewportData::viewTarget},
    {42, &ViewportData::lensLength},
    {45, &ViewportData::viewHeight},
    {51, &ViewportData::twistAngle},
}};
// Kept apart from the view fields because dxfOutFields writes this group after the frozen layers.
const std::array<trlvhost::DxfField<ViewportData>, 1> kStatusFields{{{90, &ViewportData::statusFlags}}};

// Frozen layers: 331 as files write them, 341 as some writers do.
constexpr int kFrozenLayerCode = 331;
constexpr int kFrozenLayerCodeAlt = 341;

// The view centre is 2D; the frozen layers are references; every other group a viewport
// carries (snap, grid, clipping, UCS, plot and render settings) the host does not keep.
Acad::ErrorStatus readViewportGroup(const resbuf& item, ViewportData& data) {
  // Only x and y are kept; dxfOutFields puts a z of 0 back when it writes the point.
  if (item.restype == 12) {
    data.viewCenter = {item.resval.rpoint[0], item.resval.rpoint[1]};
    return Acad::eOk;
  }
  if (item.restype == kFrozenLayerCode || item.restype == kFrozenLayerCodeAlt) {
    AcDbObjectId layer;
    // A handle that gives no object id stops the read with an error instead of leaving a gap in
    // the list.
    if (acdbGetObjectId(layer, item.resval.rlname) != Acad::eOk) return Acad::eInvalidInput;
    data.frozenLayers.push_back(layer);
  }
  // Groups that match nothing also end here, so an unknown group does not fail the read.
  return Acad::eOk;
}

// Snap base, snap and grid spacing, clipping, snap angle, zoom percent: written with the
// values a new viewport has, for readers that expect them.
Acad::ErrorStatus writeViewDefaults(AcDbDxfFiler* filer) {
  Acad::ErrorStatus es = filer->writePoint(13, AcGePoint3d(0, 0, 0), false);
  if (es == Acad::eOk) es = filer->writePoint(14, AcGePoint3d(10, 10, 0), false);
  if (es == Acad::eOk) es = filer->writePoint(15, AcGePoint3d(10, 10, 0), false);
  return es;
}

// A transform the sheet rectangle can follow: a translation and a positive uniform scale.
bool keepsSheetAxes(const AcGeMatrix3d& xform) {
  // These two tests still let a rotation through, which the axis comparison below rules out.
  if (!trlvhost::isUniformScale(xform) || trlvhost::isMirroring(xform)) return false;
  AcGeVector3d x = trlvhost::transformedAxis(xform, 0);
  // Normalising removes the scale before comparing: a scale of 2 turns X into (2,0,0), which
  // normalises to (1,0,0) and passes, while a quarter turn about Z sends X to (0,1,0) and is
  // refused.
  return x.normal().isEqualTo(AcGeVector3d::kXAxis) &&
         trlvhost::transformedAxis(xform, 1).normal().isEqualTo(AcGeVector3d::kYAxis);
}

}  // namespace

Acad::ErrorStatus AcDbViewport::setCenterPoint(const AcGePoint3d& center) {
  return trlvhost::setField(this, m_data.center, center);
}
Acad::ErrorStatus AcDbViewport::setWidth(double width) {
  return trlvhost::setPositive(this, m_data.width, width);
}
Acad::ErrorStatus AcDbViewport::setHeight(double height) {
  return trlvhost::setPositive(this, m_data.height, height);
}
Acad::ErrorStatus AcDbViewport::setViewCenter(const AcGePoint2d& center) {
  return trlvhost::setField(this, m_data.viewCenter, center);
}
Acad::ErrorStatus AcDbViewport::setViewHeight(double height) {
  return trlvhost::setPositive(this, m_data.viewHeight, height);
}
Acad::ErrorStatus AcDbViewport::setViewDirection(const AcGeVector3d& direction) {
  // A zero vector gives no direction to look along, so it is refused before anything changes.
  if (direction.isZeroLength()) return Acad::eInvalidInput;
  return trlvhost::setField(this, m_data.viewDirection, direction);
}
Acad::ErrorStatus AcDbViewport::setViewTarget(const AcGePoint3d& target) {
  return trlvhost::setField(this, m_data.viewTarget, target);
}
Acad::ErrorStatus AcDbViewport::setLensLength(double length) {
  return trlvhost::setPositive(this, m_data.lensLength, length);
}
Acad::ErrorStatus AcDbViewport::setTwistAngle(double angle) {
  return trlvhost::setField(this, m_data.twistAngle, angle);
}
Acad::ErrorStatus AcDbViewport::setNumber(std::int16_t number) {
  return trlvhost::setField(this, m_data.number, number);
}
Acad::ErrorStatus AcDbViewport::setOn() {
  // A positive number doubles as the status: number 3 gives status 3, while 0 or -1 gives 1, so
  // the result is never the 0 that setOff stores. setNumber leaves the status alone, so a new
  // number reaches it only when this is called again.
  return trlvhost::setField(this, m_data.status, static_cast<std::int16_t>(m_data.number > 0 ? m_data.number : 1));
}
Acad::ErrorStatus AcDbViewport::setOff() {
  return trlvhost::setField(this, m_data.status, static_cast<std::int16_t>(0));
}
Acad::ErrorStatus AcDbViewport::setPerspectiveOn() {
  // Only the perspective bit changes; the other status flags read from group 90 stay as they are.
  return trlvhost::setField(this, m_data.statusFlags, m_data.statusFlags | kPerspectiveFlag);
}
Acad::ErrorStatus AcDbViewport::setPerspectiveOff() {
  return trlvhost::setField(this, m_data.statusFlags, m_data.statusFlags & ~kPerspectiveFlag);
}

Acad::ErrorStatus AcDbViewport::freezeLayersInViewport(const AcDbObjectIdArray& layers) {
  // The whole array is checked before the first change, so a null id leaves the frozen list as it
  // was.
  for (const AcDbObjectId& layer : layers)
    if (layer.isNull()) return Acad::eNullObjectId;
  assertWriteEnabled();
  // The test also sees ids added earlier in this loop, so passing the same layer twice adds it
  // once.
  for (const AcDbObjectId& layer : layers)
    if (!isLayerFrozenInViewport(layer)) m_data.frozenLayers.push_back(layer);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbViewport::thawLayersInViewport(const AcDbObjectIdArray& layers) {
  for (const AcDbObjectId& layer : layers)
    if (layer.isNull()) return Acad::eNullObjectId;
  assertWriteEnabled();
  // Ids that are not in the frozen list are ignored, and the remaining layers keep their order.
  std::erase_if(m_data.frozenLayers, [&](const AcDbObjectId& frozen) {
    return std::find(layers.begin(), layers.end(), frozen) != layers.end();
  });
  return Acad::eOk;
}

Acad::ErrorStatus AcDbViewport::thawAllLayersInViewport() {
  return trlvhost::setField(this, m_data.frozenLayers, std::vector<AcDbObjectId>{});
}

bool AcDbViewport::isLayerFrozenInViewport(const AcDbObjectId& layer) const {
  return std::find(m_data.frozenLayers.begin(), m_data.frozenLayers.end(), layer) !=
         m_data.frozenLayers.end();
}

Acad::ErrorStatus AcDbViewport::getFrozenLayerList(AcDbObjectIdArray& layers) const {
  layers = m_data.frozenLayers;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbViewport::transformBy(const AcGeMatrix3d& xform) {
  // Refused before write access is asserted, so an unsuitable transform leaves the viewport
  // untouched.
  if (!keepsSheetAxes(xform)) return Acad::eNotApplicable;
  assertWriteEnabled();
  double scale = trlvhost::uniformScale(xform);
  // Only the frame follows the transform: a 10 by 5 frame scaled by 2 becomes 20 by 10, while the
  // view centre and view height keep their values.
  m_data.center.transformBy(xform);
  m_data.width *= scale;
  m_data.height *= scale;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbViewport::getGeomExtents(AcDbExtents& extents) const {
  // The half size has no z, so the box is flat at the centre's z: centre (5,5,0), width 4 and
  // height 2 give (3,4,0) to (7,6,0).
  AcGeVector3d half(m_data.width / 2.0, m_data.height / 2.0, 0.0);
  extents = AcDbExtents(m_data.center - half, m_data.center + half);
  return Acad::eOk;
}

// Its frame on the sheet.
bool AcDbViewport::worldDraw(AcGiWorldDraw* mode) {
  double w = m_data.width / 2.0, h = m_data.height / 2.0;
  const AcGePoint3d& c = m_data.center;
  // The first corner is repeated as the fifth point to close the outline.
  AcGePoint3d frame[5] = {{c.x - w, c.y - h, c.z}, {c.x + w, c.y - h, c.z}, {c.x + w, c.y + h, c.z},
                          {c.x - w, c.y + h, c.z}, {c.x - w, c.y - h, c.z}};
  mode->geometry().polyline(5, frame);
  return true;
}

Acad::ErrorStatus AcDbViewport::dxfInFields(AcDbDxfFiler* filer) {
  return trlvhost::readEntityFields(
      *this, filer, [&] { return AcDbEntity::dxfInFields(filer); }, m_data, [&](ViewportData& d) {
        // readViewportGroup appends, so without this a second read would add its layers to those
        // of the first.
        d.frozenLayers.clear();
        return trlvhost::readSectionGroups(filer, "AcDbViewport", [&](const resbuf& item) {
          // The tables are tried in turn and the first that takes the group ends the search; what
          // is left goes to readViewportGroup.
          if (trlvhost::assignField(std::span(kFrameFields), d, item) ||
              trlvhost::assignField(std::span(kViewFields), d, item) ||
              trlvhost::assignField(std::span(kStatusFields), d, item))
            return Acad::eOk;
          return readViewportGroup(item, d);
        });
      });
}

Acad::ErrorStatus AcDbViewport::dxfOutFields(AcDbDxfFiler* filer) const {
  Acad::ErrorStatus es = AcDbEntity::dxfOutFields(filer);
  if (es == Acad::eOk) es = trlvhost::writeSection(filer, "AcDbViewport", std::span(kFrameFields), m_data);
  if (es == Acad::eOk)
    es = filer->writePoint(12, AcGePoint3d(m_data.viewCenter.x, m_data.viewCenter.y, 0), false);
  if (es == Acad::eOk) es = writeViewDefaults(filer);
  if (es == Acad::eOk) es = trlvhost::writeFields(filer, std::span(kViewFields), m_data);
  // After a failure the loop runs on without writing, so the first error is the one returned.
  for (const AcDbObjectId& layer : m_data.frozenLayers)
    if (es == Acad::eOk) es = filer->writeObjectId(kFrozenLayerCode, layer);
  if (es == Acad::eOk) es = trlvhost::writeFields(filer, std::span(kStatusFields), m_data);
  return es;
}
