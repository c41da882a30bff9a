// Writing a room's values into the schedule data of the openings along its walls.
#include "rooms/schedules/opening_room_fields.h"

#include <cmath>
#include <cstdlib>

#include "core/geometry/collinear.h"
#include "core/geometry/resbuf_helpers.h"
#include "core/geometry/segments.h"
#include "core/geometry/tolerance.h"
#include "core/geometry/xdata_names.h"
#include "edapi.h"
#include "objects/parameters/stored_parameters.h"
#include "rooms/schedules/opening_schedule.h"

namespace trlv {
namespace {

// A curved face holds the jamb when their radii differ by less than a float's epsilon.
constexpr double kRadiusTolerance = 1.1920928955078125e-7;
// Positions as scheduleItem counts them. Each side's text follows its code, so side A uses items
// 16 and 17 and side B items 18 and 19.
constexpr int kTextItem = 4;
constexpr int kNumberItem = 6;
constexpr int kSideACodeItem = 16;
constexpr int kSideBCodeItem = 18;

// The list owns its strings, so the old one is freed and a new copy made with acutNewString. An
// item that is absent or not a string is left as it is.
void setText(resbuf* item, const std::string& text) {
  if (item == nullptr || item->restype != 1000) return;
  std::free(item->resval.rstring);
  item->resval.rstring = acutNewString(text.c_str());
}

void setReal(resbuf* item, double value) {
  if (item != nullptr && item->restype == 1040) item->resval.rreal = value;
}

// A 1070 item holds a 16-bit integer, hence the narrowing to short.
void setShort(resbuf* item, int value) {
  if (item != nullptr && item->restype == 1070) item->resval.rint = static_cast<short>(value);
}

const Point3* firstPoint(const PointNode* jamb) { return jamb != nullptr ? &jamb->point : nullptr; }

}  // namespace

OpeningSide openingSide(const OpeningTag& tag, const WallFace& face) {
  const Point3* a = firstPoint(tag.jambA);
  const Point3* b = firstPoint(tag.jambB);
  if (a == nullptr || b == nullptr) return OpeningSide::None;
  switch (tag.kind) {
    case kOpeningStraight:
      // Both jamb points are tested together with the two ends of the face.
      return collinear4(face.start, face.end, *a, *b, drawingTolerance) ? OpeningSide::A
                                                                          : OpeningSide::B;
    case kOpeningCurved: {
      // Measured in plan, and from jamb A alone. With the centre at (0, 0), a radius of 5 and the
      // jamb at (3, 4), the distance is 5 and the side is A.
      const double distance = std::hypot(a->x - face.arc.centre.x, a->y - face.arc.centre.y);
      return std::fabs(face.arc.radius - distance) < kRadiusTolerance ? OpeningSide::A
                                                                      : OpeningSide::B;
    }
    case kOpeningCorner:
      // At a corner one jamb on the face is enough for side A.
      return isPointOnSegment(*a, face.start, face.end) || isPointOnSegment(*b, face.start, face.end)
                 ? OpeningSide::A
                 : OpeningSide::B;
    default:
      return OpeningSide::None;
  }
}

void setOpeningRoomFields(const OpeningTag& tag, const WallFace& face,
                          const RoomFieldValues& values) {
  if (tag.entity[0] == 0 && tag.entity[1] == 0) return;
  ResbufPtr data = readAllData(tag.entity);
  resbuf* app = findXDataApp(data.get(), xdata::kOpeningInSchedule);
  if (app == nullptr) return;
  // The general text and number do not depend on the side, so they are written even when the side
  // is undecided.
  if (values.copyText > 0) setText(scheduleItem(app, kTextItem), values.text);
  if (values.copyNumber > 0) setReal(scheduleItem(app, kNumberItem), values.number);
  const OpeningSide side = openingSide(tag, face);
  if (side != OpeningSide::None) {
    const int codeItem = side == OpeningSide::A ? kSideACodeItem : kSideBCodeItem;
    setShort(scheduleItem(app, codeItem), values.roomCode);
    setText(scheduleItem(app, codeItem + 1), values.roomText);
  }
  // The setters changed only the list read from the entity; this call writes it back to the
  // drawing.
  acdbEntMod(data.get());
}

}  // namespace trlv
