// The geometry of a POV-Ray scene: the ground plane and every 3D face of the drawing (those in
// block references too) as polygons with the texture of their layer.
#pragma once

#include <string>

namespace trlv {

struct PovGeometrySettings {
  double textureScaleFactor = 100.0;  // unit factor / 0.01
  bool groundPlane = false;
  double groundElevation = 0.0;
};

// [working drawing] Appends the statements to scene.
void writePovGeometry(const PovGeometrySettings& settings, std::string& scene);

}  // namespace trlv
