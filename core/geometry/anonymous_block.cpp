// Anonymous block definitions made through the entity API.
#include "core/geometry/anonymous_block.h"

#include "adsapi.h"
#include "core/geometry/point3.h"
#include "edapi.h"

namespace trlv {

namespace {
constexpr std::size_t kBlockNameChars = 512;
}  // namespace

bool beginAnonymousBlock(int flags) {
  Point3 origin;
  // Group 10 is passed as the address of x, so Point3 must keep x, y and z as consecutive doubles.
  ResbufPtr block(acutBuildList(RTDXF0, "BLOCK", 2, "*U", 8, "0", 70, flags, 10, &origin.x, 0));
  return acdbEntMake(block.get()) == RTNORM;
}

std::string endAnonymousBlock() {
  ResbufPtr end(acutBuildList(RTDXF0, "ENDBLK", 0));
  char name[kBlockNameChars] = "";
  // The name is asked for only once ENDBLK is accepted, and directly after it, because
  // acedGetInput answers for the latest call.
  if (acdbEntMake(end.get()) != RTNORM || acedGetInput(name, sizeof name) != RTNORM) return {};
  return name;
}

}  // namespace trlv
