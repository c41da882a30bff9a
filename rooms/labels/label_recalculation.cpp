// A room label measured again: its room found from the stored room point (or a new one, or a
// polyline), the label and its row replaced. Whatever fails leaves both as they were.
#include "core/records/setup_record.h"
#include "edapi.h"
#include "rooms/room_calculator.h"

namespace trlv {
namespace {

constexpr int kContourPolylineIndex = 130;  // GENPOLICONT
constexpr const char* kPlacePrompt =
    "\nSpecify the new insertion point of the room label or Enter to leave it in the old "
    "position:";

// The label erased in the command and its row taken, both brought back on a failure.
struct TakenLabel {
  ads_name label;
  ads_name row{0, 0};
  bool tookRow = false;
  bool erased = false;

  void erase() {
    acdbEntDel(label);
    erased = true;
  }
  // Erasing again brings back what was erased in the command.
  void restore() {
    if (erased) acdbEntDel(label);
    if (tookRow) acdbEntDel(row);
    erased = tookRow = false;
  }
};

enum class NewRoomPoint { Kept, Picked, Cancelled };

// The room point the user gives: a point, Enter for the old one, or a polyline and a point in
// it. The polyline is measured here (a failure cancels).
NewRoomPoint askPointOrPolyline(CCALCVANI& calculator, Point3& roomPoint) {
  acedInitGet(0, "Polyline");
  ads_point p;
  const int status = acedGetPoint(
      nullptr, "\nPick internal point of a room, Enter to leave in the old position or [Polyline]:",
      p);
  if (status == RTNONE) return NewRoomPoint::Kept;
  if (status == RTNORM) {
    roomPoint = {p[0], p[1], p[2]};
    return NewRoomPoint::Picked;
  }
  if (status != RTKWORD) return NewRoomPoint::Cancelled;
  calculator.polylineHandle.clear();
  calculator.contourPolyline[0] = calculator.contourPolyline[1] = 0;
  if (!calculator.measurePolyline()) return NewRoomPoint::Cancelled;
  acedInitGet(RSG_NONULL, nullptr);
  if (acedGetPoint(nullptr, "\nPick internal point of the polyline:", p) != RTNORM) {
    return NewRoomPoint::Cancelled;
  }
  calculator.polylineMode = true;
  roomPoint = {p[0], p[1], p[2]};
  return NewRoomPoint::Picked;
}

NewRoomPoint askNewRoomPoint(CCALCVANI& calculator, Point3& roomPoint) {
  const NewRoomPoint asked = askPointOrPolyline(calculator, roomPoint);
  // On the label's floor, whatever the elevation the point was given at.
  roomPoint.z = calculator.floorElevation;
  return asked;
}

}  // namespace

bool CCALCVANI::readPolylineLink(const ads_name label) {
  polylineMode = false;
  polylineHandle.clear();
  const std::optional<RoomPolylineLink> link = readRoomPolylineLink(label);
  if (!link) return false;
  polylineMode = link->fromPolyline;
  polylineHandle = link->handle;
  return true;
}

bool CCALCVANI::measureAgain(const Point3& roomPoint, CFACCIATE& model, const ads_name label) {
  if (polylineMode) {
    if (!measurePolyline()) {
      acedRedraw(label, 3);
      return false;
    }
    takePolylineMeasures();
    return true;
  }
  if (!computeRoom(roomPoint, model)) return false;
  if (setupInt(kContourPolylineIndex) != 0) makeContourPolyline(model.contourTrail);
  return true;
}

void CCALCVANI::recalculateLabel(const ads_name label, bool interactive, CFACCIATE& model) {
  readPolylineLink(label);
  const std::optional<RoomLabelData> stored = readRoomLabel(label);
  if (!stored || !readLabelModel(*stored)) return;
  StoredLabelWalk walk;
  walk.measures = false;
  walk.livingFromField = true;
  takeStoredValues(*stored, walk);
  if (!stored->pointsRead) {
    acutPrintf("\nI cannot read correctly the extension data of the room label");
    return;
  }
  RoomObjectRequest request = oldLabelPlace(label, *stored);
  TakenLabel taken;
  taken.label[0] = label[0];
  taken.label[1] = label[1];
  taken.tookRow = takeTableRow(taken.row, nullptr, -1);
  if (interactive) {
    if (!editRoomDefinition()) {
      taken.restore();
      return;
    }
    takeEnteredValues();
  }
  if (!blocks.header.empty() && !findTableHeader()) {
    acutPrintf("\nThe table to which the label is linked doesn't exist anymore");
    taken.restore();
    return;
  }
  taken.erase();
  if (interactive) {
    const NewRoomPoint asked = askNewRoomPoint(*this, request.roomPoint);
    if (asked == NewRoomPoint::Cancelled) {
      taken.restore();
      return;
    }
    if (asked == NewRoomPoint::Picked) request.prompt = kPlacePrompt;
  }
  // A label made under the roof pitches is measured under the pitches the floor has now.
  if (!heightFromDefinition) takeRoofPitches(RoofPitchList(collectRoofPitchPlanes(floorElevation)));
  if (!measureAgain(request.roomPoint, model, label) || !generateLabel(request)) {
    taken.restore();
    return;
  }
  if (hasTableBlocks()) makeTableRow();
}

}  // namespace trlv
