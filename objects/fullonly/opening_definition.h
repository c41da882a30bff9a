// The records of a user-defined opening in progress: the segments of the drawn elevation, the
// labelled regions of the frame (its components), the hole outlines and what the definition
// file writer makes on the way.
#pragma once

#include <list>
#include <string>
#include <vector>

#include "core/geometry/point_list.h"
#include "objects/parameters/parameters.h"

namespace trlv {

// The longest text a layer, kind or file name of the records keeps.
inline constexpr std::size_t kOpeningTextChars = 259;
// The first part of text that a record keeps.
std::string keptText(const std::string& text);

// One straight piece of the drawing, z always 0; used marks it taken by the region tracing.
struct FrameSegment {
  Point3 start;
  Point3 end;
  bool used = false;
};

// A labelled region: its traced outline, the layer of its faces ("EMPTY": a hole), its
// thickness and its distance from the wall face.
struct FrameComponent {
  PointList polygon;
  std::string layer = "0";
  double thickness = 0.0;
  double distance = 0.0;
};

// The layer name that makes a component a hole of the components around it.
inline constexpr const char* kEmptyComponentLayer = "EMPTY";
bool isEmptyComponent(const FrameComponent& component);

class CINFISSI {
 public:
  // [working drawing] The fields from the drawing variables.
  CINFISSI();
  virtual ~CINFISSI() = default;

  double unitFactor = 1.0;
  PointList insideHole;
  PointList outsideHole;  // null when the same as inside
  std::list<FrameComponent> components;
  std::vector<FrameSegment> segments;
  ParameterList parameters;
  int lastNumber = 5000;
  std::string file;  // the text of the definition file being written
  bool doorstone = false;
  bool relativeToInside = false;
  bool lighting = false;
  bool plan2D = false;
  std::string faceLineLayer;
  std::string kindOfOpening;
  std::string fileName;
};

// The drawing variables of the user-defined openings.
namespace openingvar {
inline constexpr int kLabelLayer = 222;        // SETINFI_LAYLET
inline constexpr int kThickness = 223;         // SETINFI_SPESS
inline constexpr int kDistance = 224;          // SETINFI_DISTF
inline constexpr int kRelativeToInside = 225;  // SETINFI_DISTINT
inline constexpr int kShowDims = 226;          // SETINFI_VISDIS
inline constexpr int kFaceLineLayer = 228;     // SETINFI_LAYERNOSEZ
inline constexpr int kKindOfOpening = 230;     // SETINFI_NOMEBLOCCO
inline constexpr int kFileName = 231;          // SETINFI_NOMEFILE
inline constexpr int kPlan2D = 232;            // SETINFI_GENRAP2D
inline constexpr int kDoorstone = 233;         // SETINFI_SOGLIAINF
inline constexpr int kLighting = 234;          // SETINFI_APILL
inline constexpr int kShowArea = 289;          // SETINFI_AREAPOLIG
}  // namespace openingvar

// [working drawing] The points of the arc from the start angle, chords no longer than value 0
// of the current plot scale record (the whole circle from 0 to 2 pi); null when it cannot be
// approximated. The caller owns the list.
PointNode* arcChordPoints(const Point3& centre, double radius, double startAngle, double endAngle);

// [working drawing] Fills the segments from the whole drawing: the chords of circles and arcs,
// lines, the edges of light polylines (closing edge included), each entity on the layer
// "ONLYHOLE" left out; then split at crossings, without duplicates and without loose ends.
void collectSegments(CINFISSI& definition);
// Appends the segment a-b (z set to 0) unless one with the same two ends in plan (either
// direction) is already there.
void addSegment(CINFISSI& definition, const Point3& a, const Point3& b);
// The segment set's three cleanings, in their order: split at crossings, duplicates removed,
// loose ends removed.
void cleanSegments(std::vector<FrameSegment>& segments);

// The closed polygon of segments around the point, or null: the point within
// drawingTolerance of its nearest segment, inside no closed region (also when the walk goes
// round a figure from outside it), or in an open one (the open walk is drawn in colour 1). With show the closed polygon is drawn in colour 3. The segments are
// reoriented as the walk goes. The caller owns the polygon.
PointNode* TraceRegionBoundary(CINFISSI& definition, const Point3& point, bool show);

// [working drawing] Fills the components from the labels of the drawing whose region traces;
// each new one goes to the head of the list.
void collectComponents(CINFISSI& definition);

// Joins polygons that share a run of edges (points compared in plan within 100 drawing
// tolerances) until no pair is left; polygons that coincide are not joined.
void mergeAdjacentPolygons(std::vector<PointList>& polygons);

}  // namespace trlv
