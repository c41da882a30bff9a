// TRLVFRAMEDEF: the definition file of a user-defined opening from the drawn elevation, its
// hole outlines and its labelled regions, written into USERLIB with a preview bitmap.
#include <filesystem>
#include <string>

#include "adsapi.h"
#include "core/fullonly/full_command_handlers.h"
#include "core/geometry/angles.h"
#include "core/geometry/entity_access.h"
#include "core/geometry/polygon_orientation.h"
#include "core/geometry/polyline_curves.h"
#include "core/support_save.h"
#include "edapi.h"
#include "objects/fullonly/definition_writer.h"
#include "objects/fullonly/opening_definition_dialog.h"
#include "objects/fullonly/user_library.h"
#include "objects/placement/host_fitting_values.h"

namespace trlv {
namespace {

constexpr const char* kInsidePrompt =
    "\nSelect a circle or polyline of the hole inside the wall or Enter if without holes:";
constexpr const char* kOutsidePrompt =
    "\nSelect a circle or polyline of the outside hole or Enter if the same as inside hole:";
constexpr const char* kWrongEntity = "\nSelect a circle or polyline";
constexpr const char* kInvalid = "\nSelected object is invalid";
constexpr const char* kCannotOpen = "\nThe file %s cannot be opened";
constexpr int kFewestOutlinePoints = 3;

// What a hole pick gave.
enum class Pick { Outline, Nothing, Cancelled };

// The closed outline of a picked polyline through the snapped pick point, or of a circle.
PointList outlineOf(const ads_name entity, const ads_point picked, const std::string& type) {
  if (type == "CIRCLE") {
    ArcData circle;
    if (!getCircle(entity, circle)) return nullptr;
    return PointList(arcChordPoints(circle.centre, circle.radius, 0.0, 2.0 * piValue));
  }
  ads_point near = {picked[0], picked[1], picked[2]};
  (void)acedOsnap(picked, "_NEAR", near);  // without a snap the pick point serves
  return PointList(polylineToPolygon(entity, Point3{near[0], near[1], near[2]}, 0));
}

// Asks until a circle or polyline is picked (Outline, its outline possibly null), Enter or a
// miss where the caller takes them (Nothing), or cancel.
Pick pickHole(const char* prompt, bool missIsNothing, ads_name entity, PointList& outline) {
  for (;;) {
    ads_point picked;
    const int status = acedEntSel(prompt, entity, picked);
    if (status == RTCAN) return Pick::Cancelled;
    if (status != RTNORM) {
      if (takeMissedPick() && !missIsNothing) {
        acutPrintf("%s", kWrongEntity);
        continue;
      }
      return Pick::Nothing;
    }
    std::string type;
    getEntityTypeColor(entity, type);
    if (type == "LWPOLYLINE" || type == "CIRCLE") {
      outline = outlineOf(entity, picked, type);
      return Pick::Outline;
    }
    acutPrintf("%s", kWrongEntity);
  }
}

// The highlighted entities of the command, unhighlighted when it ends.
struct Highlights {
  ads_name entities[2] = {{0, 0}, {0, 0}};
  int count = 0;
  void add(const ads_name entity) {
    highlightEntity(entity, false);
    entities[count][0] = entity[0];
    entities[count][1] = entity[1];
    ++count;
  }
  ~Highlights() {
    for (int i = 0; i < count; ++i) highlightEntity(entities[i], true);
  }
};

bool tooSmall(const PointList& outline) { return countNodes(outline.get()) < kFewestOutlinePoints; }

// The two outlines, counter-clockwise; false when the command ends.
bool askHoles(CINFISSI& definition, Highlights& highlights) {
  ads_name entity;
  PointList inside;
  const Pick first = pickHole(kInsidePrompt, false, entity, inside);
  if (first == Pick::Cancelled) return false;
  if (first == Pick::Nothing || tooSmall(inside)) {
    acutPrintf("%s", kInvalid);
    return false;
  }
  definition.insideHole.reset(orientPolygon(kOrientCounterClockwise, inside.release(), nullptr));
  highlights.add(entity);
  PointList outside;
  const Pick second = pickHole(kOutsidePrompt, true, entity, outside);
  if (second == Pick::Cancelled) return false;
  if (second == Pick::Nothing || !outside) return true;
  if (tooSmall(outside)) {
    acutPrintf("%s", kInvalid);
    return false;
  }
  definition.outsideHole.reset(orientPolygon(kOrientCounterClockwise, outside.release(), nullptr));
  highlights.add(entity);
  return true;
}

// The preview bitmap beside the definition, unless one is there; a copy that fails is not
// reported.
void copyPreview(const std::string& name) {
  std::string source, target;
  if (!userLibPath(kDefaultBitmapName, kBitmapExtension, source) ||
      !userLibPath(name, kBitmapExtension, target))
    return;
  std::error_code error;
  const std::optional<std::string> found = existingSupportFile(source);
  if (found && !std::filesystem::exists(target, error)) (void)copySupportFile(*found, target);
}

}  // namespace

void cmd_FRAMEDEF() {
  if (!defineOpening()) return;
  CINFISSI definition;
  Highlights highlights;
  if (!askHoles(definition, highlights)) return;
  collectSegments(definition);
  collectComponents(definition);
  std::string path;
  if (!userLibPath(definition.fileName, kDefinitionExtension, path)) {
    acutPrintf(kCannotOpen, (std::string(kUserLibFolderName) + "\\" + definition.fileName + kDefinitionExtension).c_str());
    return;
  }
  writeDefinitionFile(definition);
  // The whole text is written at once, so that a failed write leaves the old file whole.
  if (!writeSupportFile(path, definition.file)) {
    acutPrintf(kCannotOpen, path.c_str());
    return;
  }
  copyPreview(definition.fileName);
}

}  // namespace trlv
