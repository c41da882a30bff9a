// The block of a wall-face hatch: the hatch in the face's plane and the outline lines.
#include <string>

#include "core/geometry/named_block.h"
#include "core/layers/floor_layer_names.h"
#include "edapi.h"
#include "utilities/hatch/hatch_engine.h"
#include "utilities/hatch/hatch_plane.h"
#include "utilities/hatch/hatch_xdata.h"

namespace trlv {
namespace {

constexpr std::size_t kBlockNameSize = 256;
constexpr const char* kOutlineSuffix = "_c";

// A line on the layer from each vertex whose edge code is 0 to the next of its loop.
bool makeOutlineLines(const ContourNode* loops, const std::string& layer) {
  bool made = true;
  for (const ContourNode* loop = loops; loop != nullptr; loop = loop->next) {
    for (const PointNode* p = loop->head; p != nullptr; p = p->next) {
      if (p->edgeCode != 0) continue;
      const PointNode* q = p->next != nullptr ? p->next : loop->head;
      ads_point from = {p->point.x, p->point.y, p->point.z};
      ads_point to = {q->point.x, q->point.y, q->point.z};
      ResbufPtr line(acutBuildList(RTDXF0, "LINE", 8, layer.c_str(), 62, 256, 39, 0.0, 10, from,
                                   11, to, 0));
      made = acdbEntMake(line.get()) == RTNORM && made;
    }
  }
  return made;
}

// Starts the anonymous block, makes its lines and ends it; blockName gets the name the host
// gave it. False when the host refused the block.
bool makeOutlineBlock(const ContourNode* loops, const std::string& layer, std::string& blockName) {
  const ads_point base = {0.0, 0.0, 0.0};
  ResbufPtr header(acutBuildList(RTDXF0, "BLOCK", 2, "*U", 8, "0", 70, 1, 10, base, 0));
  if (acdbEntMake(header.get()) != RTNORM) return false;
  bool made = makeOutlineLines(loops, layer);
  ResbufPtr end(acutBuildList(RTDXF0, "ENDBLK", 0));
  char name[kBlockNameSize] = {};
  made = acdbEntMake(end.get()) == RTNORM && made;
  if (!made || acedGetInput(name, sizeof name) != RTNORM) return false;
  blockName = name;
  return true;
}

// Appends the hatch to the block's record, which then owns it.
// The hatch of the face in the block, when the pattern can be drawn at the scale.
void addFaceHatch(const ContourNode* loops, const HatchPlane& plane, const std::string& layer,
                  const HatchTag& tag, const std::string& blockName) {
  std::unique_ptr<AcDbHatch> hatch =
      newPatternHatch(layer.c_str(), tag.angle, tag.scale, tag.pattern.c_str());
  if (!hatch || !addHatchLoops(*hatch, loops, plane.inverse, 0.0)) return;
  if (!evaluatePatternHatch(*hatch)) return;
  hatch->transformBy(plane.matrix);
  appendToNamedBlock(std::move(hatch), blockName.c_str());
}

// The block reference at the origin on the layer, with the data.
void insertTaggedBlock(const std::string& blockName, const HatchTag& tag, const ContourNode* loops) {
  registerHatchApplication();
  const ads_point origin = {0.0, 0.0, 0.0};
  ResbufPtr insert(acutBuildList(RTDXF0, "INSERT", 2, blockName.c_str(), 8, tag.layer.c_str(),
                                 10, origin, 50, 0.0, -3, 0));
  resbuf* last = insert.get();
  while (last->rbnext != nullptr) last = last->rbnext;
  last->rbnext = hatchXData(tag, loops, 0.0, true).release();
  acdbEntMake(insert.get());  // a refused reference leaves the block unused, nothing worse
}

}  // namespace

void createWallHatchBlock(const ContourNode* loops, const char* layer, const double* angle,
                          const double* scale, const char* pattern, const double* offset) {
  const double shift = offset != nullptr ? *offset : 0.0;
  HatchPlane plane;
  if (!usableBoundary(loops) || !hatchPlane(loops, 0.0, shift, plane)) return;
  std::string base;
  layerBaseName(layer, base);
  std::string blockName;
  if (!makeOutlineBlock(loops, base + kOutlineSuffix, blockName)) return;
  HatchTag tag{kHatchWallBlock, *scale, *angle, pattern, plane.a, plane.b, plane.c, layer, shift};
  addFaceHatch(loops, plane, base, tag, blockName);
  insertTaggedBlock(blockName, tag, loops);
}

}  // namespace trlv
