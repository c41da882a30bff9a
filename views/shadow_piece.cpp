// Pieces of shadow walks.
#include "views/shadow_piece.h"

#include <algorithm>
#include <limits>

namespace trlv {

// Gathers a walk's vertices as copies linked at the tail, so changing a copy's mark leaves the
// source polygon alone, then passes the whole chain to a contour and starts again empty.
void ShadowPiece::append(const PointNode& vertex) {
  PointNode* copy = newPointNode(vertex.point.x, vertex.point.y, vertex.point.z, 0,
                                 vertex.vertexIndex, vertex.contourIndex, vertex.mark);
  copy->userValue = vertex.userValue;
  if (m_last == nullptr)
    m_points.reset(copy);
  else
    m_last->next = copy;
  m_last = copy;
  ++m_size;
}

bool ShadowPiece::takenAfterFirst(int number) const {
  // Reads the first node unchecked, so the piece must not be empty, as it is after pushOnto.
  for (const PointNode* v = m_points->next; v != nullptr; v = v->next)
    if (v->contourIndex == number) return true;
  return false;
}

double ShadowPiece::lowestHeight() const {
  // An empty piece gives infinity.
  double lowest = std::numeric_limits<double>::infinity();
  for (const PointNode* v = m_points.get(); v != nullptr; v = v->next)
    lowest = std::min(lowest, v->userValue);
  return lowest;
}

ContourNode* ShadowPiece::pushOnto(ContourNode* list) {
  ContourNode* piece = newContour(m_points.release());
  piece->count = m_size;
  piece->next = list;
  m_last = nullptr;
  m_size = 0;
  return piece;
}

}  // namespace trlv
