// The pieces of a covering's block: its faces and lines made with the host's entity maker,
// and the flags of the triangles that cover its area.
#pragma once

#include "core/geometry/contour_list.h"
#include "core/geometry/resbuf_chain.h"

namespace trlv {

class CFALDA;

// Bits of a 3DFACE's invisible-edge flags (group 70): corner 1 to 2, 2 to 3, 3 to 4, 4 to 1.
inline constexpr int kHideEdge12 = 1;
inline constexpr int kHideEdge23 = 2;
inline constexpr int kHideEdge34 = 4;
inline constexpr int kHideEdge41 = 8;
inline constexpr int kHideAllEdges = 15;

// Writes the entities of one block, every corner lowered by the elevation; an empty layer
// name makes nothing.
struct BlockPen {
  double elevation = 0.0;
  void face(const char* layer, const Point3 corners[4], int flags) const;
  void line(const char* layer, const Point3& from, const Point3& to) const;
};

// flags[0] (bottom face) and flags[1] (top face) of the triangle a, b, c of ring nodes:
// 8, plus for each edge a-b (1), b-c (2), c-a (4) its weight when it is no visible contour
// edge; a visible edge of the outer contour adds weight x kB to the bottom word and weight x
// kT to the top word, a visible hole edge nothing.
void triangleEdgeFlags(int flags[2], const int keyBits[2], const ContourNode* a,
                       const ContourNode* b, const ContourNode* c, ContourNode* contours);

// The covering's data chain from the -3 on: prefix, edge key, thickness, flags word and one
// brace group of vertices and codes per contour.
ResbufPtr coveringDataChain(const CFALDA& covering);

}  // namespace trlv
