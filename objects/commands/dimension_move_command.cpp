// MOVEDIM: the distance of an opening's dimension text, line or both from the wall, dragged
// along the opening's axis, stored on the opening and given to further openings, each
// rebuilt in place.
#include <string>

#include "core/commands/command_handlers.h"
#include "core/geometry/angles.h"
#include "core/geometry/host_points.h"
#include "core/geometry/resbuf_helpers.h"
#include "core/geometry/xdata_names.h"
#include "edapi.h"
#include "objects/definitions/definition_files.h"
#include "objects/object_catalogue.h"
#include "objects/object_context.h"
#include "objects/object_selection.h"
#include "objects/parameters/parameter_sections.h"
#include "objects/parameters/parameter_values.h"
#include "objects/parameters/stored_parameters.h"
#include "objects/placement/entity_pick.h"
#include "objects/placement/placement_jigs_marks.h"
#include "objects/records/drawing_values.h"
#include "objects/regeneration/regenerate_object.h"

namespace trlv {
namespace {

constexpr int kDoorMark = 11008;
constexpr int kArrowDigitsVar = 25;  // SALLINTXTQ
constexpr std::size_t kAnswerChars = 260;

// What the distance moves; false when cancelled.
bool askDimensionsMode(DimensionsMode& mode) {
  acedInitGet(0, "All Text Line");
  char answer[kAnswerChars] = "";
  const int status =
      acedGetKword("\nEnter to move only the text or [All/Text/Line]:", answer, sizeof answer);
  if (status != RTNORM && status != RTNONE) return false;
  const std::string word = status == RTNORM ? answer : "";
  mode = word == "All" ? DimensionsMode::Both
                       : word == "Line" ? DimensionsMode::Y : DimensionsMode::X;
  return true;
}

// An opening in a straight or a curved wall, with the dimensions point its distances go in.
bool isWallOpening(const StoredParameterItems& items) {
  if (items.type == nullptr || items.dimensions == nullptr) return false;
  const int type = items.type->resval.rint;
  return type == kStraightWallOpening || type == kCurvedWall;
}

// The picked opening's data with all applications and its parameters group found in it.
struct PickedOpening {
  ads_name entity{0, 0};
  ResbufPtr data;
  StoredParameterItems items;
};

// Objects that are no wall openings are refused and the pick asked again; false when the
// pick is cancelled or fails.
bool pickOpening(PickedOpening& picked) {
  for (;;) {
    if (!pickEntity("\nSelect an opening:", picked.entity)) return false;
    picked.data = readAllData(picked.entity);
    picked.items = findStoredParameters(picked.data.get(), xdata::kParameters);
    if (picked.items.file == nullptr) {
      acutPrintf("\nThe selected object is not an opening");
    } else if (!isWallOpening(picked.items)) {
      acutPrintf("\nThe selected opening is not of valid type");
    } else {
      return true;
    }
  }
}

// Whether the definition is a door's; false when it cannot be read (a missing file said).
bool readDoorMark(const std::string& name, bool& door) {
  ObjectContextPtr context = createObjectContext(name);
  const int loaded = loadObjectDefinitionFile(*context, name);
  // An include that cannot be opened has already been reported by the loader.
  if (loaded == 0) acutPrintf("\nI cannot find the object definition file :%s", name.c_str());
  const bool read = loaded == 1 && parseVarSection(false, *context) == 0;
  if (read) door = hasParameter(*context, kDoorMark);
  freeObjectContext(std::move(context));
  return read;
}

Point3 pointOf(const resbuf* rb) {
  return rb != nullptr ? Point3{rb->resval.rpoint[0], rb->resval.rpoint[1], rb->resval.rpoint[2]}
                       : Point3{};
}

// The arrowheads' shape: the tens digit of the drawing variable for doors, its units digit
// for windows.
int arrowStyle(bool door) {
  const int digits = static_cast<int>(setupNumber(kArrowDigitsVar));
  return door ? digits / 10 : digits % 10;
}

// The jig at the opening's elevation, its base point on the opening's axis: along the
// rotation by the dimensions point's z from a curved opening's centre, by half of it (half
// the width) from a straight opening's end, whose axis then crosses the wall.
void setUpJig(AJIG_SQUOTA& jig, const PickedOpening& opening, bool door) {
  resbuf* data = opening.data.get();
  const resbuf* turn = findGroup(data, 50);
  const double rotation = turn != nullptr ? turn->resval.rreal : 0.0;
  const Point3 insertion = pointOf(findGroup(data, 10));
  const double length = pointOf(opening.items.dimensions).z;
  const bool straight = opening.items.type->resval.rint == kStraightWallOpening;
  polarPoint(insertion, rotation, straight ? length / 2.0 : length, jig.basePoint);
  jig.direction = straight ? rotation + piValue / 2.0 : rotation;
  jig.elevation = insertion.z;
  jig.arrowStyle = arrowStyle(door);
}

// The distance dragged from the outer side, or from the inner one after its keyword (then
// negative); false when cancelled.
bool dragDistance(AJIG_SQUOTA& jig, double& distance) {
  jig.outside = 1;
  for (;;) {
    jig.setDispPrompt(jig.outside ? "\nSpecify distance from the outside line or [Inside]:"
                                  : "\nSpecify distance from the inside line or [Outside]:");
    const AcEdJig::DragStatus status = jig.drag();
    if (status == AcEdJig::kKW1) {
      jig.outside = !jig.outside;
      continue;
    }
    if (status != AcEdJig::kNormal && status != AcEdJig::kNull && status != AcEdJig::kOther) {
      return false;
    }
    distance = jig.outside ? jig.distance : -jig.distance;
    return true;
  }
}

// The distance given to the first opening and to the further openings selected (others
// are left alone: their dimensions point holds other values).
void applyDistance(const ads_name first, double distance, DimensionsMode mode) {
  const PXR_LAYERC catalogue = loadObjectCatalogue();
  const double dimensions[2] = {distance, distance};
  regenerateParametricObject(first, catalogue, dimensions, mode, nullptr, nullptr);
  EntityList others;
  if (!selectWithPrompt("Select openings to which apply the same distance or Enter to exit:",
                        others)) {
    return;
  }
  forEachUntilBreak(others, [&](const ads_name entity) {
    ResbufPtr data = readAllData(entity);
    if (!isWallOpening(findStoredParameters(data.get(), xdata::kParameters))) return;
    regenerateParametricObject(entity, catalogue, dimensions, mode, nullptr, nullptr);
  });
}

}  // namespace

void cmd_MOVEDIM() {
  DimensionsMode mode = DimensionsMode::X;
  if (!askDimensionsMode(mode)) return;
  PickedOpening opening;
  if (!pickOpening(opening)) return;
  bool door = false;
  if (!readDoorMark(storedFile(opening.items), door)) return;
  AJIG_SQUOTA jig;
  setUpJig(jig, opening, door);
  double distance = 0.0;
  if (!dragDistance(jig, distance)) return;
  applyDistance(opening.entity, distance, mode);
}

}  // namespace trlv
