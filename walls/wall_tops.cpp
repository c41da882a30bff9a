// The horizontal faces that close the tops of the pillars of a floor.
#include <cmath>

#include "core/geometry/face_writer.h"
#include "core/geometry/polygon_orientation.h"
#include "core/geometry/triangulate.h"
#include "core/geometry/xdata_names.h"
#include "core/layers/entity_floor.h"
#include "walls/entity_names.h"
#include "walls/face_walks.h"
#include "walls/wall_mesh.h"

namespace trlv {
namespace {

constexpr double kFloorMatch = 1.1920928955078125e-7;  // floor elevations compare to single precision

}  // namespace

// Selects entities by their pillar outline data, whatever their floor, and keeps those at the
// given elevation. With 3.0 asked for, a pillar at 3.0000001 matches and one at 3.000001 is
// skipped.
void closePillarTops(const char* layer, double elevation) {
  HeldSelection pillars;
  selectCarrying(xdata::kPillarOutline, pillars);
  for (std::int32_t i = 0; i < pillars.length(); ++i) {
    ads_name pillar;
    // The elevation is compared only after it has been read successfully; a pillar whose floor
    // cannot be read is passed over.
    double z = 0.0;
    if (!pillars.name(i, pillar) || !entityFloorElevation(pillar, z, nullptr, false) ||
        std::fabs(z - elevation) > kFloorMatch) {
      continue;
    }
    PointNode* outline = orientPolygon(kOrientCounterClockwise, readPillarOutline(pillar), nullptr);
    int index = 0;
    // Numbered after orienting, so that the indices follow the final order of the points, from 0.
    for (PointNode* p = outline; p != nullptr; p = p->next) p->vertexIndex = index++;
    // Fewer than three points enclose no area; an empty outline also ends here.
    if (index < 3) {
      freePoints(outline);
      continue;
    }
    Matrix4 identity;
    identityMatrix(identity);
    writeFaces(layer, triangulatePolygon(outline, index - 1, identity));
  }
}

}  // namespace trlv
