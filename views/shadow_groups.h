// Shadow face groups: the faces of one layer lying in one plane, with the outlines of each
// group as polygons whose holes are bridged in, and the culling of faces hidden behind them.
//
// Ownership: groupShadowFaces hands the group list to the caller, who passes it to
// computeShadows and frees it (freeShadowGroups). A group refers to its faces without owning
// them; it owns its outlines.
#pragma once

#include <deque>
#include <string>

#include "core/geometry/contour_list.h"
#include "geapi.h"
#include "views/face_node.h"
#include "views/shadow_grid.h"

namespace trlv {

// The indices of a cell range in a ContourNode's or a face record's six ints.
enum CellIndex : int { kLowI = 0, kLowJ = 1, kLowK = 2, kHighI = 3, kHighJ = 4, kHighK = 5 };

// An outline's count: a standalone quadrilateral, or an outline traced along edge chains.
constexpr int kStandaloneOutline = 1;
constexpr int kTracedOutline = 0;

struct ShadowGroup {
  ShadowGroup* next = nullptr;
  std::deque<FaceNode*> faces;   // referred to, in front of one another as they joined
  ContourNode* outlines = nullptr;  // owned; while traced, each one's link holds its holes
  std::string layer;
  AcGePlane plane;                  // the first face's, in view coordinates
  double a = 0.0, b = 0.0, c = 0.0, d = 0.0;  // its coefficients
  int number = 0;                   // set by computeShadows
};

ShadowGroup* freeShadowGroups(ShadowGroup* head);

// [working drawing] Groups the faces, traces each group's outlines (in view coordinates, holes
// bridged) and returns the face list ordered from the farthest faces to the nearest, without
// the faces that lie wholly behind an outline. The groups come back through groups (set to
// null first), sorted by the low depth index of their first outline. The faces' cell ranges in
// the grid and their edge marks are set on the way.
FaceNode* groupShadowFaces(FaceNode* faces, const ShadowGrid& grid, ShadowGroup*& groups);

// The steps of groupShadowFaces, in the order it calls them.
void markSharedEdges(ShadowGroup* groups);
// The world-to-plane matrix of each group's plane takes the outlines into plane coordinates,
// where they are traced and nested; groups left without an outline are freed.
ShadowGroup* buildGroupContours(ShadowGroup* groups, const ShadowGrid& grid);
void bridgeGroupHoles(ShadowGroup* groups);
// Frees every face that lies behind an outline of a group (in the groups' order), inside it
// when seen along z and within its cell range; returns the new head of the face list. Groups
// seen edge-on hide nothing.
FaceNode* cullHiddenFaces(ShadowGroup* groups, FaceNode* faces);

// The chain of points from end back to start along unused edges of the group (end first,
// start left out), marking the edges it takes; null when there is none within 500 steps.
PointNode* traceEdgeChain(ShadowGroup& group, const Point3& start, const Point3& end,
                          const Point3& previous);

}  // namespace trlv
