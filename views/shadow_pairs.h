// What the union steps share: crossings inserted into a pair and taken out again, the vertices
// of a polygon by position, and the passes over every pair of a list until one changes nothing.
#pragma once

#include <vector>

#include "core/geometry/contour_list.h"
#include "views/shadow_crossings.h"

namespace trlv {

// A crossing this close (coincideWide or coincideNarrow) to an end of an edge is that end.
using Coincidence = bool (*)(const Point3&, const Point3&);

// The crossings of r's and s's edges, the inserted nodes tagged so that removeInsertedNodes
// takes exactly them out again.
CrossingResult insertPairCrossings(ContourNode& r, ContourNode& s, Coincidence coincide);
void removeInsertedNodes(ContourNode& polygon);
// The vertices of other lying on an edge of polygon (within the drawing tolerance, away from
// the edge's ends) inserted into that edge, tagged as the crossings are: where two boundaries
// run along each other no crossing marks where the common stretch begins and ends.
void insertVerticesOnEdges(ContourNode& polygon, PointNode* other);

std::vector<PointNode*> verticesOf(PointNode* polygon);
// A new polygon of the points in order.
PointNode* polygonFrom(const std::vector<Point3>& points);
// Replaces the polygon's points, dropping collinear vertices.
void replacePoints(ContourNode& polygon, PointNode* points);

enum class PairOutcome { Unchanged, Changed, DropFirst, DropSecond };
using PairStep = PairOutcome (*)(ContourNode& first, ContourNode& second);

// Turns every polygon of the list counter-clockwise, the way the union steps walk them.
void orientCounterClockwise(ContourNode* polygons);

// Runs the step on every pair (first before second), all polygons turned counter-clockwise
// first, and repeats until a full pass changes nothing, freeing the polygons the step drops. Every change removes a polygon or vertices,
// so the passes end; a bound on them stops a step that keeps changing regardless.
ContourNode* repeatOverPairs(ContourNode* polygons, PairStep step);

// The plan area enclosed by a simple polygon (shoelace), positive counter-clockwise, and its
// size.
double signedShoelaceArea(const PointNode* polygon);
double shoelaceArea(const PointNode* polygon);

// The midpoint of the edge from v to its successor.
Point3 edgeMidpoint(PointNode* polygon, const PointNode* v);

}  // namespace trlv
