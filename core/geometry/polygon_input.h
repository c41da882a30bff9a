// The interactive input of a polygon's points, with Undo, invisible edges and rubber-band
// vectors from each point to the next.
#pragma once

#include <string>

#include "core/geometry/point_list.h"

namespace trlv {

// The results of inputPolygonPoints besides a number of points.
constexpr int kPolygonInputCancelled = -1;
constexpr int kPolygonInputKeyword = -2;

// The keywords of the prompts after the first point.
extern const char* const kPolygonInputKeywords;
// The alert of Undo before any point.
extern const char* const kFirstPointUndoAlert;

// [in a command] Asks for the points of a polygon: the first with firstPrompt and the
// caller's firstKeywords (no base point), each later one with "\n<label> <number>:" and the
// keywords Invisible and Undo from the last point, drawing a vector (XOR ink) from the
// previous point to each new one. Points get edge code 1, or 0 right after Invisible (whose
// point is asked at once, Enter refused). Undo takes the last point and its vector back; Undo
// at the first prompt (a caller keyword "Undo") alerts and asks again.
// Returns, on Enter, the number of points: with at least one, the screen is redrawn when
// redraw is set, closedOut says whether the last of two or more points coincides in plan with
// the first (samePoint), duplicates are removed when asked and pointsOut receives the list
// (the caller owns it). 0 when Enter comes before any point; kPolygonInputCancelled on cancel
// (the points freed, the vectors cleared); kPolygonInputKeyword when the first prompt is
// answered with another caller keyword, copied into keywordOut. pointsOut is null and
// closedOut false unless points are returned.
int inputPolygonPoints(const char* firstKeywords, const char* firstPrompt, const char* label,
                       std::string& keywordOut, PointNode*& pointsOut, bool& closedOut,
                       bool redraw, bool removeDuplicates);

}  // namespace trlv
