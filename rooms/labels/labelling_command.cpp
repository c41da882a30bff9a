// TRLVSPACEUNIT and TRLVSUNITV: a room measured and labelled, with its row in the room table
// when its model has one. With NOCALCOLOUA labels without measures follow one another.
#include <cstdio>
#include <string>
#include <utility>

#include "core/commands/command_handlers.h"
#include "core/floors/floor_table.h"
#include "core/geometry/sysvar_helpers.h"
#include "core/records/setup_record.h"
#include "core/records/setup_variable_table.h"
#include "edapi.h"
#include "rooms/calculation/definition_fields.h"
#include "rooms/labels/room_floor_model.h"
#include "rooms/room_calculator.h"
#include "rooms/room_model_file.h"

namespace trlv {
namespace {

constexpr int kRoomModelIndex = 19;       // NOMEFILEUA
constexpr int kNoCalculationIndex = 119;  // NOCALCOLOUA
constexpr int kContourPolylineIndex = 130;  // GENPOLICONT
constexpr int kLastTableIndex = 101;      // ULTIMORIFTAB
constexpr int kLastRowIndex = 102;        // ULTIMORIFRIGA
constexpr int kLastUseIndex = 183;        // ULTIMODESTTAB
constexpr int kDecimalUnits = 2;
constexpr int kTrailingZerosOff = 8;
constexpr const char* kPlacePrompt =
    "\nSpecify the new insertion point of the room label or Enter to leave it in the old "
    "position:";

// The last integer typed in field 71, offered to the next room while the module is loaded.
int rememberedNonLiving = 0;

void setFieldValue(CArrayDefEti& definition, int number, const std::string& value) {
  if (CDefEti* field = findField(definition, number)) field->value = value;
}

std::string integerText(int value) {
  char text[32];
  std::snprintf(text, sizeof text, "%d", value);
  return text;
}

// The floor's height as a decimal number without trailing zeros.
std::string heightText(double elevation) {
  ScopedIntSysVar zeros("DIMZIN", kTrailingZerosOff);
  char text[64];
  acdbRToS(getFloorHeight(elevation), kDecimalUnits, -1, text);
  return text;
}

void proposeDefaults(CCALCVANI& c) {
  setFieldValue(c.definition, 70, heightText(c.floorElevation));
  setFieldValue(c.definition, 71, integerText(rememberedNonLiving));
  setFieldValue(c.definition, 75, setupText(kLastUseIndex));
  setFieldValue(c.definition, 78, integerText(setupInt(kLastRowIndex) + 1));
  setFieldValue(c.definition, 79, setupText(kLastTableIndex));
}

// The values entered, remembered for the next room.
void takeAndRemember(CCALCVANI& c) {
  c.takeEnteredValues();
  rememberedNonLiving = static_cast<int>(fieldReal(c.definition, 71));
  setSetupText(kLastUseIndex, c.roomUse);
  setSetupInt(kLastRowIndex, c.roomNumber);
  setSetupText(kLastTableIndex, c.tableName);
}

// The point inside the room, or inside a polyline the user picks; false to end.
bool askRoomPoint(CCALCVANI& c, Point3& point) {
  ads_point p;
  acedInitGet(RSG_NONULL, "Polyline");
  const int status =
      acedGetPoint(nullptr, "\nPick internal point of the room of which calculate data or [Polyline]:", p);
  if (status == RTKWORD) {
    c.polylineHandle.clear();
    if (!c.measurePolyline()) return false;
    acedInitGet(RSG_NONULL, nullptr);
    if (acedGetPoint(nullptr, "\nPick internal point of the polyline:", p) != RTNORM) return false;
    c.polylineMode = true;
  } else if (status != RTNORM) {
    return false;
  }
  // On the room's floor, whatever the elevation the point was given at.
  point = {p[0], p[1], c.floorElevation};
  return true;
}

bool measureRoom(CCALCVANI& c, const Point3& point) {
  if (c.polylineMode) {
    c.takePolylineMeasures();
    return true;
  }
  std::unique_ptr<CFACCIATE> model = buildRoomFloorModel(c.floorElevation);
  if (!c.computeRoom(point, *model)) return false;
  if (setupInt(kContourPolylineIndex) != 0) c.makeContourPolyline(model->contourTrail);
  return true;
}

void eraseContourPolyline(CCALCVANI& c) {
  if (c.contourPolyline[0] == 0 && c.contourPolyline[1] == 0) return;
  acdbEntDel(c.contourPolyline);
  c.contourPolyline[0] = c.contourPolyline[1] = 0;
}

// One room: its values asked, its table's header made when missing, its point, its measures
// and its label. False when the command ends.
bool labelOneRoom(CCALCVANI& c, bool noCalculation) {
  proposeDefaults(c);
  if (!c.editRoomDefinition()) return false;
  takeAndRemember(c);
  c.tablePrompt = "\nInsertion point for the rooms tab:";
  if (!c.blocks.header.empty() && !c.findTableHeader() && !c.insertTableHeader(false, true)) {
    return false;
  }
  Point3 point;
  if (!askRoomPoint(c, point)) return false;
  if (!noCalculation && !measureRoom(c, point)) return false;
  RoomObjectRequest request;
  request.definition = c.blocks.label;
  request.elevation = c.floorElevation;
  request.prompt = kPlacePrompt;
  request.roomPointGiven = true;
  request.roomPoint = point;
  if (!c.generateLabel(request)) {
    eraseContourPolyline(c);
    return false;
  }
  if (!noCalculation && !c.blocks.header.empty() && !c.blocks.row.empty()) c.makeTableRow();
  return noCalculation;
}

// heightFromDefinition false measures the room's height under the pitches.
void labelRoom(bool heightFromDefinition, RoofPitchList pitches) {
  CCALCVANI c;
  c.modelName = mapOldRoomModelName(setupText(kRoomModelIndex));
  c.setFloorElevation(setupReal(kFloorElevationIndex));
  c.heightFromDefinition = heightFromDefinition;
  if (!heightFromDefinition) c.takeRoofPitches(std::move(pitches));
  const bool noCalculation = setupInt(kNoCalculationIndex) != 0;
  if (!c.readModelFile() || !c.loadLabelDefinition()) return;
  while (labelOneRoom(c, noCalculation)) {
  }
}

}  // namespace

void cmd_SPACEUNIT() { labelRoom(true, nullptr); }

void cmd_SUNITV() {
  labelRoom(false, RoofPitchList(collectRoofPitchPlanes(setupReal(kFloorElevationIndex))));
}

}  // namespace trlv
