// The scene's light sources, one for each light object of the drawing.
#include "uicommon.h"
#include "views/pov/pov_scene.h"
#include "views/vrml/light_object.h"

namespace trlv {

void CPovRay::writePovLights() {
  for (const LightObject& light : drawingLights(m_unitFactor)) {
    // With radiosity alone asked for, the user may still keep the lights of the drawing.
    if (m_radiosityOn && m_withoutLights &&
        AfxMessageBox("As option you have: Without conventional lighting. Ignore the lights in the drawing?",
                      MB_YESNO) == IDYES)
      return;
    const Point3& p = light.position;
    const Point3& t = light.litPoint;
    const double scale = 2.0 * light.intensity / 255.0;
    const double r = light.colour[0] * scale, g = light.colour[1] * scale, b = light.colour[2] * scale;
    switch (static_cast<LightKind>(light.kind)) {
      case LightKind::Point:
        line("light_source { <%.2f, %.2f, %.2f> color <%.2f, %.2f, %.2f>}", p.x, p.y, p.z, r, g, b);
        break;
      case LightKind::Spot:
        line("light_source { <%.2f, %.2f, %.2f> color <%.2f, %.2f, %.2f> spotlight radius %.2f "
             "falloff %.2f tightness %.2f point_at <%.2f, %.2f, %.2f>}",
             p.x, p.y, p.z, r, g, b, light.radius, light.falloff, light.tightness, t.x, t.y, t.z);
        break;
      case LightKind::Parallel:
        line("light_source { <%.2f, %.2f, %.2f> color <%.2f, %.2f, %.2f> parallel point_at "
             "<%.2f, %.2f, %.2f>}",
             p.x, p.y, p.z, r, g, b, t.x, t.y, t.z);
        break;
    }
  }
}

}  // namespace trlv
