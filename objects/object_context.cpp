// Creating and freeing the object context, and the object type its parameters give.
#include "objects/object_context.h"

#include <strings.h>

#include "core/number_text.h"
#include "objects/definitions/definition_writeback.h"
#include "objects/records/drawing_values.h"

namespace trlv {
namespace {

// Starts an object context from the drawing's setup values, derives the object type and its
// dependent fields from the parameters, and ends the context by setting up its layers and writing
// the definition back. The type can only be derived once the parameters are loaded, since a
// missing one leaves a default.
constexpr int kElevationDeclared = 0;
constexpr int kObjectTypeParameter = 3;
constexpr int kStairRatioParameter = 4;
constexpr int kStairHeightParameter = 5;
constexpr int kRepeatDeclared = 29;
constexpr int kStairKindParameters = 11001;  // 11001 + RAPSCALEPROSP is the stair kind

bool keepsOnly3D(int objectType) {
  return objectType == kStraightWallOpening || objectType == kCurvedWall ||
         objectType == kWallCorner;
}

void makeConstant(int number, ParameterList& list) {
  if (ParameterRecord* record = findParameter(number, list)) record->kind = kConstant;
}

// The setup variable, not the type read from parameter 3, decides which of the two stair types
// results. The dimension that follows from the others is made constant: parameter 5 for the inner
// stair, 4 otherwise.
void applyStairRule(ObjectContext& context) {
  bool inner = setupNumber(setupvar::kInnerStair) != 0.0;
  makeConstant(inner ? kStairHeightParameter : kStairRatioParameter, context.parameters);
  context.objectType = inner ? kStairCutByRatio : kStairCutByRiser;
  context.hostKind = context.objectType;
  // A stair kind of 2 sets value 11003 to 1.
  int kind = kStairKindParameters + static_cast<int>(setupNumber(setupvar::kStairKind));
  setSystemValue(kind, 1.0, context.parameters);
}

}  // namespace

ObjectContext::~ObjectContext() {
  if (lines) writeBackDefinitionFile(*lines);
}

ObjectContextPtr createObjectContext(const std::string& definitionName) {
  auto context = std::make_unique<ObjectContext>();
  // Only the first two letters count, in either case: "tc_door" takes the object layer catalogue.
  bool objectLayers = strncasecmp(definitionName.c_str(), "TC", 2) == 0;
  context->layerFile = objectLayers ? kObjectLayerCatalogueFile : kLayerCatalogueFile;
  context->only3D = setupNumber(setupvar::kOnly3D) > 0;
  context->freeOpenings = setupNumber(setupvar::kFreeOpenings) > 0;
  context->prefixComponents = setupNumber(setupvar::kPrefixComponents) > 0;
  context->definitionFile = definitionName;
  return context;
}

ObjectContextPtr freeObjectContext(ObjectContextPtr context) {
  if (!context) return nullptr;
  setupLayers(context->layerRecords);
  if (context->lines) writeBackDefinitionFile(*context->lines);
  // Emptied so that the destructor, which runs on return, does not write the definition a second
  // time.
  context->lines.reset();
  return nullptr;
}

void setObjectTypeFromParameters(ObjectContext& context) {
  context.objectType = kFreePoint;
  if (const ParameterRecord* type = findParameter(kObjectTypeParameter, context.parameters)) {
    // The type is stored as text: "11" gives kStraightWallOpening. Without parameter 3 it stays
    // kFreePoint.
    context.objectType = textToInt(type->description);
  }
  context.hostKind = context.objectType;
  // Only the three wall types keep the setting read at creation.
  if (!keepsOnly3D(context.objectType)) context.only3D = false;
  context.elevationGiven = findParameter(kElevationDeclared, context.parameters) != nullptr;
  if (context.elevationGiven) context.elevation = setupNumber(kFloorElevationIndex);
  // Only ever switched on here; a repeat set earlier survives.
  if (findParameter(kRepeatDeclared, context.parameters) != nullptr) context.repeat = true;
  if (context.objectType == kStairCutByRatio || context.objectType == kStairCutByRiser) {
    applyStairRule(context);
  }
}

}  // namespace trlv
