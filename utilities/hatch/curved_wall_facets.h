// The hatch of a curved wall face as a row of flat facets along its arc: chords of the plot
// scale's chord length whose divisions lie at multiples of the angular step counted from
// angle 0, so that facets of neighbouring walls meet; the pattern runs on from facet to facet
// by the developed length before each. Only the base and the top of a facet get lines.
#pragma once

#include <vector>

#include "core/geometry/point3.h"
#include "core/geometry/point_list.h"
#include "utilities/hatch/covering_walk.h"

namespace trlv {

// One wall ARC of the face: its angles and whether its top stays where it is under the slabs
// (the wall side's height kept under slabs is not 0).
struct CurvedFaceArc {
  double startAngle = 0.0;
  double endAngle = 0.0;
  bool keepsHeight = false;
};

// An opening of the face: its angles on the curved wall, the first points of its two jamb
// lists, and the z range of its outline (none when it has none).
struct CurvedOpening {
  double startAngle = 0.0;
  double endAngle = 0.0;
  Point3 startJamb, endJamb;
  bool hasZRange = false;
  double zMin = 0.0, zMax = 0.0;
};

// The face: centre, radius and angles (counter-clockwise), its arcs and its openings.
struct CurvedWallFace {
  ArcData arc;
  std::vector<CurvedFaceArc> arcs;
  std::vector<CurvedOpening> openings;
};

// One facet of the row, from previous to next (unwrapped angles: the first division at or
// after the face's start angle, each next one step further).
struct CurvedFacet {
  double previous = 0.0;
  double next = 0.0;
  double offset = 0.0;       // the developed length of the facets before it
  bool followsCoverings = false;
  int opening = -1;          // the index of the opening that goes with it, -1 none
};

// The facets of the face for the chord length; none when the chord is not positive, the
// radius below EPS or the chord above 1.999 times the radius (no step fits).
std::vector<CurvedFacet> curvedFacetPlan(const CurvedWallFace& face, double chord, bool withCoverings);

// The heights of the hatch: the floor elevation plus the bottom and plus the top.
struct FacetHeights {
  double bottom = 0.0;
  double top = 0.0;
};

// The outlines of one facet, each the outer loop of its own block: the facet clipped to the
// face's angles, less its opening; the top under the coverings when it follows them (given).
// Base and top edges carry edge code 0, divisions, jambs, sills and heads code 1.
std::vector<PointList> curvedFacetLoops(const CurvedWallFace& face, const CurvedFacet& facet, FacetHeights heights,
                                        const CoveringWalk* coverings);

// [in a command] Hatches the face as its facets, each outline a wall-face hatch block on the
// layer (the pattern offset running on along the facets). Nothing for a face no step fits.
void hatchCurvedWallFace(const CurvedWallFace& face, const char* layer, double angle, double scale,
                         const char* pattern, FacetHeights heights, double chord, const CoveringWalk* coverings);

}  // namespace trlv
