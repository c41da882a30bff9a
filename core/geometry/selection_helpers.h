// Selections of the whole drawing by entity type, by layer, and on the wall layers. A set
// answered belongs to the caller, who frees it with acedSSFree; a failed selection leaves
// none.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "adsapi.h"
#include "core/geometry/segment_tree.h"

namespace trlv {

// [working drawing] Every entity of the type. False when there is none ("\nDon't exist %s in
// this drawing" printed when asked).
bool selectAllOfType(const char* type, bool print, ads_name selection);

// [working drawing] Every entity of the type on the layer (a name or a wildcard pattern);
// with excludeRectangleLines not the lines of the rectangle wall commands. False when there
// is none ("\nDon't exist %s on layer %s" printed when asked).
bool selectOnLayer(const char* type, const char* layer, bool print, ads_name selection,
                   bool excludeRectangleLines);

// [working drawing] Every entity of the type on the wall layers of the list, each made the
// floor layer of the elevation when the multi-floor switch is on. False when there is none
// ("\nThere are no %s entities on the walls layers" printed when asked).
bool selectOnWallLayers(const char* type, ads_name selection, double elevation, bool print);

// [working drawing] The wall layers of the list, each made the floor layer of the elevation
// when the multi-floor switch is on, in the list's order.
std::vector<std::string> floorWallLayers(double elevation);

// [working drawing] The LINEs of selectOnWallLayers("LINE", ...) whose plan box meets the box
// (touching counts), in the same order; found through the drawing's line index, without
// looking at the rest of the floor. False, and no set, when there is none.
bool selectWallLinesNear(const PlanBox& box, ads_name selection, double elevation);

// [working drawing] The LINEs of selectOnWallLayers("LINE", ...) that may hold a point of the
// list as isPointOnSegment holds it, or come within drawingTolerance of it (a line farther off
// cannot), in the same order; found through the line index. False, and no set, when there is
// none.
bool selectWallLinesAt(const std::vector<Point3>& points, ads_name selection, double elevation);

// [working drawing] The INSERTs carrying the application's extended data whose plan box (that
// of their insertion point and every world position (1011) of their extended data) meets the
// box, in the order of a selection of the whole drawing; found through the line index. False,
// and no set, when there is none.
bool selectCarryingNear(const char* app, const PlanBox& box, ads_name selection);

// [working drawing] Erases every entity of the type on the layer.
void eraseOnLayer(const char* type, const char* layer);

// Erases every entity of the set (one the host refuses stays; the others go all the same)
// and frees the set.
void eraseSelected(const ads_name selection);

// The pattern that matches exactly the text: a backquote before every character the
// host's wildcards read specially. Selection filters read layer names as patterns, and
// floor layer names hold '.', user layer names anything.
std::string escapeWildcards(std::string_view text);

}  // namespace trlv
