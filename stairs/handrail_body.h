// The bar-shaped body of handrails and parapets: a path of lines and arcs whose underside and
// top rise along it, offset by the bar's width and written as one anonymous block of 3D faces.
#pragma once

#include <string>
#include <vector>

#include "core/geometry/point_list.h"
#include "stairs/path_segment.h"

namespace trlv {

// A quadrilateral the caller adds to the body's block.
struct ExtraFace {
  ExtraFace* next = nullptr;
  Point3 corners[4];
};

class CCorrimano {
 public:
  CCorrimano() = default;
  virtual ~CCorrimano() = default;
  CCorrimano(const CCorrimano&) = delete;
  CCorrimano& operator=(const CCorrimano&) = delete;

  // Shifts the whole path by shift (when |shift| > EPS: to the left with toRight, else to the
  // right) and writes the result back as its geometry, then offsets every segment by the width
  // (to the right with toRight, else to the left) into its offset geometry, consecutive
  // offsets joined. False when a segment cannot be offset or two offsets cannot be joined;
  // the path may then be partly shifted and must not be built.
  bool solvePath(PathSegment* path, bool draw2D, const std::string& layerName, double width,
                 bool toRight, double shift);
  // [working drawing] Defines the block of the solved path (with the extra faces on
  // extraLayer) and leaves its name in blockName; empty when the host refused the block. The
  // layers come from the layer catalogue, "2D" and "3D" put before the name when prefixed.
  void buildBlock(PathSegment* path, const ExtraFace* extraFaces, const std::string& extraLayer,
                  bool prefixed);

  double signedWidth = 0;  // the offset side from the path, positive to the left
  bool draw2D = false;
  std::string layerName, layer2D, layer3D;
  // The side polylines of the line runs, one list per run: path side top and bottom, offset
  // side top and bottom.
  std::vector<PointList> pathTop, pathBottom, offsetTop, offsetBottom;
  std::string blockName;
};

}  // namespace trlv
