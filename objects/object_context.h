// The object context: everything one generation of a parametric object works on, from the
// loaded definition file and the parameters to the placement and the host.
//
// A context lives within one command or LISP call. It owns every list it holds; its
// destructor frees whatever is left (lists already emptied included) and writes the
// definition file back when a default changed.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "adsapi.h"
#include "core/geometry/point3.h"
#include "core/geometry/point_list.h"
#include "core/layers/catalogue_layer.h"
#include "objects/definitions/definition_lines.h"
#include "objects/definitions/section_records.h"
#include "objects/parameters/parameters.h"

namespace trlv {

enum ObjectMode : std::int32_t {
  kInsertMode = 0,
  kModifyMode = 1,
  kReplaceMode = 2,
  kParameterSetsMode = 3,
  kRoomLabelMode = 4,
  kOpeningLabelMode = 5,
  kRegenerateMode = 6,
  kWallEditMode = 7,
  kRoomDimensionMode = 8,
  kLightDeductionMode = 9,
};

// Object types (parameter 3).
enum ObjectType : std::int32_t {
  kFreePoint = 10,
  kStraightWallOpening = 11,
  kCurvedWall = 12,
  kBlockOnly = 13,
  kStairCutByRatio = 14,  // the inner stair: parameter 5 follows from 4 and 6
  kStairCutByRiser = 15,  // parameter 4 follows from 5 and 6
  kCurvedWallOther = 16,
  kPillar = 17,
  kWallCorner = 18,
  kOnSlab = 19,
  kStairSideHandrail = 20,
  kLabel = 21,
  kOpeningsTableHeader = 22,
  kSeparator = 24,
  kPointObject = 25,
  kProgressiveLabel = 26,
  kStairCornerHandrail = 27,
  kAccessoryPoint = 46,
  kOnSlabNoHole = 47,    // placed on a slab without cutting it
  kOnSlabWithHole = 48,
};

// The three types that stand on a slab, turned in its plane by their stored rotation.
inline bool standsOnSlab(int type) {
  return type == kOnSlab || type == kOnSlabNoHole || type == kOnSlabWithHole;
}

inline constexpr int kHostPointCount = 9;

struct ObjectContext {
  ObjectContext() = default;
  ~ObjectContext();
  ObjectContext(const ObjectContext&) = delete;
  ObjectContext& operator=(const ObjectContext&) = delete;

  std::string layerFile;
  LayerRecordList layerRecords;
  std::int32_t mode = kInsertMode;
  std::int32_t objectType = kFreePoint;
  std::int32_t hostKind = kFreePoint;
  std::int32_t alignment = 2;  // 0 the picked line, 1 the other side, 2 the midline
  bool repeat = false;
  bool only3D = false;
  bool overlayMode = false;
  bool freeOpenings = false;
  bool prefixComponents = false;
  std::string drawLayerLine;
  std::string definitionFile;
  std::string blockName;
  std::string parameterSetName = kLastInsertParameters;
  bool mirrored = false;
  bool offerModifyReplace = false;
  ParameterList parameters;
  bool elevationGiven = false;
  double elevation = 0.0;
  double rotation = 0.0;  // radians
  Point3 insertionPoint;
  std::array<double, 3> scale{1.0, 1.0, 1.0};
  Point3 normal{0.0, 0.0, 1.0};
  ResbufPtr dragOutline;
  ParameterSetList parameterSets;
  std::int32_t fixedPointIndex = 1;
  PointList fixedPoints;  // each point's kind in its vertexIndex
  PointList islandPoints;
  PointList holePolygon;
  PointList deductionPolygon;
  PointList cut3DExt1;
  PointList cut3DInt1;
  PointList cut3DExt2;
  PointList cut3DInt2;
  PointList cut2D1;
  PointList cut2D2;
  Point3 hostPointA;
  Point3 hostPointB;
  std::vector<StructurePlane> structurePlanes;
  std::vector<HandrailData> handrails;
  std::vector<AttributeDefinition> attributes;
  std::vector<HatchPrimitive> hatches;
  std::vector<ComponentTriple> components;
  std::unique_ptr<DefinitionLines> lines;
  std::vector<std::int32_t> scheduleParameters;
  bool hostRefound = false;
  ads_name hostEntity{0, 0};
  ads_name otherHostEntity{0, 0};
  std::array<Point3, kHostPointCount> hostPoints{};
  std::string auxText;  // the overlay's replacement layer, or the rotation jig's prompt
  bool hasBasePoint = false;
  bool keepPosition = false;
  Point3 basePoint;
  std::vector<std::pair<std::string, std::string>> layerChanges;  // (layer code, layer name)
};

using ObjectContextPtr = std::unique_ptr<ObjectContext>;

// [working drawing] A context for the definition name with its initial values (drawing
// variables 134, 279 and 280 read). The caller sets mode.
ObjectContextPtr createObjectContext(const std::string& definitionName);

// [in a command] Sets up the layers the context made, writes the definition file back when
// it changed and frees everything. A null context is accepted. Always null.
ObjectContextPtr freeObjectContext(ObjectContextPtr context);

// [working drawing] Object type, host kind, only3D, elevation and repeat from the parameters;
// the stair rule of drawing variables 8 and 6.
void setObjectTypeFromParameters(ObjectContext& context);

}  // namespace trlv
