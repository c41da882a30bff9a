// TRLVPOLYDEDUCT (transparent): closed polylines marked as areas the room calculation
// deducts, or unmarked.
#include <strings.h>

#include <string>

#include "core/commands/command_handlers.h"
#include "core/geometry/resbuf_helpers.h"
#include "core/geometry/xdata_names.h"
#include "edapi.h"
#include "objects/parameters/stored_parameters.h"
#include "rooms/labels/room_pick.h"

namespace trlv {
namespace {

constexpr int kClosedFlag = 1;

struct DeductionMode {
  bool add;
  const char* prompt;
  const char* keyword;  // the other mode's
};

constexpr DeductionMode kAddMode{
    true,
    "\nSelect a closed polyline to which you want add deductibility[Remove deductibility]/Enter "
    "to finish:",
    "Remove"};
constexpr DeductionMode kRemoveMode{
    false,
    "\nSelect the polyline to which you want remove deductibility[Add deductibility]/Enter to "
    "finish:",
    "Add"};

// The polyline's data when it is a closed LWPOLYLINE; null after the message.
ResbufPtr closedPolyline(const ads_name picked) {
  ResbufPtr data = readAllData(picked);
  const resbuf* type = data ? findGroup(data.get(), 0) : nullptr;
  if (type == nullptr || strcasecmp(type->resval.rstring, "LWPOLYLINE") != 0) {
    acutPrintf("\nThe selected entity in not a closed polyline.");
    return nullptr;
  }
  const resbuf* flags = findGroup(data.get(), 70);
  if (flags == nullptr || (flags->resval.rint & kClosedFlag) == 0) {
    acutPrintf("\nThe selected polyline is not closed.");
    return nullptr;
  }
  return data;
}

void markPolyline(const ads_name picked, bool add) {
  ResbufPtr data = closedPolyline(picked);
  if (data == nullptr) return;
  xdata::registerApplication(xdata::kRoomDeduction);
  const bool marked = findXDataApp(data.get(), xdata::kRoomDeduction) != nullptr;
  if (add && marked) {
    acutPrintf("\nThe selected polyline is already deductible.");
    return;
  }
  if (!add && !marked) {
    acutPrintf("\nThe selected polyline is not deductible.");
    return;
  }
  // The entity's own groups, then the application: alone it deletes its data, with the value
  // it becomes the mark; the data of other applications is kept.
  resbuf* last = data.get();
  while (last->rbnext != nullptr && last->rbnext->restype != -3) last = last->rbnext;
  acutRelRb(last->rbnext);
  last->rbnext = add ? acutBuildList(-3, 1001, xdata::kRoomDeduction, 1070, 1, 0)
                     : acutBuildList(-3, 1001, xdata::kRoomDeduction, 0);
  (void)acdbEntMod(data.get());  // the polyline was just read: the change is taken
}

}  // namespace

void cmd_POLYDEDUCT() {
  const DeductionMode* mode = &kAddMode;
  for (;;) {
    ads_name picked;
    std::string keyword;
    const RoomPick pick = pickRoomEntity(mode->prompt, mode->keyword, picked, keyword);
    if (pick == RoomPick::Ended) return;
    if (pick == RoomPick::Keyword) {
      mode = mode->add ? &kRemoveMode : &kAddMode;
      continue;
    }
    markPolyline(picked, mode->add);
  }
}

}  // namespace trlv
