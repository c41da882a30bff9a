// Which build of the module is running: its edition and the host release it binds.
#pragma once

namespace trlv {

// The two builds of the module: the full edition and the light one (without the commands of
// the full edition only). The edition decides the menu group and menu files.
enum class Edition { Full, Light };

struct ModuleBuild {
  Edition edition = Edition::Full;
  int hostRelease = 19;  // 18 or 19
};

// The build of the running module, set when the module initialises.
const ModuleBuild& moduleBuild();
void setModuleBuild(const ModuleBuild& build);

}  // namespace trlv
