// The pending repairs and what each kind of record repairs.
#include "objects/regeneration/repair_reactors.h"

#include <strings.h>

#include <cstdlib>
#include <deque>
#include <string>

#include "core/geometry/entity_access.h"
#include "core/geometry/point_list.h"
#include "core/geometry/resbuf_helpers.h"
#include "core/geometry/xdata_names.h"
#include "core/layers/floor_layer_names.h"
#include "core/units/dimension_text.h"
#include "dbentities.h"
#include "docapi.h"
#include "edapi.h"
#include "objects/object_context.h"
#include "objects/placement/host_fitting_services.h"
#include "objects/records/xdata_reader.h"

namespace trlv {
namespace {

// Collects the repairs that an erase or stretch calls for and runs them when the command ends. The
// erased and modified notifications read what a repair needs while the entity can still supply it,
// and queue it as a PendingRepair. The end of a watched command empties the queue and sends each
// record to the service for its kind. Two shared states tie this together: the pending list, and
// the repairing flag that mutes the notifications while repairs run.
constexpr int kStairHole = -500;
constexpr int kDimensionText = -100;

// The whole name must match, ignoring case, so the forms with and without the underscore and the
// translated names are listed separately.
constexpr const char* kWatchedCommands[] = {
    "_delete", "delete", "_erase",   "erase",        "cancella", "löschen", "_stretch",
    "stretch", "stira",  "strecken", "grip_stretch", "_rotate",  "rotate",  "ruota"};
constexpr const char* kStretchCommands[] = {"_stretch", "stretch", "stira", "strecken",
                                            "grip_stretch"};

// Carries all that a repair needs, because an erased entity can no longer be relied on when the
// command ends. The record owns its points and tag, so it is moved into the queue.
struct PendingRepair {
  ads_name entity{0, 0};
  // Either an object type or one of the two negative kinds above, for entities that are not typed
  // objects.
  int kind = 0;
  double elevation = 0.0;
  PointList points;
  bool notch = false;
  OpeningTagHandle tag;
};

std::deque<PendingRepair>& pending() {
  static std::deque<PendingRepair> list;
  return list;
}

// Set while the repairs run: what they erase and modify themselves is no new repair (a
// refreshed dimension would otherwise queue itself again, still inside the stretch).
bool& repairing() {
  static bool running = false;
  return running;
}

template <std::size_t N>
bool isOneOf(const char* name, const char* const (&names)[N]) {
  if (name == nullptr) return false;
  for (const char* candidate : names) {
    if (strcasecmp(name, candidate) == 0) return true;
  }
  return false;
}

// Added at the front, so the repairs run from the last one queued to the first.
void queue(PendingRepair record) { pending().push_front(std::move(record)); }

// The object type: the first integer of the object's parameters; -1 without one.
int storedObjectType(const ads_name entity) {
  XdataReader reader(entity, xdata::kParameters);
  // Steps over the items before the first integer, normally the file and set names, by taking each
  // with its own code.
  for (const resbuf* item = reader.peek(); item != nullptr; item = reader.peek()) {
    if (item->restype == 1070) return item->resval.rint;
    reader.take(item->restype);
  }
  return -1;
}

void queueHole(const ads_name entity, int kind, bool withNotch) {
  ResbufPtr data = getAppXData(entity, xdata::kSlabHole);
  // An object without slab hole data cut no hole, so there is nothing to repair.
  if (data == nullptr) return;
  const auto& read = hostFittingServices().readHolePolygon;
  if (!read) {
    reportMissingService("The slab holes");
    return;
  }
  PendingRepair record;
  record.kind = kind;
  copyEntity(record.entity, entity);
  // Without a request for the notch the reader gets null, and the record keeps its default of
  // false.
  record.points.reset(read(data.get(), withNotch ? &record.notch : nullptr));
  queue(std::move(record));
}

void queueOpening(const ads_name entity) {
  ResbufPtr data = getAppXData(entity, xdata::kCutProfiles);
  if (data == nullptr) return;
  const auto& read = hostFittingServices().readOpeningTag;
  if (!read) {
    reportMissingService("The wall heal");
    return;
  }
  const resbuf* layer = findGroup(data.get(), 8);
  const resbuf* at = findGroup(data.get(), 10);
  // Without group 10 the tag is read with the origin as insertion point, and without group 8 with
  // an empty layer name.
  const Point3 insertion =
      at != nullptr ? Point3{at->resval.rpoint[0], at->resval.rpoint[1], at->resval.rpoint[2]}
                    : Point3{};
  OpeningTagHandle tag =
      read(data.get(), insertion, layer != nullptr ? layer->resval.rstring : "", entity);
  // No tag means nothing to heal, and no record is queued.
  if (tag == nullptr) return;
  PendingRepair record;
  record.kind = storedObjectType(entity);
  copyEntity(record.entity, entity);
  record.tag = std::move(tag);
  queue(std::move(record));
}

// Unlike the holes and openings, a pillar is queued even without outline data; its record then has
// no points and elevation 0.
void queuePillar(const ads_name entity) {
  ResbufPtr data = getAppXData(entity, xdata::kPillarOutline);
  PendingRepair record;
  record.kind = kPillar;
  copyEntity(record.entity, entity);
  if (data != nullptr) {
    if (const resbuf* layer = findGroup(data.get(), 8)) {
      layerFloorElevation(layer->resval.rstring, record.elevation);
    }
    XdataReader reader(data.get(), xdata::kPillarOutline);
    PointNode* outline = nullptr;
    for (Point3 p; reader.peek() != nullptr;) {
      // A failed read leaves the cursor where it was, so the item has to be taken by its own code
      // or the loop would not advance.
      if (!reader.point(1011, p)) {
        reader.take(reader.peek()->restype);
        continue;
      }
      PointNode* node = newPointNode(p.x, p.y, p.z, 0, 0, 0, 0);
      // Each point goes in at the head, so the outline ends up reversed: A, B, C is kept as C, B,
      // A.
      node->next = outline;
      outline = node;
    }
    record.points.reset(outline);
  }
  queue(std::move(record));
}

void repair(const PendingRepair& record) {
  HostFittingServices& s = hostFittingServices();
  switch (record.kind) {
    case kStraightWallOpening:
      // The wall is healed before the 3D mesh at the opening is regenerated, in the same order for
      // the three wall types.
      callHostService(s.healStraightWall, "The wall heal", record.tag.get());
      callHostService(s.regenWallMeshAtOpening, "The 3D walls", record.tag.get());
      break;
    case kCurvedWall:
      callHostService(s.healCurvedWall, "The wall heal", record.tag.get());
      callHostService(s.regenWallMeshAtOpening, "The 3D walls", record.tag.get());
      break;
    case kWallCorner:
      callHostService(s.healCornerWall, "The wall heal", record.tag.get());
      callHostService(s.regenWallMeshAtOpening, "The 3D walls", record.tag.get());
      break;
    case kPillar:
      callHostService(s.healWallsAroundPillar, "The wall heal", record.points.get(),
                      record.elevation);
      break;
    case kStairCutByRatio:
    case kStairCutByRiser:
    case kOnSlab:
    case kOnSlabWithHole:
    case kStairHole:
      callHostService(s.removeSlabHole, "The slab holes", record.points.get(), record.notch);
      break;
    case kDimensionText:
      // The one repair that works on the entity itself; a dimension that was stretched still
      // exists.
      refreshDimensionText(record.entity);
      break;
    default:
      break;
  }
}

bool stretchRunning() {
  resbuf value;
  if (acedGetVar("CMDNAMES", &value) != RTNORM || value.restype != RTSTR) return false;
  const bool stretching = isOneOf(value.resval.rstring, kStretchCommands);
  // acedGetVar allocates the string for its caller, who has to free it once the comparison is
  // done.
  std::free(value.resval.rstring);
  return stretching;
}

// One stretch can report the same dimension several times; this keeps it to a single record.
bool alreadyPending(const ads_name entity) {
  for (const PendingRepair& record : pending()) {
    if (sameEntity(record.entity, entity)) return true;
  }
  return false;
}

}  // namespace

void repairsCommandWillStart(const char* command) {
  // Erasures are queued whatever command is running, so records left over from an unlisted command
  // are dropped here instead of being repaired with the next one.
  if (isOneOf(command, kWatchedCommands)) pending().clear();
}

void repairsObjectErased(const AcDbObject* object, bool erased) {
  ads_name entity;
  // A call with erased false reports an object brought back, for example by undo, and needs no
  // repair.
  if (!erased || object == nullptr || repairing() ||
      acdbGetAdsName(entity, object->objectId()) != Acad::eOk) {
    return;
  }
  if (getAppXData(entity, xdata::kParameters) == nullptr) {
    // Stairs without a parameters group are recognised by their own data and queued as a stair
    // hole, without asking for a notch.
    if (getAppXData(entity, xdata::kStair) != nullptr) queueHole(entity, kStairHole, false);
    return;
  }
  const int type = storedObjectType(entity);
  switch (type) {
    case kStraightWallOpening:
    case kCurvedWall:
    case kWallCorner:
      queueOpening(entity);
      break;
    case kStairCutByRatio:
    case kStairCutByRiser:
    case kOnSlab:
    case kOnSlabWithHole:
      // The type is passed on as the record's kind, which leads repair() to the removal of the
      // slab hole.
      queueHole(entity, type, true);
      break;
    case kPillar:
      queuePillar(entity);
      break;
    default:
      break;
  }
}

void repairsObjectModified(const AcDbObject* object) {
  ads_name entity;
  // The class test comes early because this runs for each modified object reported, and it spares
  // the others the system variable lookup and the queue search.
  if (object == nullptr || repairing() || !object->isKindOf(AcDbDimension::desc()) ||
      !stretchRunning() || acdbGetAdsName(entity, object->objectId()) != Acad::eOk ||
      alreadyPending(entity)) {
    return;
  }
  PendingRepair record;
  record.kind = kDimensionText;
  copyEntity(record.entity, entity);
  queue(std::move(record));
}

void repairsCommandEnded(const char* command) {
  if (!isOneOf(command, kWatchedCommands)) return;
  std::deque<PendingRepair> records;
  // The records move to a local list, which leaves the queue empty and keeps the loop independent
  // of it.
  records.swap(pending());
  // Raised only around the loop, so what the repairs erase or modify is not queued again.
  repairing() = true;
  for (const PendingRepair& record : records) repair(record);
  repairing() = false;
}

std::size_t pendingRepairCount() { return pending().size(); }

}  // namespace trlv
