// The extended data that follows its entity through the edit commands: world positions (1011)
// are moved, turned, scaled and mirrored with it, world displacements (1012) turned, scaled
// and mirrored, world directions (1013) turned and mirrored, distances (1041) and scale
// factors (1042) scaled. STRETCH moves the world positions that lie in its window.
//
// The new data is worked out first, while the entity is still as it was, so that a command can
// leave alone an entity whose data would leave the range of finite numbers before it changes
// anything.
#pragma once

#include "adsapi.h"
#include "cmds/edit_curve_geometry.h"
#include "dbapi.h"

namespace trlvhost {

class XDataChange {
 public:
  // [entity open for read] The data under the transform the entity is to take.
  static XDataChange transformed(const AcDbEntity& entity, const AcGeMatrix3d& xform);
  // [entity open for read] The data with the world positions inside the window moved.
  static XDataChange stretched(const AcDbEntity& entity, const PlanWindow& window,
                               const AcGeVector3d& move);

  // Every new value is a finite number.
  bool finite() const { return m_finite; }
  // [entity open for write] Gives the entity its new data; nothing when none of it changed.
  Acad::ErrorStatus applyTo(AcDbEntity& entity) const;

 private:
  ResbufPtr m_data;
  bool m_changed = false;
  bool m_finite = true;
};

}  // namespace trlvhost
