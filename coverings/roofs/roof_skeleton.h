// The hip roof of one common slope as the straight skeleton of its eave polygon, found by the
// events of the shrinking wavefront: edge events (an edge shrinks to nothing) and split events
// (a reflex vertex runs into an edge), taken in the order of their height.
//
// Events that fall together (four planes through one point, parallel eaves, collinear eaves)
// are told apart by a deterministic perturbation of the eave vertices far below the drawing
// tolerance: the wavefront then meets them one after the other, and every node of the
// skeleton is recomputed from the unperturbed planes of the pitches that meet there, so that
// simultaneous events at one point give one point. Each plane's face is the cycle of the
// skeleton arcs that bound it.
//
// Valid input: a simple counter-clockwise polygon of at least 3 vertices with no edge shorter
// than drawingTolerance and no vertex straight between its neighbours; the eave vertices at
// one elevation. Any other input may give no roof (empty result), never a wrong one that the
// roof check would not catch.
#pragma once

#include <vector>

#include "core/geometry/point3.h"

namespace trlv {

// How the wavefront finds the edge a reflex vertex runs into. Both give the same roof.
enum class SplitSearch {
  // Each reflex vertex queues only its earliest candidate edge; the next one only when that
  // one proved no split. Vertices mostly end in an edge event first: few candidates are queued.
  Lazy,
  // Each reflex vertex queues a candidate against every edge at once: the reference.
  Full,
};

// One face per eave edge, in the order of the solver's plane list (the face of the last edge,
// from vertex n-1 to vertex 0, first, then backwards along the polygon); each face is closed
// and counter-clockwise, its last two vertices the start and end of its eave edge, and every
// point at the eave elevation plus slope / 100 times its plan distance from that eave line.
// Empty when the wavefront does not close. Each variant perturbs the vertices differently:
// where events lie closer than the perturbation tells apart, another variant may resolve them.
std::vector<std::vector<Point3>> hipRoofSkeleton(const std::vector<Point3>& eaves, double slope,
                                                 unsigned variant = 0, SplitSearch search = SplitSearch::Lazy);

}  // namespace trlv
