// The covering model: one slab, roof pitch, girder or Z-profile as read from and written to
// its data "TRLV5$_$VFALDA-" (the INSERT of its block of 3D faces carries it), the flags
// word and the edge codes of its contours.
//
// Data layout after the 1001: 1000 layer prefix, 1000 edge key text, 1040 thickness, 1070
// flags (absent in data of an older release), then per contour, outer first, 1002 "{", a
// 1011 soffit vertex (world coordinates) and a 1070 edge code per vertex, 1002 "}".
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "adsapi.h"
#include "core/geometry/contour_list.h"

namespace trlv {

// Which horizontal edges of the outer contour are hidden.
enum EdgeKey : int { kKeyNone = 0, kKeyTop = 1, kKeyBottom = 2, kKeyBoth = 3 };
inline constexpr std::array<const char*, 4> kEdgeKeyTexts = {"key_nes", "key_sup", "key_inf",
                                                             "key_ent"};

// The bits of the flags word.
enum CoveringFlag : int {
  kFlagFloorLinked = 1,
  kFlag2dRepresentation = 2,
  kFlagOneFaceLayer = 4,
  kFlagIgnoreVariableWalls = 8,
  kFlagZProfile = 16,
};
// Flags above this mark a Z-profile, which the slab commands and services leave alone.
inline constexpr int kLargestSlabFlags = 15;

// Stored edge codes: 1 visible, 0 invisible; the arc-approximation codes carry 100 more
// (101, 100) or, while the covering hides its approximation edges, 99 and 98.
inline constexpr std::int32_t kArcCodeOffset = 100;
// A stored code above 90 marks an arc-approximation edge: its meaning is the code less 100.
inline int effectiveEdgeCode(int stored) { return stored > 90 ? stored - kArcCodeOffset : stored; }

class CFALDA {
 public:
  CFALDA() = default;
  ~CFALDA();
  CFALDA(const CFALDA&) = delete;
  CFALDA& operator=(const CFALDA&) = delete;

  int edgeKey = kKeyNone;
  ContourNode* contours = nullptr;  // owned; outer first, vertex ints: code, contour number
  Point3 hatchPlane[3];
  int hatchKind = 0;  // 0: no hatch on the covering
  ads_name hatchEntity = {0, 0};
  std::string hatchLayer;
  std::string hatchPattern;
  std::string layerPrefix;
  std::string sideLayer;
  std::string topLayer;
  std::string bottomLayer;
  std::string layer2d;
  double thickness = 0.0;  // perpendicular to the plane
  double hatchAngle = 0.0;  // degrees
  double hatchScale = 0.0;
  double slope = 0.0;  // degrees
  bool hideApproximationEdges = false;
  bool ignoreVariableHeightWalls = false;
  bool floorLinked = false;
  bool representation2d = false;
  bool zProfile = false;
  bool oneFaceLayer = false;

  // [working drawing] Fills the model from the covering INSERT's data, elevation from its
  // floor layer when floor-linked (0 otherwise). False when the entity has no covering data
  // or the data no 1000 group.
  bool readXdata(const ads_name entity, double& elevation);
  // Decodes a flags word by descending comparisons; the four upper flags are only set, the
  // floor link is always assigned.
  void setFlags(int word);
  // The flags word the model writes.
  int flagsWord() const;
  // The thickness measured vertically: thickness / cos(slope).
  double verticalThickness() const;
  // [working drawing] Names (and makes from LAYERC.DEF) the face and 2D layers of a slab,
  // roof slab or girder from the prefix.
  void makeLayerNames();
  // [working drawing] The same for a Z-profile.
  void makeProfileLayerNames();

  // [in a command] Defines the anonymous block of the covering from the ring (bridgeHoles of
  // the contours, consumed) with block coordinates relative to elevation, and answers its
  // data chain (from the -3) with blockName the new block's name. Null when the user broke
  // off: then no block is defined.
  ResbufPtr makeBlock(std::string& blockName, ContourNode* ring, double elevation);
  // [in a command] Rebuilds the covering INSERT in place at the elevation, with copies of
  // contours when given (codes below 0 cleared in both). False when no block was made.
  bool update(const ads_name entity, double elevation, ContourNode* newContours);
};

// The flags word of covering data (app: its 1001 node): the 1070 right after the thickness;
// none in data of an older release, or when the groups before it are missing.
std::optional<int> storedCoveringFlags(const resbuf* app);
// The thickness of covering data (the 1040 after the prefix and the key); 0 without it.
double storedCoveringThickness(const resbuf* app);

// [working drawing] The covering data of the entity, from its 1001 on, when its flags word
// is there and marks no Z-profile (the slab services' test); null otherwise.
ResbufPtr slabCoveringData(const ads_name entity, const resbuf*& app);

// The contours of covering data: one per brace group in order, each vertex with its stored
// code and the group's number. The caller owns the list.
ContourNode* readSlabContours(const resbuf* chain);

// [working drawing] The distinct vertices (samePoint with z) of the covering's outer contour,
// in the reverse of their stored order, each with code 1. Null without covering data or
// brace group. The caller owns the list.
PointNode* readSlabVertices(const ads_name entity);

// The kinds planeSlopePercent answers.
enum SlopeKind : int { kSlopeNone = -1, kSlopeSloped = 1, kSlopeHorizontal = 2 };

// The slope of the polygon's plane in percent (kind 1), the elevation of a horizontal plane
// (kind 2), or 0 with kind -1 when the polygon spans no plane or a vertical one.
double planeSlopePercent(PointNode* polygon, int& kind);

}  // namespace trlv
