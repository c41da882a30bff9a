// The transient entities the wall commands show: the wall-model preview (appended to model
// space while the type assignment runs and erased on every way out), the wall segment of the
// wall jig (walls/drawing/wall_segment.h) and the wall-side editing entity that EDITWALL's jig drags.
#pragma once

#include "core/records/module_class.h"
#include "dbapi.h"
#include "walls/drawing/wall_segment.h"

namespace trlv {

struct WallFace;
struct WallSide;
struct WallPair;

// Draws the faces marked external in colour 8, then the unpaired sides and both sides of each
// pair in their types' colours. The lists are not owned and must outlive the entity's display.
class TRLV_MUROESTERNO : public AcDbEntity {
 public:
  TRLV_DECLARE_MODULE_CLASS(TRLV_MUROESTERNO);
  bool worldDraw(AcGiWorldDraw* mode) override;

  WallFace* faces = nullptr;
  WallSide* sides = nullptr;
  WallPair* pairs = nullptr;
};

// [working drawing] Appends a preview of the lists to model space; a null id when refused or
// when the preview's class is not registered.
AcDbObjectId showWallPreview(WallFace* faces, WallSide* sides, WallPair* pairs);
// [working drawing] Erases the preview; nothing for a null id.
void eraseWallPreview(const AcDbObjectId& preview);

// The stretch of a wall side being moved: a and b its ends on the old side (a nearer to the
// face's start), c and d their new positions. Draws a-c, c-d and d-b in yellow.
class TRLV_EMUROENT : public AcDbEntity {
 public:
  TRLV_DECLARE_MODULE_CLASS(TRLV_EMUROENT);
  bool worldDraw(AcGiWorldDraw* mode) override;

  Point3 a, b, c, d;
};

}  // namespace trlv
