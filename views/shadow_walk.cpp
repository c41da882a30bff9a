// The boundary walk of the shadow clipping operations.
#include "views/shadow_walk.h"

namespace trlv {

PointNode* firstFlagged(PointNode* polygon) {
  for (PointNode* v = polygon; v != nullptr; v = v->next)
    if (v->edgeCode != 0) return v;
  return nullptr;
}

namespace {

// Every step appends a vertex number not yet taken after the first, so the walk ends.
bool walkPiece(ShadowWalk& walk, const PointNode* start, const WalkRules& rules) {
  while (true) {
    PointNode* next = walk.current->vertexIndex == kClippedVertex ? rules.fromClipped(walk)
                                                                   : rules.fromClipping(walk);
    if (rules.closes(walk, next, start)) return true;
    if (walk.piece.takenAfterFirst(next->contourIndex)) return false;
    walk.piece.append(*next);
    walk.previous = walk.current->point;
    walk.current = next;
  }
}

}  // namespace

ContourNode* walkShadowPieces(PointNode* clipped, PointNode* clipping, const WalkRules& rules) {
  ContourNode* result = nullptr;
  for (PointNode* start = firstFlagged(clipped); start != nullptr;
       start = firstFlagged(clipped)) {
    start->edgeCode = 0;
    PointNode* second = nextVertex(clipped, start);
    if (rules.clearSecond) second->edgeCode = 0;
    ShadowWalk walk{clipped, clipping, ShadowPiece(*start), start->point, second};
    walk.piece.append(*second);
    if (walkPiece(walk, start, rules) && rules.keep(walk.piece))
      result = walk.piece.pushOnto(result);
  }
  return result;
}

}  // namespace trlv
