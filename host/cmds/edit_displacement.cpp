// Base point and second point of the moving commands.
#include "cmds/edit_displacement.h"

#include "cmds/edit_prompts.h"

namespace trlvhost {

// Reduces the prompts' answers to one vector. askBasePoint settles whether the first answer is a
// point or already a displacement, and askDisplacement asks for a second point only in the first
// case. A displacement travels in base as a point measured from the origin, so a caller must test
// the flag before using base.
int askBasePoint(AcGePoint3d& base, bool& displacement) {
  displacement = false;
  const int status = askPoint("\nSpecify base point or [Displacement] <Displacement>: ", base,
                              {0, "Displacement", nullptr});
  if (status == RTNORM) return RTNORM;
  if (status != RTNONE && status != RTKWORD) return RTCAN;
  displacement = true;
  AcGePoint3d typed;
  const int d = askPoint("\nSpecify displacement <0.0000, 0.0000, 0.0000>: ", typed);
  if (d == RTNONE) typed = AcGePoint3d::kOrigin;
  if (!givenOrDefault(d)) return RTCAN;
  base = typed;
  return RTNORM;
}

int askDisplacement(AcGeVector3d& move) {
  AcGePoint3d base;
  bool displacement = false;
  if (askBasePoint(base, displacement) != RTNORM) return RTCAN;
  if (displacement) {
    move = base - AcGePoint3d::kOrigin;
    return RTNORM;
  }
  AcGePoint3d second;
  const int status = askPoint("\nSpecify second point or <use first point as displacement>: ",
                              second, {0, nullptr, &base});
  // With base (3, 4, 0), Enter moves by (3, 4, 0), while a second point (5, 4, 0) moves by (2, 0,
  // 0).
  if (status == RTNONE) {
    move = base - AcGePoint3d::kOrigin;
    return RTNORM;
  }
  if (status != RTNORM) return RTCAN;
  move = second - base;
  return RTNORM;
}

}  // namespace trlvhost
