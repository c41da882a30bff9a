// The jig of EDITWALL: the stretch of a wall side dragged parallel to itself, by a
// displacement (towards or away from the opposite side) or as the new wall width measured
// from the opposite side; its preview draws the old stretch joined to the new one.
#pragma once

#include <cstdint>
#include <memory>

#include "core/geometry/point3.h"
#include "edapi.h"
#include "walls/drawing/wall_preview_entities.h"
#include "walls/model/floor_walls_model.h"

namespace trlv {

inline constexpr std::int32_t kDragWidth = 0;
inline constexpr std::int32_t kDragDisplacement = 1;

// Sets the host variable ELEVATION for the life of the scope and restores it after.
class ScopedElevation {
 public:
  explicit ScopedElevation(double elevation);
  ~ScopedElevation();
  ScopedElevation(const ScopedElevation&) = delete;
  ScopedElevation& operator=(const ScopedElevation&) = delete;

 private:
  double m_old;
};

class AJIG_EMURO : public AcEdJig {
 public:
  AJIG_EMURO();
  // The prompt and keyword list of the current mode.
  const char* modePrompt() const;
  const char* modeKeywords() const;

  DragStatus sampler() override;
  bool update() override;
  AcDbEntity* entity() const override;

  std::int32_t outward = 1;
  std::int32_t mode = kDragDisplacement;
  double elevation = 0.0;
  double distance = 0.0;
  double lastDistance = 0.0;
  double oppositeDistance = 0.0;
  double crossAngle = 0.0;
  double width = 0.0;
  Point3 basePoint;
  WallFace* face = nullptr;
  WallFace* startNeighbour = nullptr;
  WallFace* endNeighbour = nullptr;
  std::unique_ptr<TRLV_EMUROENT> preview;
};

}  // namespace trlv
