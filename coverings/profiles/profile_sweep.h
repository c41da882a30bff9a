// The sweep of one closed profile along a path: a band of four-sided faces between the
// sections of every two successive vertices, and a planar cap on each end of an open path.
#pragma once

#include "core/geometry/point_list.h"
#include "coverings/profiles/profile_sections.h"

namespace trlv {

// Where the faces of a sweep go (3DFACE entities, or face objects of a block).
class FaceSink {
 public:
  virtual ~FaceSink() = default;
  // The four corners and the invisible-edge bits of group 70 (1 first edge ... 8 fourth);
  // false when the face was not made.
  virtual bool face(const Point3 corners[4], int invisibleEdges) = 0;
};

// Sweeps the profile (closed, counter-clockwise, in its own plane coordinates) along the path
// of at least two points: the section at each vertex by sectionAtVertex (a closed path's
// first vertex has the last two as its neighbours), between two sections one face per profile
// point u with its match t, corners u, t, the point after t, the point after u, every edge
// visible; open: caps at both ends; closed: faces from the last section back to the first.
// False when a face or a cap could not be made (the others are made all the same).
bool sweepAlongPath(const PointNode* path, bool closed, const PointNode* profile,
                    SectionRules& rules, FaceSink& sink);

// The planar face that closes the section: its points in the coordinates of its plane
// (through its second point), counter-clockwise, triangulated and written as triangles whose
// edges are visible exactly where they are edges of the section. A section without a plane
// gets no cap (true); false when a triangle was not made.
bool writeEndCap(const PointNode* section, FaceSink& sink);

}  // namespace trlv
