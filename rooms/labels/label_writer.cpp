// The room label's leader and its insertion.
#include "rooms/labels/label_writer.h"

#include <cmath>
#include <memory>

#include "core/geometry/named_block.h"
#include "core/geometry/xdata_names.h"
#include "core/layers/catalogue_layer.h"
#include "core/layers/layer_catalogue.h"
#include "core/records/setup_record.h"
#include "dbentities.h"
#include "edapi.h"
#include "rooms/generated_insert.h"

namespace trlv {
namespace {

constexpr int kLeaderLayerParameter = 20;
constexpr int kSingleFloorIndex = 129;  // TRLVLAYERQP

// The 25 values of the generated parameters; false when one is missing.
bool labelValues(const ObjectContext& generated, std::vector<LabelValue>& values) {
  // The ascending order is what numbers the values later: buildRoomLabelXdata stores them without
  // their numbers and parseRoomLabel counts from 60, so a skipped value would shift each one after
  // it. Hence one missing parameter rejects the whole set.
  for (int n = kFirstLabelVariable; n < kFirstLabelVariable + kLabelVariableCount; ++n) {
    const ParameterRecord* p = findParameter(n, generated.parameters);
    if (p == nullptr) return false;
    LabelValue v;
    v.number = n;
    v.isText = p->typeLetter == 'S';
    v.text = p->text;
    v.real = p->value;
    values.push_back(v);
  }
  return true;
}

bool layerExists(const std::string& name) {
  return ResbufPtr(acdbTblSearch("LAYER", name.c_str(), 0)) != nullptr;
}

// The leader's LINE from the room point to the block's origin; true when none is asked for.
bool addLeader(const ObjectContext& generated, const LabelWriting& label) {
  // No leader counts as success: with the flag at 0, parameter 20 absent or not a text, or a layer
  // name acdbSNValid refuses, the label is still inserted, only without its line.
  const ParameterRecord* key = findParameter(kLeaderLayerParameter, generated.parameters);
  if (label.leaderFlag == 0 || key == nullptr || key->typeLetter != 'S' ||
      acdbSNValid(key->text.c_str(), 0) != RTNORM) {
    return true;
  }
  PXR_LAYERC catalogue;
  catalogue.load("LAYERC.DEF");
  std::string layer = key->text;
  makeCatalogueLayer(layer, catalogue, false, 0.0, false, nullptr);
  // The scales passed are the same products writeRoomLabel puts in placement.scale; if the two
  // differed, the line would miss the room point once the block is inserted.
  const Point3 from =
      roomPointInBlock(label.roomPoint, generated.insertionPoint, generated.rotation,
                       generated.scale[0] * label.labelScale[0],
                       generated.scale[1] * label.labelScale[1]);
  auto line = std::make_unique<AcDbLine>(AcGePoint3d(from.x, from.y, from.z),
                                         AcGePoint3d(0.0, 0.0, 0.0));
  line->setDatabaseDefaults();
  // If the layer is still not in the drawing, the line keeps the one setDatabaseDefaults gave it.
  if (layerExists(layer)) line->setLayer(layer.c_str());
  return appendToNamedBlock(std::move(line), generated.blockName.c_str());
}

}  // namespace

Point3 roomPointInBlock(const Point3& roomPoint, const Point3& insertion, double rotation,
                        double xScale, double yScale) {
  // Undoes the insertion step by step: shift, turn back, then divide by the scales, which must not
  // be zero. Room point (10, 5), insertion (4, 5), a quarter turn and scales of 2 give dx 6, dy 0,
  // c 0, s -1 and so (0, -3).
  const double dx = roomPoint.x - insertion.x;
  const double dy = roomPoint.y - insertion.y;
  const double c = std::cos(-rotation);
  const double s = std::sin(-rotation);
  // A rebuilt label keeps its old scales: the leader meets the room point only in the
  // block's own units.
  return {(dx * c - dy * s) / xScale, (dx * s + dy * c) / yScale, 0.0};
}

bool writeRoomLabel(ObjectContext& generated, const LabelWriting& label) {
  // Extended data is accepted only under registered application names; the polyline name is
  // registered even when no link is given.
  xdata::registerApplication(xdata::kRoomLabel);
  xdata::registerApplication(xdata::kRoomPolyline);
  std::vector<LabelValue> values;
  if (!labelValues(generated, values)) {
    acutPrintf("\nInternal error due to values indexed from 60 to 79");
    return false;
  }
  if (!addLeader(generated, label)) return false;
  Point3 roomPoint = label.roomPoint;
  roomPoint.z = generated.elevation;
  generated.insertionPoint.z = generated.elevation;
  InsertPlacement placement;
  placement.layer = setupInt(kSingleFloorIndex) != 0 && !generated.drawLayerLine.empty()
                        ? generated.drawLayerLine
                        : label.roomDataLayer;
  placement.rotation = generated.rotation;
  for (std::size_t i = 0; i < placement.scale.size(); ++i) {
    placement.scale[i] = generated.scale[i] * label.labelScale[i];
  }
  // The stored leader flag follows label.leaderFlag, not the line: it is 1.0 even when addLeader
  // found no usable layer name.
  return insertGeneratedBlock(
      generated, placement,
      buildRoomLabelXdata(label.modelName, values, label.leaderFlag != 0 ? 1.0 : 0.0,
                          label.heightFromDefinition, roomPoint, generated.insertionPoint,
                          label.polyline));
}

}  // namespace trlv
