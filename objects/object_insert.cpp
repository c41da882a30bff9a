// The INSERT of a parametric object with its extended data, its attributes and their SEQEND.
#include "objects/object_insert.h"

#include <iterator>

#include "core/geometry/resbuf_helpers.h"
#include "core/geometry/xdata_names.h"
#include "edapi.h"
#include "objects/draw/text_styles.h"
#include "objects/records/xdata_items.h"

namespace trlv {
namespace {

using GroupBuilder = resbuf* (*)(const ObjectContext&, resbuf*);

// The groups after PARAMETRI, in the order they are written.
constexpr GroupBuilder kObjectGroups[] = {
    buildTypeValuesXdata,       buildLayerRenameXdata,      buildStructurePlanesXdata,
    buildHatchIslandXdata,      buildComponentXdata,        buildPillarXdata,
    buildDeductionPolygonXdata, buildOpeningTagXdata,       buildHandrailXdata,
    buildHandrailScaleXdata,    buildSeparatorXdata,        buildOpeningsTableXdata,
    buildOpeningScheduleXdata,  buildGenericScheduleXdata,
};

ResbufPtr insertEntity(const ObjectContext& context, resbuf* xdata) {
  const double* scale = context.scale.data();
  resbuf* list = acutBuildList(
      RTDXF0, "INSERT", 2, context.blockName.c_str(), 8, context.drawLayerLine.c_str(), 10,
      &context.insertionPoint.x, 50, context.rotation, 41, scale[0], 42, scale[1], 43, scale[2],
      66, context.attributes.empty() ? 0 : 1, 210, &context.normal.x, -3, 0);
  lastNode(list)->rbnext = xdata;
  return ResbufPtr(list);
}

// The attribute as the block reference carries it: placed in plan at the insertion point's
// height and turned with the object, neither scaled nor mirrored.
ResbufPtr attributeEntity(const ObjectContext& context, const AttributeDefinition& definition) {
  Point3 point = planPlacement(context, definition.point);
  point.z = context.insertionPoint.z;
  const char* style = definition.style.c_str();
  return ResbufPtr(acutBuildList(
      RTDXF0, "ATTRIB", 2, definition.tag.c_str(), 1, definition.defaultValue.c_str(), 8,
      definition.layer.c_str(), 40, definition.height, 10, &point.x, 11, &point.x, 50,
      definition.rotation + context.rotation, 41, getTextStyleWidth(style), 51,
      getTextStyleOblique(style), 7, style, 70, definition.flags, 72,
      definition.justification % 100, 74, definition.justification / 100, 0));
}

constexpr int kConstantAttribute = 2;

void writeAttributes(const ObjectContext& context) {
  if (context.attributes.empty()) return;
  for (const AttributeDefinition& definition : context.attributes) {
    if ((definition.flags & kConstantAttribute) != 0) continue;
    // A refused attribute leaves the others and the reference as they are.
    (void)acdbEntMake(attributeEntity(context, definition).get());
  }
  ResbufPtr end(acutBuildList(RTDXF0, "SEQEND", 0));
  (void)acdbEntMake(end.get());  // an INSERT already made stands even if its SEQEND is refused
}

}  // namespace

resbuf* buildObjectXdata(const ObjectContext& context) {
  resbuf* chain = nullptr;
  for (auto it = std::rbegin(kObjectGroups); it != std::rend(kObjectGroups); ++it) {
    chain = (*it)(context, chain);
  }
  return chain;
}

int writeObjectInsert(ObjectContext& context) {
  context.insertionPoint.z = context.elevation;
  xdata::registerApplication(xdata::kSlabHole);
  xdata::registerApplication(xdata::kParameters);
  resbuf* chain = buildObjectXdata(context);
  if (context.objectType != kBlockOnly) chain = buildParametersXdata(context, chain);
  if (context.holePolygon != nullptr) chain = buildHolePolygonXdata(context, chain);
  ResbufPtr insert = insertEntity(context, chain);
  if (acdbEntMake(insert.get()) != RTNORM) {
    // Another entity must never be taken for the new object, and no attribute may follow an
    // INSERT that is not there.
    acutPrintf("\nThe object's block reference could not be made in the drawing");
    return -1;
  }
  writeAttributes(context);
  return 1;
}

}  // namespace trlv
