// What the face meshers share: the wall-plane frame of a stretch of wall, and the filling of
// an outline in that frame, openings cut out, with 3DFACEs.
#pragma once

#include <vector>

#include "core/geometry/matrix4.h"
#include "core/geometry/point_list.h"
#include "walls/model/floor_walls_model.h"

namespace trlv {

inline constexpr std::int32_t kEdgeHidden = 0;
inline constexpr std::int32_t kEdgeDrawn = 1;

// Origin at start, x along start-end in plan, the world z as second axis.
struct WallFrame {
  Matrix4 toFrame;
  Matrix4 toWorld;
};
// False for a stretch of no length in plan.
bool wallFrame(const Point3& start, const Point3& end, WallFrame& frame);

// One corner of an outline being built: the edge that starts at it drawn or not.
struct OutlineVertex {
  Point3 point;
  std::int32_t edgeCode = kEdgeDrawn;
};
using Outline = std::vector<OutlineVertex>;

// A new polygon of the outline mapped into the frame, repeated points removed.
PointNode* outlineInFrame(const Outline& outline, const WallFrame& frame);

// The outlines of the face's openings mapped into the frame in place (each flattened onto the
// face's own plane, so an outline given at another depth cannot leave the face) while it lives; the outlines and the face's references, which
// cutting takes from the face, are given back when it goes, so a face may be meshed again.
class OpeningsInFrame {
 public:
  OpeningsInFrame(WallFace& face, const WallFrame& frame);
  ~OpeningsInFrame();
  OpeningsInFrame(const OpeningsInFrame&) = delete;
  OpeningsInFrame& operator=(const OpeningsInFrame&) = delete;

 private:
  WallFace& m_face;
  OpeningRef* m_refs;
  std::vector<std::pair<PointNode*, PointList>> m_saved;
};

// [working drawing] Fills the polygon (in the frame, consumed) on the layer: the face's
// openings that cross it become notches, those inside it holes (the face may be null:
// no openings).
void fillFramePolygon(PointNode* polygon, WallFace* face, const WallFrame& frame, const char* layer);

}  // namespace trlv
