// The transient slab-contour entity the covering jigs draw: the contours given so far, each
// visible edge as a segment. It is never added to a drawing.
#pragma once

#include "core/geometry/contour_list.h"
#include "core/records/module_class.h"
#include "dbapi.h"

namespace trlv {

class TRLV_COPJ : public AcDbEntity {
 public:
  TRLV_DECLARE_MODULE_CLASS(TRLV_COPJ);

  // The contours shown; not owned, they must outlive the drawing.
  void setContours(const ContourNode* contours) { m_contours = contours; }
  const ContourNode* contours() const { return m_contours; }

  // Every edge whose code is not 0, from its vertex to the next: colour 3 for a negative
  // code (marked invisible while drawn), 7 otherwise; a contour of fewer than three
  // vertices shows only its first such edge.
  bool subWorldDraw(AcGiWorldDraw* draw) const;
  bool worldDraw(AcGiWorldDraw* draw) override { return subWorldDraw(draw); }

 private:
  const ContourNode* m_contours = nullptr;
};

}  // namespace trlv
