// The build of the running module.
#include "core/lifecycle/module_state.h"

namespace trlv {

namespace {
ModuleBuild& build() {
  static ModuleBuild current;
  return current;
}
}  // namespace

const ModuleBuild& moduleBuild() { return build(); }
void setModuleBuild(const ModuleBuild& value) { build() = value; }

}  // namespace trlv
