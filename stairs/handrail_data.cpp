// Handrail settings, the side chains of a stair INSERT and the handrail's INSERT.
#include "stairs/handrail_data.h"

#include "core/layers/floor_layer_names.h"
#include "core/records/setup_record.h"
#include "stairs/stair_data.h"
#include "stairs/stair_geometry.h"
#include "stairs/stair_model.h"

namespace trlv {

namespace {

using namespace handrailvar;

template <class T, class Get>
void readSetup(int index, T& field, Get get) {
  // Read into a temporary, so that a variable that cannot be read leaves the field at its default
  // from the class, such as width 6.
  T value{};
  if (get(index, value)) field = value;
}

// Copies the points, so the chain does not depend on the nodes once the local stair model in
// stairSideChains is gone.
SideChain chainOf(const std::vector<PointNode*>& run) {
  SideChain chain;
  for (const PointNode* n : run) chain.push_back(n->point);
  return chain;
}

}  // namespace

CScalaCorriData::CScalaCorriData() {
  readSetup(kLayerName, layerName, getSetupText);
  readSetup(kKind, kind, getSetupInt);
  readSetup(kSides, sides, getSetupInt);
  readSetup(kPosition, position, getSetupInt);
  readSetup(kWidth, width, getSetupReal);
  readSetup(kHeight, height, getSetupReal);
  readSetup(kMaxTread, maxTread, getSetupReal);
  readSetup(kThickness, thickness, getSetupReal);
  readSetup(kDistance, distance, getSetupReal);
  readSetup(kRadius, radius, getSetupReal);
  readSetup(kDrop, drop, getSetupReal);
  readSetup(kRailingLayer, railingLayer, getSetupText);
  readSetup(kStairLayer, stairLayer, getSetupText);
  readSetup(kUnitFactor, unitFactor, getSetupReal);
}

// The layer names, drop and unit factor are read by the constructor but not written back here.
CScalaCorriData::~CScalaCorriData() {
  if (!settingsChanged) return;
  setSetupInt(kKind, kind);
  setSetupInt(kSides, sides);
  setSetupInt(kPosition, position);
  setSetupReal(kWidth, width);
  setSetupReal(kHeight, height);
  setSetupReal(kMaxTread, maxTread);
  setSetupReal(kThickness, thickness);
  setSetupReal(kDistance, distance);
  setSetupReal(kRadius, radius);
}

bool stairSideChains(CScalaCorriData& data, const resbuf* stairData, const Point3& at, double rotation) {
  CSCALA model;
  ReadStairXData(model, stairData, at, rotation, 0);
  // The arcs are replaced before the sides are read, since a chain holds nothing but points. On
  // failure the chains are left as they were.
  if (!stairArcsApproximated(model)) return false;
  data.chainB = chainOf(sideRun(model.stepOutlines, true));
  data.chainA = chainOf(sideRun(model.stepOutlines, false));
  return data.chainB.size() > 1 && data.chainA.size() > 1;
}

bool insertHandrailBlock(const CScalaCorriData& data, const std::string& blockName) {
  // floorLayerName changes the name in place, so it works on a copy and the setting stays as read.
  std::string layer = data.stairLayer;
  floorLayerName(layer, data.floorElevation);
  Point3 at{data.insertionPoint.x, data.insertionPoint.y, data.floorElevation};
  // Rotation is 0 because the block's geometry was only moved, not turned. It is written 0.0 since
  // a variadic call does not convert an int to the real that group 50 expects.
  ResbufPtr insert(acutBuildList(RTDXF0, "INSERT", 2, blockName.c_str(), 8, layer.c_str(), 10, &at.x, 50, 0.0, 0));
  return acdbEntMake(insert.get()) == RTNORM;
}

}  // namespace trlv
