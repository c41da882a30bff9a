// The handrail along a stair side: its settings from the drawing variables, the stepped side
// chains of the stair, the side nearest to the user's pick, the path between two points with
// heights that follow the pitch, the vertical elements and the INSERT of the finished block.
#pragma once

#include <string>
#include <vector>

#include "adsapi.h"
#include "stairs/handrail_body.h"
#include "stairs/path_segment.h"

namespace trlv {

namespace handrailvar {
inline constexpr int kLayerName = 137;
inline constexpr int kKind = 138;
inline constexpr int kSides = 139;
inline constexpr int kPosition = 140;
inline constexpr int kWidth = 141;
inline constexpr int kHeight = 142;
inline constexpr int kMaxTread = 143;
inline constexpr int kThickness = 144;
inline constexpr int kDistance = 145;
inline constexpr int kRadius = 146;
inline constexpr int kDrop = 147;
inline constexpr int kRailingLayer = 148;
inline constexpr int kStairLayer = 149;
inline constexpr int kUnitFactor = 5;
}  // namespace handrailvar

enum HandrailKind : int { kSolidHandrail = 0, kOnlyHandrail = 1, kWithElements = 2 };
enum HandrailPosition : int { kOutside = 0, kInside = 1 };

// A stepped side line of a stair in climbing order: a riser is a piece of no plan length.
using SideChain = std::vector<Point3>;

struct VerticalElement {
  const PathSegment* segment = nullptr;
  std::vector<Point3> section;
};

class CScalaCorriData {
 public:
  // [working drawing] The settings from the drawing variables.
  CScalaCorriData();
  // Writes kind, sides, position, width, height, max tread, thickness, distance and radius
  // back when settingsChanged is set.
  virtual ~CScalaCorriData();
  CScalaCorriData(const CScalaCorriData&) = delete;
  CScalaCorriData& operator=(const CScalaCorriData&) = delete;

  std::string layerName = "3DSTAIRS_HR";
  int kind = kSolidHandrail;
  int sides = 4;
  int position = kOutside;
  double width = 6, height = 90, maxTread = 60, thickness = 4, distance = 25, radius = 5, drop = 5;
  std::string railingLayer = "3DSTAIRS_RL";
  std::string stairLayer = "STAIRS";
  double unitFactor = 1;

  PathList path;
  SideChain chainB, chainA;
  std::vector<VerticalElement> elements;
  std::vector<ExtraFace> elementFaces;  // linked in order by buildElementFaces
  Point3 pickedPoint, startPoint, endPoint, insertionPoint;
  double averageRun = 0;
  double floorElevation = 0;
  bool sideIsA = false;
  bool settingsChanged = false;
};

// [working drawing] The side chains of a stair INSERT from its data (as getAppXData gives it),
// its insertion point and rotation: B along the step outlines' sideB forward, A along sideA
// backward. False when the stair has no step outline.
bool stairSideChains(CScalaCorriData& data, const resbuf* stairData, const Point3& at, double rotation);
// Chooses chain A (sideIsA) when strictly nearer to the picked point than chain B, and sets
// the start and end points: the chain's ends for the whole side, else the given points moved
// onto the chain. Null when either point lies beside every segment.
const SideChain* findStairSide(CScalaCorriData& data, bool wholeSide, const Point3 startEnd[2]);
// Fills the path between the start and end points along the chain; it may stay empty.
void buildHandrailPath(CScalaCorriData& data, const SideChain& chain);
// Kind 2: the elements along each run, and their faces.
void placeVerticalElements(CScalaCorriData& data);
void buildElementFaces(CScalaCorriData& data);
// [working drawing] The INSERT of the block on the floor layer of the stair layer at the
// floor elevation; false when the host refused it.
bool insertHandrailBlock(const CScalaCorriData& data, const std::string& blockName);

}  // namespace trlv
