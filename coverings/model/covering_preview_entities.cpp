// Runtime class and drawing of the slab-contour preview entity.
#include "coverings/model/covering_preview_entities.h"

namespace trlv {

TRLV_DEFINE_MODULE_CLASS(TRLV_COPJ, AcDbEntity)

namespace {

constexpr std::uint16_t kMarkedColour = 3;
constexpr std::uint16_t kEdgeColour = 7;

AcGePoint3d toGePoint(const Point3& p) { return AcGePoint3d(p.x, p.y, p.z); }

}  // namespace

bool TRLV_COPJ::subWorldDraw(AcGiWorldDraw* draw) const {
  for (const ContourNode* contour = m_contours; contour != nullptr; contour = contour->next) {
    // Two vertices make one segment, which the way back to the first vertex would draw again.
    const bool firstEdgeOnly = countNodes(contour->head) < 3;
    for (PointNode* v = contour->head; v != nullptr; v = v->next) {
      if (v->edgeCode == 0) continue;
      // For the last vertex nextVertex gives the first, which closes the contour.
      const AcGePoint3d edge[2] = {toGePoint(v->point),
                                   toGePoint(nextVertex(contour->head, v)->point)};
      // Set before the polyline, since the colour applies to what is drawn after it.
      draw->subEntityTraits().setColor(v->edgeCode < 0 ? kMarkedColour : kEdgeColour);
      draw->geometry().polyline(2, edge);
      if (firstEdgeOnly) break;
    }
  }
  return true;
}

}  // namespace trlv
