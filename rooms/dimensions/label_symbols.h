// The room dimension symbols: a parametric object of one of the definitions key_qd1 to
// key_qd4 placed along a wall side, showing the side's length, its INSERT tagged with
// "TRLV6$_$QUOTEINT-" (insertion point, rotation, length, decimals, definition name, floor
// elevation) so that the symbol can be generated again from it.
#pragma once

#include <string>

#include "core/geometry/point3.h"
#include "walls/model/floor_walls_model.h"

namespace trlv {

// "key_qd%d" of the symbol style (CQUOTETIPO 0 to 3 gives key_qd1 to key_qd4).
std::string symbolDefinitionName(int style);

// [in a command] Generates one symbol (parameters 12040 the length, 12041 the decimals,
// 12042 the host's DIMLFAC) with SQPAV set to the floor elevation meanwhile, and inserts it at
// the point turned by the angle. A definition that generates nothing prints "\nError
// generating the dimension object: %s" and inserts nothing.
void insertLabelSymbol(const Point3& point, double angle, double length, int decimals,
                       const std::string& definitionName, double floorElevation);

// What the symbols of a room's sides are placed with.
struct SymbolSettings {
  bool wholeWalls = false;  // false: each side split at its openings
  double distance = 0.0;    // from the wall, toward the room
  int decimals = 0;
  std::string definitionName;
  double floorElevation = 0.0;
};

// [in a command] The symbols of one straight face, the room on the side of inwardAngle: its
// pieces between openings (none shorter than drawingTolerance), or the whole side.
void LabelRoomSide(const WallFace& face, double inwardAngle, const SymbolSettings& settings);

// [in a command] "\nSelect dimension simbols to delete:": the dimension symbols among what
// the user selects (PICKADD 1 meanwhile) are erased; every other entity stays.
void deleteSelectedSymbols();

}  // namespace trlv
