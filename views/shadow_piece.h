// The piece a shadow walk builds: copies of the vertices it takes, in order, with their
// numbers, heights and marks.
#pragma once

#include "core/geometry/contour_list.h"

namespace trlv {

class ShadowPiece {
 public:
  explicit ShadowPiece(const PointNode& first) { append(first); }
  void append(const PointNode& vertex);
  const Point3& firstPoint() const { return m_points->point; }
  // Whether a vertex of this number was taken after the first: the walk went astray.
  bool takenAfterFirst(int number) const;
  void setLastMark(std::uint8_t mark) { m_last->mark = mark; }
  int size() const { return m_size; }
  double lowestHeight() const;
  // The finished piece, in front of the list; the piece is left empty.
  ContourNode* pushOnto(ContourNode* list);

 private:
  PointList m_points;
  PointNode* m_last = nullptr;
  int m_size = 0;
};

}  // namespace trlv
