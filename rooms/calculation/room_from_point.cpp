// Measuring a room around a point: its contour of wall faces, the area less deductions, the
// perimeters, the openings in its walls (which receive the room) and its height and surface.
#include "core/geometry/points.h"
#include "core/geometry/polygon_area.h"
#include "core/geometry/tolerance.h"
#include "core/records/setup_record.h"
#include "edapi.h"
#include "rooms/calculation/definition_fields.h"
#include "rooms/calculation/room_outline.h"
#include "rooms/room_calculator.h"
#include "rooms/schedules/opening_room_fields.h"
#include "walls/model/face_walks.h"
#include "walls/openings/opening_outlines.h"

namespace trlv {
namespace {

// Measures a room from one point: computeRoom asks the wall model for the nearest face, has it
// trace the contour, and fills the calculator's areas, perimeters and surface. The trace returns
// the contour as points and leaves the faces it ran along in model.contourTrail. functionalLength
// and sumOpenings walk that trail, while the area and the slab openings use the points. The
// perimeter must be set before the wall perimeter, and the net area and plaster deduction before
// the surface.
constexpr int kMinimumOpeningIndex = 14;  // CINTOMIN: the least opening deducted from plaster
constexpr int kNotDeductedIndex = 15;     // CNONDETRAI: the part of it never deducted
constexpr int kHeightField = 70;
constexpr int kContourOpen = 1;  // drawContour: red, open
constexpr int kContourClosed = 0;

double functionalLength(const FaceRef* trail) {
  double length = 0.0;
  for (; trail != nullptr; trail = trail->next) {
    const WallFace* face = trail->face;
    if (face->functional != 0) length += distance2d(face->start, face->end);
  }
  return length;
}

}  // namespace

// One of the two areas takes the value and the other becomes 0, so their sum is the room's net
// area whichever kind it is; the surface relies on that.
void CCALCVANI::setNetArea(double area) {
  netAreaLiving = livingFlag ? area : 0.0;
  netAreaNonLiving = livingFlag ? 0.0 : area;
}

void CCALCVANI::sumOpenings(const FaceRef* trail, double minimumArea, double notDeducted) {
  const RoomFieldValues values{roomNumber, roomUse, copyTextField, copyNumberField, copiedText,
                               copiedNumber};
  for (; trail != nullptr; trail = trail->next) {
    const WallFace& face = *trail->face;
    for (const OpeningRef* ref = face.openings; ref != nullptr; ref = ref->next) {
      const OpeningTag& tag = *ref->tag;
      // f scales everything the opening gives: with f at 0.5, this face takes half of its areas.
      // An opening with no real share of the face does not receive the room's fields.
      const double f = openingFractionOnSegment(&tag, face.start, face.end);
      if (f > EPS) setOpeningRoomFields(tag, face, values);
      windowsArea += f * tag.value11015;
      openingsArea += f * tag.value191 * tag.value190;
      ventilationArea += f * tag.value11016;
      if (f * tag.value190 >= minimumArea) {
        // With a minimum of 10000, 4000 never deducted, f and value191 at 1 and value190 at 16800,
        // the plaster loses 12800.
        plasterDeduction += f * tag.value191 * tag.value190 - notDeducted;
      }
    }
  }
}

bool CCALCVANI::computeRoom(const Point3& point, CFACCIATE& model) {
  const double minimumArea = setupReal(kMinimumOpeningIndex);
  const double notDeducted = setupReal(kNotDeductedIndex);
  double angle = 0.0;
  WallFace* start = model.nearestFace(point, angle);
  if (start == nullptr) {
    acutPrintf("\nThe specified point is not inside a closed room");
    return false;
  }
  double correction = 0.0;
  PointList contour(model.traceClosedContour(start, angle, correction, true));
  // A missing trail is the sign that the contour did not close; what was traced is still drawn,
  // and the calculator's measures keep their earlier values.
  if (model.contourTrail == nullptr) {
    drawContour(contour.get(), kContourOpen, true);
    return false;
  }
  const double deductions = computeRoomDeductions(contour.get(), floorElevation);
  const double area = polygonArea(contour.get());
  if (area < 0.0) return false;  // the user broke off the area with the break key
  // A fixed area replaces the whole result, so neither the trace's correction nor the deductions
  // touch it.
  setNetArea(fixedArea ? fixedAreaValue : area + correction - deductions);
  drawContour(contour.get(), kContourClosed, false);
  perimeter = outlinePerimeter(contour.get());
  // sumOpenings only adds to these totals, so without the reset a second measurement would pile up
  // on the first.
  windowsArea = openingsArea = ventilationArea = plasterDeduction = 0.0;
  wallPerimeter = perimeter - functionalLength(model.contourTrail);
  sumOpenings(model.contourTrail, minimumArea, notDeducted);
  double slabWindows = 0.0, slabVentilation = 0.0;
  sumSlabOpeningAreas(contour.get(), floorElevation, slabWindows, slabVentilation);
  windowsArea += slabWindows;
  ventilationArea += slabVentilation;
  // Fixed values come after the wall and slab sums because they replace both.
  if (fixedWindowArea) windowsArea = fixedWindowValue;
  if (fixedVentArea) ventilationArea = fixedVentValue;
  if (heightFromDefinition) {
    const double h = fieldReal(definition, kHeightField);
    meanHeight = h;
    // Floor plus walls less plaster deduction: 254025 + 275 * 2095 - 50400 = 779750.
    surface = netAreaLiving + netAreaNonLiving + h * perimeter - plasterDeduction;
  } else {
    takeAtticHeights(contour.get());
  }
  return true;
}

}  // namespace trlv
