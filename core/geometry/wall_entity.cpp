// Wall entity tests.
#include "core/geometry/wall_entity.h"

#include <strings.h>

#include <string>

#include "core/geometry/resbuf_helpers.h"
#include "core/geometry/xdata_names.h"
#include "core/layers/floor_layer_names.h"
#include "core/layers/multi_floor.h"
#include "edapi.h"
#include "core/records/list_records.h"
#include "dbapi.h"

namespace trlv {
namespace {

// Reads an entity's group data and accepts or refuses it as a wall entity by rectangle mark, type,
// layer, floor and the drawing's wall-layer list, in that order. The first failing step decides
// the message, which goes through one shared refusal helper. The selection filter runs the same
// check silently, once for lines and once for arcs, and removes what passes.
constexpr const char* kNotA = "Entity is not a";
constexpr const char* kNotValidLayer = "The entity does not belong to a valid layer";
constexpr const char* kNotValidFloor = "The entity does not belong to the valid floor elevation";

// The returned text belongs to the list and is valid only while the list lives. Null means the
// group is absent; the code must be one that holds a string.
const char* textOf(resbuf* list, int code) {
  resbuf* node = findGroup(list, code);
  return node != nullptr ? node->resval.rstring : nullptr;
}

bool sameText(const char* a, const char* b) {
  // A missing text equals nothing, so an entity without the group is refused rather than compared.
  return a != nullptr && b != nullptr && strcasecmp(a, b) == 0;
}

// Why an entity is refused, printed when asked.
bool refuse(bool print, const char* reason, const char* type = nullptr) {
  // The result is false either way, so callers can return this call directly.
  if (!print) return false;
  if (type != nullptr) {
    acutPrintf("\n%s %s", reason, type);
  } else {
    acutPrintf("\n%s", reason);
  }
  return false;
}

// True when the base name is in the wall-layer list, prefixed with "TRLV" when asked.
bool isWallLayer(const std::string& base, bool prefixed) {
  TRLV_LAYERMURI* record = openWallLayers();
  if (record == nullptr) return false;
  bool found = false;
  for (const std::string& name : record->wallLayers()) {
    // With the prefix, a listed "2DWALLS" is compared as "TRLV2DWALLS".
    std::string layer = prefixed ? kFloorLayerPrefix + name : name;
    if (strcasecmp(layer.c_str(), base.c_str()) == 0) {
      found = true;
      // Leaves the loop instead of returning, so that the record is still closed below.
      break;
    }
  }
  record->close();
  return found;
}

// True when the entity opens and is neither a line nor an arc (nor of a class derived from
// them); an entity that does not open is not judged here.
bool isOtherKind(const ads_name entity) {
  AcDbObjectId id;
  if (acdbGetObjectId(id, entity) != Acad::eOk) return false;
  AcDbEntity* opened = nullptr;
  if (acdbOpenAcDbEntity(opened, id, AcDb::kForRead) != Acad::eOk) return false;
  bool other = !opened->isKindOf(AcDbLine::desc()) && !opened->isKindOf(AcDbArc::desc());
  opened->close();
  return other;
}

bool isWallLineOrArc(const ads_name entity) {
  // Receives the floor and is dropped: a wall on any floor counts, and so do rectangle lines.
  double elevation = 0.0;
  return checkWallEntity(entity, "LINE", false, elevation, false, false) ||
         checkWallEntity(entity, "ARC", false, elevation, false, false);
}

}  // namespace

bool checkEntityTypeLayer(const ads_name entity, const char* type, const char* layer,
                          bool printMessages) {
  ResbufPtr data(acdbEntGet(entity));
  if (!data || !sameText(textOf(data.get(), 0), type))
    return refuse(printMessages, kNotA, type);
  if (!sameText(textOf(data.get(), 8), layer)) return refuse(printMessages, kNotValidLayer);
  return true;
}

bool checkWallEntity(const ads_name entity, const char* type, bool printMessages,
                     double& elevation, bool checkElevation, bool rejectRectangleLines) {
  bool multiFloor = multiFloorOn();
  // Extended data comes back only for the applications named in the request; without it the
  // rectangle mark could not be found.
  ResbufPtr apps(acutBuildList(RTSTR, xdata::kAllApplications, 0));
  ResbufPtr data(acdbEntGetX(entity, apps.get()));
  if (rejectRectangleLines && data && findXDataApp(data.get(), xdata::kRectangleLine) != nullptr)
    return refuse(printMessages, kNotValidLayer);
  if (!data || !sameText(textOf(data.get(), 0), type)) return refuse(printMessages, kNotA, type);
  const char* layer = textOf(data.get(), 8);
  if (layer == nullptr) return refuse(printMessages, kNotValidLayer);
  double floor = 0.0;
  if (multiFloor) {
    if (!layerFloorElevation(layer, floor)) return refuse(printMessages, kNotValidLayer);
  } else {
    // Set before the comparison below, so with the switch off the check compares 0 with 0 and
    // passes.
    elevation = 0.0;
  }
  // The floor must be the one asked for exactly: both come from the same layer suffixes.
  if (checkElevation && floor != elevation) return refuse(printMessages, kNotValidFloor);
  std::string base = layer;
  // "TRLV2DWALLS$300" becomes "TRLV2DWALLS", the form the prefixed list names take.
  if (multiFloor) base = base.substr(0, base.find('$'));
  if (!isWallLayer(base, multiFloor)) return false;
  if (!checkElevation) elevation = floor;
  return true;
}

void filterFreeLinesArcs(const ads_name selection) {
  std::int32_t length = 0;
  if (acedSSLength(selection, &length) != RTNORM) return;
  for (std::int32_t i = 0; i < length; ++i) {
    ads_name entity;
    if (acedSSName(selection, i, entity) != RTNORM) break;
    if (!isOtherKind(entity) && !isWallLineOrArc(entity)) continue;
    if (acedSSDel(entity, selection) == RTNORM) {
      // Removal moves the later members down by one. After entry 0 of three is deleted, the old
      // entry 1 sits at 0, so the index steps back to visit it.
      --i;
      --length;
    }
  }
}

}  // namespace trlv
