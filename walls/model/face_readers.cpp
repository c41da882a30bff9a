// The readers of the floor walls model: wall LINEs and ARCs of the floor with the data of
// their sides, and the opening tags of the drawing.
#include <cmath>
#include <strings.h>

#include <optional>
#include <string>
#include <vector>

#include "core/geometry/entity_access.h"
#include "core/geometry/points.h"
#include "core/geometry/resbuf_helpers.h"
#include "core/geometry/selection_helpers.h"
#include "core/geometry/tolerance.h"
#include "core/geometry/xdata_names.h"
#include "core/layers/floor_layer_names.h"
#include "core/records/list_records.h"
#include "walls/editing/wall_line_edits.h"
#include "walls/editing/wall_side_data.h"
#include "walls/entity_names.h"
#include "walls/model/floor_walls_model.h"

namespace trlv {
namespace {

// The groups of one application, in order, up to the next application.
std::vector<const resbuf*> appGroups(resbuf* data, const char* app) {
  // The result points into the data chain, so it must not outlive it. An application that is not
  // found gives an empty list.
  std::vector<const resbuf*> groups;
  const resbuf* node = findXDataApp(data, app);
  // Group 1001 carries an application name, so it marks where the next application's data starts.
  for (node = node != nullptr ? node->rbnext : nullptr; node != nullptr && node->restype != 1001; node = node->rbnext) {
    groups.push_back(node);
  }
  return groups;
}

// Values are picked by group type, so an index counts among the reals alone, whatever strings or
// integers stand between them; integersOf does the same for 1070 groups.
std::vector<double> realsOf(const std::vector<const resbuf*>& groups) {
  std::vector<double> values;
  for (const resbuf* g : groups) {
    if (g->restype == 1040) values.push_back(g->resval.rreal);
  }
  return values;
}
std::vector<int> integersOf(const std::vector<const resbuf*>& groups) {
  std::vector<int> values;
  for (const resbuf* g : groups) {
    if (g->restype == 1070) values.push_back(g->resval.rint);
  }
  return values;
}

std::vector<std::string> wallLayerList() {
  TRLV_LAYERMURI* record = openWallLayers();
  if (record == nullptr) return {};
  // The names are taken into a local list before the record is closed, so the result does not
  // depend on the open record.
  std::vector<std::string> names = record->wallLayers();
  record->close();
  return names;
}

// Gives the zero-based position of the first wall layer whose name equals the entity's base layer
// name, ignoring case, or -1. An empty list, as when the layer record cannot be opened, gives -1
// for every wall.
int wallLayerIndexOf(resbuf* data, const std::vector<std::string>& wallLayers) {
  const resbuf* layer = findGroup(data, 8);
  if (layer == nullptr) return -1;
  std::string base;
  layerBaseName(layer->resval.rstring, base);
  for (std::size_t i = 0; i < wallLayers.size(); ++i) {
    if (strcasecmp(wallLayers[i].c_str(), base.c_str()) == 0) return static_cast<int>(i);
  }
  return -1;
}

// The side data a LINE and an ARC share: 3D settings, wall type, automatic 3D kind.
void readSideValues(resbuf* data, const CFACCIATE& model, const std::vector<std::string>& wallLayers,
                    WallSideValues& side) {
  side.wallLayerIndex = wallLayerIndexOf(data, wallLayers);
  const auto ddmuro = appGroups(data, xdata::kWallSide);
  const std::vector<double> reals = realsOf(ddmuro);
  const std::vector<int> integers = integersOf(ddmuro);
  // Both heights are stored relative to the floor, the bottom one measured downwards. At elevation
  // 300, reals 270 and 10 give a top of 570 and a bottom of 290. A first real of zero keeps the
  // default top, while a second real of zero puts the bottom at the elevation.
  if (!reals.empty() && reals[0] != 0.0) side.topZ = model.elevation + reals[0];
  if (reals.size() > 1) side.bottomZ = model.elevation - reals[1];
  if (reals.size() > 2) side.keepHeightUnderSlabs = reals[2];
  if (!integers.empty()) side.edgeCode = integers[0];
  // The flag is the last integer, and counts only when there are at least two, so a lone edge code
  // is not taken for it. Integers 4, 0, 1 give edge code 4 and external 1.
  if (integers.size() > 1) side.external = integers.back();
  for (const resbuf* g : appGroups(data, xdata::kWallType)) {
    // When there are several strings, the last one stays.
    if (g->restype == 1000) side.wallType = g->resval.rstring;
  }
  const std::vector<int> autoKind = integersOf(appGroups(data, xdata::kAutomatic3d));
  if (!autoKind.empty()) side.autoMeshKind = autoKind[0];
}

// Takes the first real, the first integer and all strings in their stored order. Value and kind
// keep what they held when the application has no such group.
void readLinks(resbuf* data, const char* app, double& value, std::int32_t& kind, StringNode*& links) {
  const auto groups = appGroups(data, app);
  const std::vector<double> reals = realsOf(groups);
  const std::vector<int> integers = integersOf(groups);
  if (!reals.empty()) value = reals[0];
  if (!integers.empty()) kind = integers[0];
  for (const resbuf* g : groups) {
    if (g->restype == 1000) links = appendStringNode(g->resval.rstring, links, 0);
  }
}

// The LINE-only data: the external flag of the wall type, the slab links, the rectangle.
void readLineOnlyValues(resbuf* data, FaceSegment& segment) {
  // This runs after readSideValues, so an integer stored with the wall type takes precedence over
  // the external flag read from the side data.
  const std::vector<int> typeFlags = integersOf(appGroups(data, xdata::kWallType));
  if (!typeFlags.empty()) segment.external = typeFlags[0];
  readLinks(data, xdata::kCoveringsAbove, segment.upperLinkValue, segment.upperLinkKind, segment.upperLinks);
  readLinks(data, xdata::kCoveringsBelow, segment.lowerLinkValue, segment.lowerLinkKind, segment.lowerLinks);
  // The presence of the application alone marks the line; the number is optional.
  if (findXDataApp(data, xdata::kRectangleLine) != nullptr) {
    segment.rectangleLine = true;
    const std::vector<double> number = realsOf(appGroups(data, xdata::kRectangleLine));
    if (!number.empty()) segment.rectangleNumber = number[0];
  }
}

// Must run before readSideValues, which overwrites only the values the entity carries and leaves
// these for the rest.
void setSideDefaults(const CFACCIATE& model, WallSideValues& side) {
  side.topZ = model.elevation + model.floorHeight;
  side.bottomZ = model.elevation;
  side.edgeCode = model.floorOption;
  side.wallType = kGenericWallType;
}

bool keptByMode(const FaceSegment& segment, int mode) {
  if (mode == kReadNonRectangleLines) return !segment.rectangleLine;
  if (mode == kReadRectangleLines) return segment.rectangleLine;
  // Any mode other than the two named ones keeps every line.
  return true;
}

// Calls each(entity) for every wall entity of the type on the floor (only the LINEs that
// meet the box when one is given); false when there is none.
template <class Each>
bool eachFloorWall(const char* type, double elevation, const std::optional<PlanBox>& near, Each each) {
  // The type is not used when a box is given, because that selection finds LINEs alone; a caller
  // that wants ARCs has to pass no box.
  HeldSelection walls;
  walls.hold(near ? selectWallLinesNear(*near, walls.fill(), elevation)
                  : selectOnWallLayers(type, walls.fill(), elevation, false));
  // The count is taken once, before the loop, since the callback may delete the entity it is
  // given.
  for (std::int32_t i = 0, n = walls.length(); i < n; ++i) {
    ads_name entity;
    if (walls.name(i, entity)) each(entity);
  }
  // This tells whether the selection held anything, not whether the callback kept any of it.
  return !walls.empty();
}

// A tag one of whose points lies in the box: a tag that bridges or lies on a face within the
// box has its points there.
bool tagMeets(const OpeningTag& tag, const PlanBox& box) {
  // The test is in plan and includes the border of the box; heights are ignored.
  for (const Point3* p : {&tag.P1, &tag.P2, &tag.P3, &tag.P4, &tag.P5, &tag.P6}) {
    if (p->x >= box.minX && p->x <= box.maxX && p->y >= box.minY && p->y <= box.maxY) return true;
  }
  return false;
}

}  // namespace

// Adds the kept LINEs to the front of readSegments, so they end up in reverse order of selection.
// With a requested entity the result is its own record, or null if it was not met or the mode
// dropped it; without one it is the head of the list.
FaceSegment* CFACCIATE::readLineWalls(const ads_name requested, int mode) {
  const std::vector<std::string> wallLayers = wallLayerList();
  FaceSegment* found = nullptr;
  const bool any = eachFloorWall("LINE", elevation, readRegion, [&](const ads_name entity) {
    Point3 ends[2];
    if (!getLinePoints(entity, ends)) return;
    if (distance3d(ends[0], ends[1]) < EPS) {
      // A zero-length wall LINE is a leftover of an edit: it goes as soon as it is met.
      (void)acdbEntDel(entity);
      return;
    }
    ResbufPtr data = readWithAllXData(entity);
    if (!data) return;
    auto* segment = new FaceSegment;
    setSideDefaults(*this, *segment);
    segment->start = ends[0];
    segment->end = ends[1];
    setEntityName(segment->entity, entity);
    // The defaults set above are refined here, and the mode test below needs the rectangle flag
    // that readLineOnlyValues sets, so this order has to stay.
    readSideValues(data.get(), *this, wallLayers, *segment);
    readLineOnlyValues(data.get(), *segment);
    // The record is released before it is linked, so readSegments never points to it.
    if (!keptByMode(*segment, mode)) {
      freeFaceSegments(segment);
      return;
    }
    segment->next = readSegments;
    readSegments = segment;
    if (requested != nullptr && sameEntityName(entity, requested)) found = segment;
  });
  // An empty selection gives null even if readSegments still holds records from an earlier call.
  if (!any) return nullptr;
  return requested != nullptr ? found : readSegments;
}

// The ARCs are delivered through readArcs; the return value is only the record of the requested
// entity, and null when none was requested. The read region is not applied here, so arcs of the
// whole floor are read.
FaceArc* CFACCIATE::readArcWalls(const ads_name requested) {
  const std::vector<std::string> wallLayers = wallLayerList();
  FaceArc* found = nullptr;
  eachFloorWall("ARC", elevation, std::nullopt, [&](const ads_name entity) {
    ArcData arc;
    // An entity whose geometry cannot be read gets null data and is skipped in the same way as one
    // without readable data.
    ResbufPtr data = getArcData(entity, arc) ? readWithAllXData(entity) : nullptr;
    if (!data) return;
    auto* record = new FaceArc;
    setSideDefaults(*this, *record);
    record->arc = arc;
    setEntityName(record->entity, entity);
    readSideValues(data.get(), *this, wallLayers, *record);
    record->next = readArcs;
    readArcs = record;
    if (requested != nullptr && sameEntityName(entity, requested)) found = record;
  });
  return found;
}

// Puts the tags in front of openingTags. Passing allFloors lifts the elevation test only; a read
// region still limits the result.
void CFACCIATE::collectOpeningTags(bool allFloors) {
  HeldSelection tagged;
  if (readRegion) {
    tagged.hold(selectCarryingNear(xdata::kCutProfiles, *readRegion, tagged.fill()));
  } else {
    selectCarrying(xdata::kCutProfiles, tagged);
  }
  for (std::int32_t i = 0, n = tagged.length(); i < n; ++i) {
    ads_name entity;
    if (!tagged.name(i, entity)) continue;
    OpeningTag* tag = readOpeningTag(entity);
    if (tag == nullptr) continue;
    // The region selection works on entities, so each tag's own points are tested against the box
    // again. A rejected tag is freed here because no list holds it yet.
    if ((!allFloors && std::fabs(tag->elevation - elevation) > EPS) || (readRegion && !tagMeets(*tag, *readRegion))) {
      freeOpeningTags(tag);
      continue;
    }
    tag->next = openingTags;
    openingTags = tag;
  }
}

}  // namespace trlv
