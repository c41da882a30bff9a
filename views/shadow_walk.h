// The walk shared by the shadow clipping operations: from a flagged vertex of the clipped
// polygon, along whichever boundary each step chooses, until the piece closes.
#pragma once

#include "views/shadow_piece.h"

namespace trlv {

// The vertexIndex of the clipped polygon's vertices; the clipping polygon's hold 0.
constexpr int kClippedVertex = 1;

struct ShadowWalk {
  PointNode* clipped;
  PointNode* clipping;
  ShadowPiece piece;
  Point3 previous;
  PointNode* current;
};

// An operation's choices: the next vertex from a vertex of either polygon, whether a next
// vertex closes the piece started at start, whether a closed piece is kept, and whether the
// start's successor edge counts as walked from the outset.
struct WalkRules {
  PointNode* (*fromClipped)(ShadowWalk& walk);
  PointNode* (*fromClipping)(ShadowWalk& walk);
  bool (*closes)(const ShadowWalk& walk, const PointNode* next, const PointNode* start);
  bool (*keep)(const ShadowPiece& piece);
  bool clearSecond;
};

// The pieces walked from every vertex of the clipped polygon whose edge flag is set, in
// front of one another (the last walked first). A walk that comes back to a vertex it took
// after its first went astray and gives no piece.
ContourNode* walkShadowPieces(PointNode* clipped, PointNode* clipping, const WalkRules& rules);

PointNode* firstFlagged(PointNode* polygon);

}  // namespace trlv
