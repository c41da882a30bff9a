// Viewport ("*ACTIVE") and named view records: the view they show.
#include "db/symbol_name.h"
#include "rx/host_class.h"
#include "dbapi.h"

// Keeps what a view shows and exchanges it with DXF for two record kinds that use different group
// codes for the same fields. The shared base does the work in dxfOutView and dxfInView, which take
// the code table of the kind; the viewport adds its window, snap and grid groups. Each reader
// loops over the filer's groups until one is not its own, which it pushes back, or until the input
// ends. Height, width and lens length are replaced only by positive values, from setters and files
// alike.
TRLV_HOST_CLASS(AcDbAbstractViewTableRecord, AcDbSymbolTableRecord, "", nullptr)
TRLV_HOST_CONCRETE_CLASS(AcDbViewportTableRecord, AcDbAbstractViewTableRecord, "VPORT")
TRLV_HOST_CONCRETE_CLASS(AcDbViewTableRecord, AcDbAbstractViewTableRecord, "VIEW")

namespace {

// VPORT groups: 12 centre, 17 target, 16 direction, 40 height, 41 aspect ratio, 42 lens,
// 71 mode, 51 twist.
constexpr AcDbAbstractViewTableRecord::ViewCodes kViewportCodes{12, 17, 16, 40, 41, 42, 71, 51};
// VIEW groups: 10 centre, 12 target, 11 direction, 40 height, 41 width, 42 lens, 71 mode,
// 50 twist.
constexpr AcDbAbstractViewTableRecord::ViewCodes kViewCodes{10, 12, 11, 40, 41, 42, 71, 50};

// The VPORT groups of its window, snap and grid.
constexpr int kLowerLeftCode = 10;
constexpr int kUpperRightCode = 11;
constexpr int kSnapBaseCode = 13;
constexpr int kSnapSpacingCode = 14;
constexpr int kGridSpacingCode = 15;
constexpr int kSnapAngleCode = 50;
constexpr int kCircleSidesCode = 72;

// Only the first two coordinates are taken; a third is ignored.
AcGePoint2d point2dOf(const resbuf& rb) { return AcGePoint2d(rb.resval.rpoint[0], rb.resval.rpoint[1]); }
AcGeVector2d vector2dOf(const resbuf& rb) { return AcGeVector2d(rb.resval.rpoint[0], rb.resval.rpoint[1]); }

AcGePoint3d asPoint(const AcGeVector3d& v) { return AcGePoint3d(v.x, v.y, v.z); }

}  // namespace

void AcDbAbstractViewTableRecord::setCenterPoint(const AcGePoint2d& center) {
  assertWriteEnabled();
  m_center = center;
}
void AcDbAbstractViewTableRecord::setHeight(double height) {
  assertWriteEnabled();
  // Zero, negative and NaN heights are ignored without an error, which also keeps them from
  // becoming the divisor of the aspect ratio.
  if (height > 0.0) m_height = height;
}
void AcDbAbstractViewTableRecord::setWidth(double width) {
  assertWriteEnabled();
  if (width > 0.0) m_width = width;
}
void AcDbAbstractViewTableRecord::setTarget(const AcGePoint3d& target) {
  assertWriteEnabled();
  m_target = target;
}
void AcDbAbstractViewTableRecord::setViewDirection(const AcGeVector3d& direction) {
  assertWriteEnabled();
  m_viewDirection = direction;
}
void AcDbAbstractViewTableRecord::setLensLength(double length) {
  assertWriteEnabled();
  if (length > 0.0) m_lensLength = length;
}
void AcDbAbstractViewTableRecord::setViewMode(std::int16_t mode) {
  assertWriteEnabled();
  m_viewMode = mode;
}
void AcDbAbstractViewTableRecord::setViewTwist(double angle) {
  assertWriteEnabled();
  m_viewTwist = angle;
}
void AcDbViewportTableRecord::setSnapAngle(double angle) {
  assertWriteEnabled();
  m_snapAngle = angle;
}

// A viewport writes its width as the aspect ratio width / height, as its DXF group has it.
void AcDbAbstractViewTableRecord::dxfOutView(AcDbDxfFiler* filer, const ViewCodes& codes) const {
  filer->writePoint2d(codes.center, m_center);
  filer->writePoint3d(codes.target, m_target);
  filer->writePoint3d(codes.direction, asPoint(m_viewDirection));
  filer->writeDouble(codes.height, m_height);
  // The centre code tells the kinds apart, 12 for a viewport and 10 for a view, so a new code
  // table must not reuse 12 unless its width is a ratio too.
  bool ratio = codes.center == kViewportCodes.center;
  // Width 20 and height 10 go out as 2 for a viewport and as 20 for a view.
  filer->writeDouble(codes.width, ratio ? m_width / m_height : m_width);
  filer->writeDouble(codes.lens, m_lensLength);
  filer->writeInt16(codes.mode, m_viewMode);
  filer->writeDouble(codes.twist, m_viewTwist);
}

// Takes one group if its code is in the table and returns whether it did. The codes are
// parameters, so an if chain stands where a switch would need constants.
bool AcDbAbstractViewTableRecord::dxfInView(const resbuf& rb, const ViewCodes& codes) {
  const double* p = rb.resval.rpoint;
  bool ratio = codes.center == kViewportCodes.center;
  if (rb.restype == codes.center) {
    m_center = AcGePoint2d(p[0], p[1]);
  } else if (rb.restype == codes.target) {
    m_target = AcGePoint3d(p[0], p[1], p[2]);
  } else if (rb.restype == codes.direction) {
    m_viewDirection = AcGeVector3d(p[0], p[1], p[2]);
  } else if (rb.restype == codes.height) {
    // A value that is not positive is dropped, yet the group counts as taken and is not pushed
    // back.
    if (rb.resval.rreal > 0.0) m_height = rb.resval.rreal;
  } else if (rb.restype == codes.width) {
    // The ratio is multiplied by the height held at this moment, so group 40 has to come before
    // 41, as dxfOutView writes them: height 10, then ratio 2, gives width 20.
    if (rb.resval.rreal > 0.0) m_width = ratio ? rb.resval.rreal * m_height : rb.resval.rreal;
  } else if (rb.restype == codes.lens) {
    if (rb.resval.rreal > 0.0) m_lensLength = rb.resval.rreal;
  } else if (rb.restype == codes.mode) {
    m_viewMode = rb.resval.rint;
  } else if (rb.restype == codes.twist) {
    m_viewTwist = rb.resval.rreal;
  } else {
    return false;
  }
  return true;
}

bool AcDbViewportTableRecord::acceptsName(const char* name) const {
  // A viewport name may start with an asterisk, which is skipped before the check: *ACTIVE is
  // checked as ACTIVE.
  if (name != nullptr && name[0] == '*') return trlvhost::isValidSymbolName(name + 1);
  return trlvhost::isValidSymbolName(name);
}

Acad::ErrorStatus AcDbViewportTableRecord::dxfOutFields(AcDbDxfFiler* filer) const {
  Acad::ErrorStatus es = AcDbSymbolTableRecord::dxfOutFields(filer);
  if (es == Acad::eOk) es = dxfOutNameAndFlags(filer, "AcDbViewportTableRecord");
  if (es != Acad::eOk) return es;
  filer->writePoint2d(kLowerLeftCode, m_lowerLeft);
  filer->writePoint2d(kUpperRightCode, m_upperRight);
  filer->writePoint2d(kSnapBaseCode, m_snapBase);
  // The increments are vectors in the record and become points here because they go out through
  // the filer's point call.
  filer->writePoint2d(kSnapSpacingCode, AcGePoint2d(m_snapIncrements.x, m_snapIncrements.y));
  filer->writePoint2d(kGridSpacingCode, AcGePoint2d(m_gridIncrements.x, m_gridIncrements.y));
  dxfOutView(filer, kViewportCodes);
  filer->writeDouble(kSnapAngleCode, m_snapAngle);
  filer->writeInt16(kCircleSidesCode, m_circleSides);
  return filer->filerStatus();
}

// Takes the groups that only a viewport has. None of these codes is in kViewportCodes, so it does
// not matter that dxfInView is asked first.
bool AcDbViewportTableRecord::dxfInViewport(const resbuf& rb) {
  switch (rb.restype) {
    case kLowerLeftCode: m_lowerLeft = point2dOf(rb); return true;
    case kUpperRightCode: m_upperRight = point2dOf(rb); return true;
    case kSnapBaseCode: m_snapBase = point2dOf(rb); return true;
    case kSnapSpacingCode: m_snapIncrements = vector2dOf(rb); return true;
    case kGridSpacingCode: m_gridIncrements = vector2dOf(rb); return true;
    case kSnapAngleCode: m_snapAngle = rb.resval.rreal; return true;
    case kCircleSidesCode: m_circleSides = rb.resval.rint; return true;
    default: return false;
  }
}

Acad::ErrorStatus AcDbViewportTableRecord::dxfInFields(AcDbDxfFiler* filer) {
  Acad::ErrorStatus es = AcDbSymbolTableRecord::dxfInFields(filer);
  if (es == Acad::eOk) es = dxfInNameAndFlags(filer, "AcDbViewportTableRecord");
  if (es != Acad::eOk) return es;
  resbuf rb;
  while ((es = filer->readItem(&rb)) == Acad::eOk) {
    // The groups the record does not model are left to the file's reader, which keeps them.
    if (!dxfInView(rb, kViewportCodes) && !dxfInViewport(rb)) return filer->pushBackItem();
  }
  return es == Acad::eEndOfFile ? Acad::eOk : es;
}

Acad::ErrorStatus AcDbViewTableRecord::dxfOutFields(AcDbDxfFiler* filer) const {
  Acad::ErrorStatus es = AcDbSymbolTableRecord::dxfOutFields(filer);
  if (es == Acad::eOk) es = dxfOutNameAndFlags(filer, "AcDbViewTableRecord");
  if (es != Acad::eOk) return es;
  dxfOutView(filer, kViewCodes);
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbViewTableRecord::dxfInFields(AcDbDxfFiler* filer) {
  Acad::ErrorStatus es = AcDbSymbolTableRecord::dxfInFields(filer);
  if (es == Acad::eOk) es = dxfInNameAndFlags(filer, "AcDbViewTableRecord");
  if (es != Acad::eOk) return es;
  resbuf rb;
  while ((es = filer->readItem(&rb)) == Acad::eOk) {
    // Here 50 is the twist, whereas in a viewport it is the snap angle and 51 the twist, so the
    // two tables must not be swapped.
    if (!dxfInView(rb, kViewCodes)) return filer->pushBackItem();
  }
  return es == Acad::eEndOfFile ? Acad::eOk : es;
}
