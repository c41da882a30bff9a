// Runtime classes of the wall preview entities.
#include "walls/drawing/wall_preview_entities.h"

namespace trlv {

// Defines the runtime classes of three wall preview entities and draws the side-editing one as
// three separate two-point lines in one colour, leaving the old stretch from a to b itself
// undrawn.
TRLV_DEFINE_MODULE_CLASS(TRLV_MUROESTERNO, AcDbEntity)
TRLV_DEFINE_MODULE_CLASS(TRLV_MUROJ, AcDbEntity)
TRLV_DEFINE_MODULE_CLASS(TRLV_EMUROENT, AcDbEntity)

bool TRLV_EMUROENT::worldDraw(AcGiWorldDraw* mode) {
  constexpr std::uint16_t kPreviewColour = 2;
  mode->subEntityTraits().setColor(kPreviewColour);
  auto draw = [&](const Point3& from, const Point3& to) {
    const AcGePoint3d line[2] = {AcGePoint3d(from.x, from.y, from.z), AcGePoint3d(to.x, to.y, to.z)};
    mode->geometry().polyline(2, line);
  };
  draw(a, c);
  draw(c, d);
  draw(d, b);
  return true;
}

}  // namespace trlv
