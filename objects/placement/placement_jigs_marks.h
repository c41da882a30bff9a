// The two small jigs of the fixed-point and dimension-text commands: the arrowheads dragged
// along an opening's axis while the user gives the distance of its dimension text, and the
// square that marks the current fixed point while the user chooses one. The commands own the
// prompts, the loops and the answers.
#pragma once

#include <memory>

#include "edapi.h"
#include "objects/object_preview_entities.h"

namespace trlv {

class AJIG_SQUOTA : public AcEdJig {
 public:
  // [working drawing] With its preview made.
  AJIG_SQUOTA();

  // The distance from the base point at the jig's elevation (ELEVATION given back after);
  // keyword "Inside" when measured from outside, "Outside" otherwise.
  DragStatus sampler() override;
  // The arrowheads at the distance by the arrow style: 0 one pointing along the direction,
  // 2 one pointing against it, 1 two meeting at the point; any other style changes nothing.
  bool update() override;
  AcDbEntity* entity() const override { return preview.get(); }

  int outside = 0;
  int arrowStyle = 0;
  double elevation = 0.0;
  double distance = 0.0;
  double lastDistance = 0.0;
  double direction = 0.0;
  Point3 basePoint;
  std::unique_ptr<TRLV_SQUOTAENT> preview;
};

class AJIG_SPFISSI : public AcEdJig {
 public:
  // [working drawing] With its preview made.
  AJIG_SPFISSI();

  // A point (3D, Enter accepted, keyword "Next") that is not kept: every sample redraws.
  DragStatus sampler() override;
  // The square about the preview's centre, which the command sets; the cursor moves nothing.
  bool update() override;
  AcDbEntity* entity() const override { return preview.get(); }

  std::unique_ptr<TRLV_SPFISSIENT> preview;
};

}  // namespace trlv
