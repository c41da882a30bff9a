// The horizontal faces that close the tops of the pillars and walls of a floor.
#include <cmath>
#include <set>
#include <vector>

#include "core/floors/floor_table.h"
#include "core/geometry/face_writer.h"
#include "core/geometry/points.h"
#include "core/geometry/polygon_orientation.h"
#include "core/geometry/triangulate.h"
#include "core/geometry/xdata_names.h"
#include "core/layers/entity_floor.h"
#include "edapi.h"
#include "walls/entity_names.h"
#include "walls/model/face_walks.h"
#include "walls/model/floor_walls_model.h"
#include "walls/model/wall_model.h"
#include "walls3d/wall_mesh.h"

namespace trlv {
namespace {

constexpr double kFloorMatch = 1.1920928955078125e-7;  // floor elevations compare to single precision
constexpr double kSameRectangle = 0.1;  // rectangle numbers within this are one rectangle

// The top of one wall: its first side and its partner, at the first side's top.
struct WallTop {
  Point3 side[2];
  Point3 partner[2];
  double z = 0.0;
  double rectangleNumber = 0.0;
};

WallTop topOf(const WallPair& pair) {
  return {{pair.side->start, pair.side->end}, {pair.partner->start, pair.partner->end}, pair.side->topZ,
          pair.side->rectangleNumber};
}

// The rectangle pairs, those of one rectangle merged: each side spans the farthest two of
// its pieces' ends.
std::vector<WallTop> rectangleTops(const WallPair* pairs) {
  std::vector<WallTop> tops;
  for (const WallPair* p = pairs; p != nullptr; p = p->next) {
    WallTop top = topOf(*p);
    WallTop* same = nullptr;
    for (WallTop& t : tops) {
      if (std::fabs(t.rectangleNumber - top.rectangleNumber) <= kSameRectangle) same = &t;
    }
    if (same == nullptr) {
      tops.push_back(top);
      continue;
    }
    farthestPair(same->side[0], same->side[1], top.side[0], top.side[1], same->side);
    farthestPair(same->partner[0], same->partner[1], top.partner[0], top.partner[1], same->partner);
  }
  return tops;
}

// One 3DFACE over the wall, the partner's ends taken in the first side's direction.
void writeTop(const WallTop& top, const char* layer, int colour) {
  const double cosine = (top.side[1].x - top.side[0].x) * (top.partner[1].x - top.partner[0].x) +
                        (top.side[1].y - top.side[0].y) * (top.partner[1].y - top.partner[0].y);
  const Point3& partnerStart = cosine < 0.0 ? top.partner[1] : top.partner[0];
  const Point3& partnerEnd = cosine < 0.0 ? top.partner[0] : top.partner[1];
  const ads_point c[4] = {{top.side[0].x, top.side[0].y, top.z},
                          {top.side[1].x, top.side[1].y, top.z},
                          {partnerEnd.x, partnerEnd.y, top.z},
                          {partnerStart.x, partnerStart.y, top.z}};
  ResbufPtr face(acutBuildList(RTDXF0, "3DFACE", 8, layer, 62, colour, 10, c[0], 11, c[1], 12, c[2], 13, c[3], 0));
  // A face the host refuses leaves that wall open; the others are written.
  (void)acdbEntMake(face.get());
}

}  // namespace

void closePillarTops(const char* layer, double elevation) {
  HeldSelection pillars;
  selectCarrying(xdata::kPillarOutline, pillars);
  for (std::int32_t i = 0; i < pillars.length(); ++i) {
    ads_name pillar;
    double z = 0.0;
    if (!pillars.name(i, pillar) || !entityFloorElevation(pillar, z, nullptr, false) ||
        std::fabs(z - elevation) > kFloorMatch) {
      continue;
    }
    PointNode* outline = orientPolygon(kOrientCounterClockwise, readPillarOutline(pillar), nullptr);
    int index = 0;
    for (PointNode* p = outline; p != nullptr; p = p->next) p->vertexIndex = index++;
    if (index < 3) {
      freePoints(outline);
      continue;
    }
    Matrix4 identity;
    identityMatrix(identity);
    writeFaces(layer, triangulatePolygon(outline, index - 1, identity));
  }
}

void closeWallTops(const char* layer, int colour, double elevation) {
  closePillarTops(layer, elevation);
  DEFMURI walls;
  CFACCIATE model(getFloorHeight(elevation), elevation, getFloorOption(elevation));
  model.build(true, false, &walls);
  std::vector<WallTop> tops = rectangleTops(walls.pairs);
  const std::set<const WallPair*> rectanglePairs = [&] {
    std::set<const WallPair*> held;
    for (const WallPair* p = walls.pairs; p != nullptr; p = p->next) held.insert(p);
    return held;
  }();
  walls.buildSidesByHeight(model);
  walls.pairSides(false);
  if (walls.pairs == nullptr) {
    acutPrintf("\nCannot recognize walls in the current drawing");
    return;
  }
  for (const WallPair* p = walls.pairs; p != nullptr; p = p->next) {
    if (rectanglePairs.count(p) == 0) tops.push_back(topOf(*p));
  }
  for (const WallTop& top : tops) writeTop(top, layer, colour);
}

}  // namespace trlv
