// The groups that keep what an object's sections computed: layer renames, structure planes,
// hatch islands, components, the pillar outline, the deduction polygon, the wall cuts and the
// handrail data.
#include <utility>

#include "core/geometry/xdata_names.h"
#include "objects/object_insert.h"
#include "objects/records/xdata_items.h"

namespace trlv {
namespace {

// Builds the result-buffer groups that store an object's computed section data. Each builder
// receives the chain built so far as rest and returns it with its own group in front, or returns
// rest itself when it has nothing to store, so the calls can be nested or chained in any order.
// Points pass through the context's placement before they are written. Lists that the section
// parsers fill from the front are walked backwards, which restores file order.
bool isWallOpening(int type) {
  return type == kStraightWallOpening || type == kCurvedWall || type == kWallCorner;
}

resbuf* pointGroup(const char* application, const ObjectContext& context, const PointNode* head,
                   resbuf* rest) {
  // An empty list writes no group at all, not even the application name.
  if (head == nullptr) return rest;
  XdataItems group(application);
  addPlacedPoints(group, worldPlacement(context), head, false);
  return group.before(rest);
}

// The points between braces.
void addBracedPoints(XdataItems& group, const Matrix4& m, const PointNode* head, bool withCode) {
  // The braces keep the points of one list apart from the next when a group holds several.
  group.brace(true);
  addPlacedPoints(group, m, head, withCode);
  group.brace(false);
}

// G1.x, G1.y, G1.z, G2.z, G3.y and G3.z of a handrail record.
void addHandrailValues(XdataItems& group, const HandrailData& data) {
  // The indexes follow the layout set by handrailOf, where G2.z sits at index 5 after the two G3
  // values; hence 5 comes before 3 and 4. Index 6 is left out here and written separately where it
  // is needed.
  for (int i : {0, 1, 2, 5, 3, 4}) group.real(data.values[i]);
}

}  // namespace

resbuf* buildLayerRenameXdata(const ObjectContext& context, resbuf* rest) {
  if (context.layerChanges.empty()) return rest;
  XdataItems group(xdata::kLayerRenames);
  // Each rename adds two texts in a row, first and then second, with no braces around the pair.
  for (auto it = context.layerChanges.rbegin(); it != context.layerChanges.rend(); ++it) {
    group.text(it->first);
    group.text(it->second);
  }
  return group.before(rest);
}

resbuf* buildStructurePlanesXdata(const ObjectContext& context, resbuf* rest) {
  if (context.structurePlanes.empty()) return rest;
  XdataItems group(xdata::kStructurePlanes);
  const Matrix4 m = worldPlacement(context);
  // New planes are inserted at the front while parsing, so the reverse walk writes them in the
  // order they were read.
  for (auto it = context.structurePlanes.rbegin(); it != context.structurePlanes.rend(); ++it) {
    addBracedPoints(group, m, it->outline.get(), false);
  }
  return group.before(rest);
}

resbuf* buildHatchIslandXdata(const ObjectContext& context, resbuf* rest) {
  return pointGroup(xdata::kHatchIslands, context, context.islandPoints.get(), rest);
}

resbuf* buildComponentXdata(const ObjectContext& context, resbuf* rest) {
  if (context.components.empty()) return rest;
  XdataItems group(xdata::kComponentTriples);
  // Three texts per component follow each other without separators, so an empty text must still be
  // written to keep the triples aligned.
  for (auto it = context.components.rbegin(); it != context.components.rend(); ++it) {
    group.text(it->code);
    group.text(it->text1);
    group.text(it->text2);
  }
  return group.before(rest);
}

resbuf* buildPillarXdata(const ObjectContext& context, resbuf* rest) {
  // The type is tested because cut2D1 also serves the wall openings, which write it in their own
  // group.
  if (context.objectType != kPillar) return rest;
  return pointGroup(xdata::kPillarOutline, context, context.cut2D1.get(), rest);
}

resbuf* buildDeductionPolygonXdata(const ObjectContext& context, resbuf* rest) {
  return pointGroup(xdata::kDeductionPolygon, context, context.deductionPolygon.get(), rest);
}

resbuf* buildOpeningTagXdata(const ObjectContext& context, resbuf* rest) {
  if (!isWallOpening(context.objectType)) return rest;
  auto p = [&context](int number) { return parameterValue(context, number); };
  XdataItems group(xdata::kCutProfiles);
  group.integer(context.objectType);
  group.truncated(p(191));
  group.real(p(190));
  group.real(p(11015));
  group.real(p(192));
  group.integer(0);
  group.real(p(1));
  // Parameter 11016, when present, gives the area directly. Otherwise the presence of 11015
  // selects the product of 190 and 191: with 90 and 210 the area is 18900. With neither parameter
  // it stays 0.
  double area = 0.0;
  if (hasParameter(context, 11016)) {
    // The value is taken as it is, even when 11015 is present as well.
    area = p(11016);
  } else if (hasParameter(context, 11015)) {
    area = p(190) * p(191);
  }
  group.real(area);
  group.worldPoint(context.hostPointA);
  group.worldPoint(context.hostPointB);
  const Matrix4 m = worldPlacement(context);
  // The plan cuts are single points, the 3D ones keep the code of each point.
  const std::pair<const PointNode*, bool> blocks[] = {
      {context.cut2D1.get(), false},   {context.cut2D2.get(), false},
      {context.cut3DInt1.get(), true}, {context.cut3DExt1.get(), true},
      {context.cut3DInt2.get(), true}, {context.cut3DExt2.get(), true}};
  for (auto [head, withCode] : blocks) {
    // A missing cut leaves no empty braces, so the position of a block among the others does not
    // tell which cut it came from.
    if (head != nullptr) addBracedPoints(group, m, head, withCode);
  }
  return group.before(rest);
}

resbuf* buildHandrailXdata(const ObjectContext& context, resbuf* rest) {
  const bool handrail = context.objectType == kStairSideHandrail ||
                        context.objectType == kStairCornerHandrail;
  if (!handrail || context.handrails.empty()) return rest;
  XdataItems group(xdata::kHandrailValues);
  // Records are inserted at the front, so front() is the last block read from the file; the others
  // are not part of this group.
  addHandrailValues(group, context.handrails.front());
  return group.before(rest);
}

resbuf* buildHandrailScaleXdata(const ObjectContext& context, resbuf* rest) {
  // No object type is tested here: the presence of handrail records alone decides.
  if (context.handrails.empty()) return rest;
  XdataItems group(xdata::kHandrailRecords);
  for (auto it = context.handrails.rbegin(); it != context.handrails.rend(); ++it) {
    group.brace(true);
    addHandrailValues(group, *it);
    // The order is fixed: six values, the first point, the value at index 6, then the other three
    // points, all between one pair of braces.
    group.worldPoint(planPlacement(context, it->points[0]));
    group.real(it->values[6]);
    for (int i = 1; i < 4; ++i) group.worldPoint(planPlacement(context, it->points[i]));
    group.brace(false);
  }
  return group.before(rest);
}

}  // namespace trlv
