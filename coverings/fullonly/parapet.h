// A parapet being edited: its path of lines and arcs with the base and height of every
// segment at both ends, its thickness, layer and flags, and the drawing it came from (a
// picked parapet INSERT or the path's own LINEs and ARCs).
#pragma once

#include <string>

#include "adsapi.h"
#include "stairs/path_segment.h"

namespace trlv {

namespace var {
inline constexpr int kParapetThickness = 87, kParapetBaseStart = 88, kParapetBaseEnd = 89,
                     kParapetHeightStart = 90, kParapetHeightEnd = 91, kParapetLayer = 92,
                     kParapetSmoothSides = 93, kParapet2D = 135, kParapetOnFloor = 136;
}  // namespace var

// How the parapet dialog was closed.
enum class ParapetAction : int { Cancel = 0, Save = 1, Create = 2 };

class CParapetto {
 public:
  // [working drawing] The settings from the drawing variables, no path.
  CParapetto();
  // Stores the thickness, layer and the four defaults in the drawing variables after Save or
  // Create.
  virtual ~CParapetto();
  CParapetto(const CParapetto&) = delete;
  CParapetto& operator=(const CParapetto&) = delete;

  ParapetAction action = ParapetAction::Cancel;
  ads_name sourceParapet = {0, 0};
  bool floorKnown = false;
  double floorElevation = 0;
  PathList segments;
  std::string layerName;
  bool smoothSidesDefault = false, draw2D = false, relatedToFloor = false, alignLeft = false;
  double thickness = 0;
  double baseStart = 0, baseEnd = 0, heightStart = 0, heightEnd = 0;
  Point3 insertionPoint;

  bool hasSourceParapet() const { return sourceParapet[0] != 0 || sourceParapet[1] != 0; }
};

// Exchanges the segment's start and end values (both bases and both heights).
void swapSegmentEnds(PathSegment& s);
// [working drawing] True when the segment is a line walked from its source LINE's end to its
// start; the values of a LINE's group follow the LINE's own start and end.
bool walkedAgainstSourceLine(const PathSegment& s);

// [working drawing] The segment's bases, heights and smoothSides from the entity's path
// group, or the parapet's defaults when it has none. The segment's geometry must be set.
void ReadParapetSegment(const CParapetto& parapet, PathSegment& s, const ads_name entity);
// [working drawing] The path grown from the picked LINE or ARC through the free lines and
// arcs touching its ends, into parapet.segments.
void ChainParapetPath(CParapetto& parapet, const ads_name entity, const Point3& picked);
// [in a command] The path of straight segments between typed points; empty on cancel.
void InputParapetPoints(CParapetto& parapet);
// [working drawing] The parameters and path of a parapet INSERT; false when its group is
// malformed (the parapet then stays without segments).
bool ReadParapetInsert(CParapetto& parapet, const ads_name insert);
// [working drawing] Save: the path group on every segment's LINE or ARC (new ones on layer
// "0" for segments without one), then the picked parapet INSERT erased. False when an
// entity could not be written; the picked parapet is then kept.
bool WriteParapetSegments(const CParapetto& parapet);
// [working drawing] Create: the INSERT of the block at the insertion point with the parapet's
// group, then the picked parapet and the path's entities erased. Nothing is written or
// erased for an empty block name or a refused INSERT.
bool WriteParapetInsert(const CParapetto& parapet, const std::string& blockName);
// [in a command] Shows (on) or hides the segment: its entity highlighted, or drawn with
// inverting temporary vectors at the parapet's floor elevation when it has none.
void HighlightParapetSegment(const PathSegment& s, const CParapetto& parapet, bool on);

}  // namespace trlv
