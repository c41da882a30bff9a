// Drawing the build-ups of the floor's walls: per wall one anonymous block of the lines
// between the layers and a hatch per layer, inserted on the floor's build-up layer.
#include <strings.h>

#include <cmath>
#include <memory>
#include <vector>

#include "adsapi.h"
#include "core/geometry/angles.h"
#include "core/geometry/named_block.h"
#include "core/geometry/polygon_cleanup.h"
#include "core/geometry/resbuf_helpers.h"
#include "core/geometry/selection_helpers.h"
#include "core/layers/catalogue_layer.h"
#include "core/layers/layer_catalogue.h"
#include "dbapi.h"
#include "edapi.h"
#include "utilities/hatch/hatch_plane.h"
#include "walls/model/build_up_bands.h"
#include "walls/model/wall_model.h"

namespace trlv {
namespace {

constexpr int kPlaceholderScale = 199;                  // from this scale on the placeholder draws lines only
constexpr const char* kPlaceholderLayer = "ldadefinire";  // the layer of the build-up still to be defined
constexpr int kBlockNameSize = 260;

void toAds(const Point3& p, ads_point out) {
  out[0] = p.x;
  out[1] = p.y;
  out[2] = p.z;
}

void makeLine(const Point3& a, const Point3& b, const std::string& layer) {
  ads_point p, q;
  toAds(a, p);
  toAds(b, q);
  ResbufPtr line(acutBuildList(RTDXF0, "LINE", 8, layer.c_str(), 62, 256, 10, p, 11, q, 39, 0.0, 0));
  // A refused line leaves the block without that boundary; the others are still drawn.
  (void)acdbEntMake(line.get());
}

void drawBoundaryLines(std::vector<BuildUpBand>& bands, const std::string* onlyLayer) {
  for (const BuildUpBand& band : bands) {
    for (const PointList& polygon : band.polygons) {
      for (const PointNode* v = polygon.get(); v != nullptr; v = v->next) {
        if (v->edgeCode == 0) continue;
        const Point3& next = v->next != nullptr ? v->next->point : polygon->point;
        makeLine(v->point, next, onlyLayer != nullptr ? *onlyLayer : band.layer);
      }
    }
  }
}

bool startAnonymousBlock() {
  ads_point origin = {0, 0, 0};
  ResbufPtr header(acutBuildList(RTDXF0, "BLOCK", 2, "*U", 8, "0", 70, 1, 10, origin, 0));
  return acdbEntMake(header.get()) == RTNORM;
}

bool endAnonymousBlock(char (&name)[kBlockNameSize]) {
  ResbufPtr end(acutBuildList(RTDXF0, "ENDBLK", 0));
  return acdbEntMake(end.get()) == RTNORM && acedGetInput(name, kBlockNameSize) == RTNORM;
}

bool hatchable(const BuildUpBand& band) {
  if (strcasecmp(band.pattern.c_str(), "0") == 0 || band.polygons.empty()) return false;
  for (const PointList& p : band.polygons) {
    if (countNodes(p.get()) < 3) return false;
  }
  return true;
}

// The band's hatch, built at z 0 and moved up to the floor; null when the host cannot make it
// (the message is printed) or evaluate it.
std::unique_ptr<AcDbHatch> bandHatch(const BuildUpBand& band, double elevation) {
  std::unique_ptr<AcDbHatch> hatch =
      newPatternHatch(band.layer.c_str(), band.angle * 180.0 / piValue, band.scale, band.pattern.c_str());
  if (!hatch) return nullptr;
  for (const PointList& polygon : band.polygons) {
    PointList loop(removeFoldBacks(copyPointList(polygon.get())));
    std::vector<AcGePoint2d> vertices;
    for (const PointNode* v = loop.get(); v != nullptr; v = v->next) vertices.emplace_back(v->point.x, v->point.y);
    if (vertices.empty()) continue;
    vertices.push_back(vertices.front());
    if (hatch->appendLoop(AcDbHatch::kExternal, vertices, {}) != Acad::eOk) return nullptr;
  }
  if (!evaluatePatternHatch(*hatch)) return nullptr;
  hatch->transformBy(AcGeMatrix3d::translation(AcGeVector3d(0, 0, elevation)));
  return hatch;
}

}  // namespace

void DEFMURI::drawBuildUps() {
  ensureDefaultWallTypes(wallTypes);
  const std::string exact = escapeWildcards(buildUpLayer);
  eraseOnLayer("INSERT", exact.c_str());
  eraseOnLayer("LINE", exact.c_str());
  if (pairs == nullptr) {
    acutPrintf("\nCannot recognize walls in the current drawing");
    return;
  }
  PXR_LAYERC catalogue;
  catalogue.load(kLayerCatalogueFile);
  for (WallPair* pair = pairs; pair != nullptr; pair = pair->next) {
    if (pair->partner->external != 0) std::swap(pair->side, pair->partner);
    std::vector<BuildUpBand> bands = ComputeBuildUps(*this, *pair);
    if (bands.empty()) continue;
    const bool block = !(scale >= kPlaceholderScale && strcasecmp(bands.front().layer.c_str(), kPlaceholderLayer) == 0);
    if (block && !startAnonymousBlock()) continue;
    for (BuildUpBand& band : bands) makeCatalogueLayer(band.layer, catalogue, false, floorElevation, true, nullptr);
    drawBoundaryLines(bands, block ? nullptr : &buildUpLayer);
    if (!block) continue;
    char name[kBlockNameSize];
    if (!endAnonymousBlock(name)) continue;
    for (const BuildUpBand& band : bands) {
      if (!hatchable(band)) continue;
      if (std::unique_ptr<AcDbHatch> hatch = bandHatch(band, floorElevation)) appendToNamedBlock(std::move(hatch), name);
    }
    ads_point origin = {0, 0, 0};
    ResbufPtr insert(acutBuildList(RTDXF0, "INSERT", 2, name, 8, buildUpLayer.c_str(), 10, origin, 50, 0.0, 0));
    (void)acdbEntMake(insert.get());  // a refused insert leaves an unused block, nothing else
  }
}

}  // namespace trlv
