// A row of equally spaced girders under a slab: the base line stretched over the contour, the
// spacing from the settings, and the making of one girder cut by the contour and hung at its
// distance under the slab.
#pragma once

#include <optional>

#include "coverings/editing/covering_edge_pick.h"
#include "coverings/girders/girder_settings.h"
#include "coverings/model/covering_model.h"

namespace trlv {

struct GirderRow {
  Point3 base;            // where the row starts, on the base line (plan)
  double direction = 0;   // of the base line
  double first = 0;       // from the base to the first girder's side, in plan
  double spacing = 0;     // from one girder's side to the next, in plan
  double width = 0;       // the girder's plan width
  double slope = 0;       // of the slab, degrees
};

// The base line from the edge's start towards its end (or along the typed angle, its end the
// foot of the edge's end), stretched to the projection of the whole plan contour; then the
// row. False when the width exceeds the spacing (the edge is too short).
bool layOutGirderRow(const SlabEdge& edge, PointNode* planContour, std::optional<double> angle,
                     const GirderSettings& settings, GirderRow& row);

inline constexpr const char* kCannotInsertGirders =
    "\nCannot insert girders.\nSlab edge too short for distances and number of girders";
// No girder of the row crosses the slab's contour properly.
inline constexpr const char* kNoGirderFits = "\nCannot insert girders.\nNo girder crosses the slab from side to side";

// A cleared girder covering of the settings' prefix and height, on one face layer, its layers
// made.
void prepareGirderCovering(CFALDA& girder, const GirderSettings& settings, double slopeDegrees);

// What moves the ends of a girder lying on the picked edge.
struct GirderRecess {
  Point3 edgeStart, edgeEnd;  // the picked edge in plan
  double direction = 0;       // the recess moves the ends this way
  double length = 0;
  bool farEnds = false;       // the ends c1, c3 may lie on the edge too
};

// [in a command] The girder over the footprint corners: the ends on the picked edge moved by
// the recess, the underside c0, c1, c3, c2 at the slab plane less (vertical girder height +
// distance), made as a girder INSERT. False when nothing was made.
bool hangGirder(CFALDA& girder, Point3 corners[4], const SlabPlane& slab, const GirderRecess& recess,
                double distance, bool rotate, bool with2D);

}  // namespace trlv
