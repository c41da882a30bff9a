// What the calculator gives the object engine and takes from the user: the parameters of
// the label, row, header or total being generated, and the room definition dialog.
#include "core/floors/floor_table.h"
#include "core/geometry/resource_strings.h"
#include "core/records/scale_table.h"
#include "core/records/setup_record.h"
#include "rooms/calculation/definition_fields.h"
#include "rooms/dialogs/room_form_dialog.h"
#include "rooms/room_calculator.h"

namespace trlv {
namespace {

// The calculator's results and the room's definition are turned into numbered parameters in the
// context's list, as reals or strings. The order of the calls matters, because some numbers depend
// on others set earlier. The dialog side works in the opposite direction: the state is copied into
// the dialog, edited there and copied back on OK.
constexpr int kUnitRatioIndex = 13;   // SRAPPORTO_UM: drawing units to metres
constexpr int kTitleStyleIndex = 113;  // STILETESTOUA1
constexpr int kValueStyleIndex = 114;  // STILETESTOUA2
constexpr int kLabelTextScaleValue = 4;
constexpr int kHeightParameter = 70;
constexpr int kTextFields[] = {75, 76, 77, 79, 82, 83, 84};
constexpr int kRealFields[] = {70, 71, 72, 73, 74, 78, 80, 81};

// A constant of type R (integers written as reals) or S, not important.
void setConstant(ParameterList& list, int number, char type, double value, const std::string& text) {
  ParameterRecord fields;
  fields.number = number;
  fields.important = 0;
  fields.typeLetter = type;
  fields.value = value;
  fields.text = text;
  setParameter(fields, list);
}

// Integers and flags passed by the callers convert to double here and so go in as type R.
void setConstant(ParameterList& list, int number, double value) { setConstant(list, number, 'R', value, {}); }

void setConstant(ParameterList& list, int number, const std::string& text) {
  setConstant(list, number, 'S', 0.0, text);
}

}  // namespace

void CCALCVANI::setLabelParameters() {
  // Without a context there is no list to fill, and the call does nothing.
  if (!context) return;
  ParameterList& list = context->parameters;
  setConstant(list, 55, tablePoint.x);
  setConstant(list, 56, tablePoint.y);
  setConstant(list, 40, headerParameter40);
  setConstant(list, 19, leaderFlag);
  setConstant(list, 45, decimals);
  setConstant(list, 46, 0.0);
  setConstant(list, 47, setupReal(kUnitRatioIndex));
  setConstant(list, 48, getScaleValue(kLabelTextScaleValue));
  setConstant(list, 49, setupText(kTitleStyleIndex));
  setConstant(list, 50, setupText(kValueStyleIndex));
  for (int number : kTextFields) setConstant(list, number, fieldText(definition, number));
  for (int number : kRealFields) {
    // The floor height stands in only when the definition has no field 70. A field that is there
    // but does not begin with a number gives 0, not the floor height.
    const double fallback = number == kHeightParameter ? getFloorHeight(floorElevation) : 0.0;
    setConstant(list, number, fieldReal(definition, number, fallback));
  }
  // Number 79 is also among kTextFields, so this call has to stay after the loop for the table
  // name to be the value set last.
  setConstant(list, 79, tableName);
  setConstant(list, 60, netAreaLiving);
  setConstant(list, 61, windowsArea);
  setConstant(list, 62, openingsArea);
  setConstant(list, 63, perimeter);
  setConstant(list, 64, netAreaNonLiving);
  setConstant(list, 65, ventilationArea);
  // The three fixed flags are packed as bits: area 1, windows 2, ventilation 4. Area and
  // ventilation fixed together give 5.
  setConstant(list, 66, (fixedArea ? 1 : 0) + (fixedWindowArea ? 2 : 0) + (fixedVentArea ? 4 : 0));
  setConstant(list, 67, wallPerimeter);
  // The volume reads the height back from the list, so it must follow the loop that sets parameter
  // 70; the result of the search is dereferenced without a test. Areas of 12 and 3 at height 2.7
  // give 40.5.
  setConstant(list, 68, (netAreaNonLiving + netAreaLiving) * findParameter(kHeightParameter, list)->value);
  setConstant(list, 69, surface);
}

bool CCALCVANI::editRoomDefinition() {
  // Declared before the dialog, so it is destroyed after it and covers the dialog's whole life.
  ModuleResourceScope resources;
  CDlgEtichetta dialog;
  dialog.definition = definition;
  dialog.drawLeader = leaderFlag;
  dialog.fixedFlags = {fixedArea, fixedWindowArea, fixedVentArea};
  dialog.fixedValues = {fixedAreaValue, fixedWindowValue, fixedVentValue};
  dialog.heightFromDefinition = heightFromDefinition;
  const bool accepted = dialog.DoModal() == IDOK;
  // Read before the test of accepted, so the leader choice is kept even when the dialog is
  // cancelled, reduced to 0 or 1. The definition and the fixed values change only on OK.
  leaderFlag = dialog.drawLeader != 0 ? 1 : 0;
  if (!accepted) return false;
  definition = dialog.definition;
  fixedArea = dialog.fixedFlags[0] != 0;
  fixedWindowArea = dialog.fixedFlags[1] != 0;
  fixedVentArea = dialog.fixedFlags[2] != 0;
  fixedAreaValue = dialog.fixedValues[0];
  fixedWindowValue = dialog.fixedValues[1];
  fixedVentValue = dialog.fixedValues[2];
  return true;
}

}  // namespace trlv
