// What the union steps share: crossings inserted into a pair and taken out again, the vertices
// of a polygon by position, and the passes over every pair of a list until one changes nothing.
#pragma once

#include <vector>

#include "core/geometry/contour_list.h"
#include "views/shadow_crossings.h"

namespace trlv {

// The crossings of r's and s's edges (wide tolerance), the inserted nodes tagged so that
// removeInsertedNodes takes exactly them out again.
CrossingResult insertPairCrossings(ContourNode& r, ContourNode& s);
void removeInsertedNodes(ContourNode& polygon);

std::vector<PointNode*> verticesOf(PointNode* polygon);
// A new polygon of the points in order.
PointNode* polygonFrom(const std::vector<Point3>& points);
// Replaces the polygon's points, dropping collinear vertices.
void replacePoints(ContourNode& polygon, PointNode* points);

enum class PairOutcome { Unchanged, Changed, DropFirst, DropSecond };
using PairStep = PairOutcome (*)(ContourNode& first, ContourNode& second);

// Runs the step on every pair (first before second) and repeats until a full pass changes
// nothing, freeing the polygons the step drops. Every change removes a polygon or vertices,
// so the passes end; a bound on them stops a step that keeps changing regardless.
ContourNode* repeatOverPairs(ContourNode* polygons, PairStep step);

// The plan area enclosed by a simple polygon (shoelace).
double shoelaceArea(const PointNode* polygon);

// The midpoint of the edge from v to its successor.
Point3 edgeMidpoint(PointNode* polygon, const PointNode* v);

}  // namespace trlv
