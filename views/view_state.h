// CSezione: the state of one view computation, from the view definition through the face
// records, the hidden-line lists and the output. View coordinates: x to the right, y up,
// z the depth growing away from the viewer; the section plane is z = 0.
//
// Ownership: every list hanging from a CSezione belongs to it and goes with it.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/geometry/matrix4.h"
#include "core/geometry/point3.h"
#include "core/geometry/point_list.h"
#include "core/geometry/string_list.h"
#include "geapi.h"

namespace trlv {

struct FaceNode;
struct ViewSegment;
struct HidingFace;
struct HiddenLineIndex;
struct ShadowEntry;

// The ten regions of the view: 0 for what spans cells, 1..9 the cells.
inline constexpr int kViewRegions = 10;

class CSezione {
 public:
  // Reads the settings of the working drawing, loads the face-layer map.
  CSezione();
  ~CSezione();
  CSezione(const CSezione&) = delete;
  CSezione& operator=(const CSezione&) = delete;

  // Settings of the drawing.
  int colourFromLayer = 0;
  bool looseLines = false;
  double breakOverhang = 0.0;
  int faceIntersections = 0;
  double cellSize = 10.0;
  double minLength = 0.01;
  AcGeTol tolerance;
  int shadows = 0;
  Point3 lightDirection;
  int shadowColour = 0;
  int shadowGradient = 0;
  int shadowHatch = 0;
  std::string shadowPattern;
  std::string shadowHatchLayer = "2DSHADE_H";
  std::string shadowLineLayer = "2DSHADE_L";
  double shadowHatchScale = 0.0;
  double shadowHatchAngle = 0.0;
  double wallThickness = 0.0;
  double sectionHatchScale = 0.0;
  double sectionHatchAngle = 0.0;
  int cleanSection = 0;
  int hatchSection = 0;
  int addLines = 0;
  std::string sectionHatchLayer;
  std::string sectionPattern;

  // The view definition.
  Matrix4 viewMatrix;
  Matrix4 axonometricMatrix;
  Matrix4 sectionInverse;
  bool axonometricSection = false;
  bool brokenSection = false;
  double brokenDepth = 0.0;
  Point3 brokenPoint;
  AcGePlane sectionPlane{AcGePoint3d::kOrigin, AcGeVector3d::kZAxis};
  AcGePlane jogPlane{AcGePoint3d::kOrigin, AcGeVector3d::kXAxis};

  // Extents of everything collected: x, y, z minimum, then maximum.
  std::array<double, 6> extents;
  void widenExtents(const Point3& p);
  // Back to nothing collected.
  void resetExtents();

  // Face records and the hidden-line lists.
  FaceNode* faces = nullptr;
  int faceCount = 0;
  std::array<HidingFace*, kViewRegions> hiders{};
  std::array<ViewSegment*, kViewRegions> segments{};
  ViewSegment* lines = nullptr;
  ViewSegment* finalSegments = nullptr;
  int segmentCount = 0;
  // The indexes over those lists (hiddenLineIndex).
  std::unique_ptr<HiddenLineIndex> lineIndex;
  PointList dimensionPoints;
  // (layer name, group name), the last line of the file first.
  std::vector<std::pair<std::string, std::string>> faceLayerMap;
  StringList faceGroups;
  int faceGroupCount = 0;
  // The cast shadows (owned) and the plan angle of the light in the view.
  ShadowEntry* shadowEntries = nullptr;
  double lightAngle = 0.0;
  // The section contours of the output, closed point lists.
  std::vector<PointList> sectionContours;

  // The placement of the output: the picked bottom-left point and the window corner.
  Point3 insertionPoint;
  Point3 windowCorner;

  bool cancelled = false;
  bool wroteLine = false;
  int progress = -1;
  // Shows the progress position when it changes; a user break sets the cancel flag.
  void showProgress(int position);
};

}  // namespace trlv
