// The system registry entry "DynamicLinker": the platform's face of the module loader.
#include "rx/host_class.h"
#include "rx/module_loader.h"
#include "transcript.h"

namespace trlvhost {
namespace {

// Offers the module loader's functions through the AcRxDynamicLinker interface. It keeps no state:
// each call goes on to the loader, and the load and unload results pass through report, which
// writes to the transcript and reduces the status to a bool.
class DynamicLinker final : public AcRxDynamicLinker {
 public:
  bool unlockApplication(void* appId) override { return setModuleLocked(appId, false); }
  bool lockApplication(void* appId) override { return setModuleLocked(appId, true); }
  bool isApplicationLocked(const char* moduleName) const override {
    if (moduleName == nullptr) return false;
    std::optional<ModuleInfo> module = findModule(moduleName);
    // A module that is not loaded counts as not locked.
    return module.has_value() && module->locked;
  }
  bool registerAppMDIAware(void* appId) override { return setModuleMDIAware(appId); }
  bool loadModule(const char* moduleName, bool printIt) override {
    if (moduleName == nullptr) return report(missingName(), printIt, "");
    // The namespace must be spelled out, since the plain name would mean this member with its two
    // parameters.
    return report(trlvhost::loadModule(moduleName), printIt, moduleName + std::string(" loaded"));
  }
  bool unloadModule(const char* moduleName, bool printIt) override {
    if (moduleName == nullptr) return report(missingName(), printIt, "");
    return report(trlvhost::unloadModule(moduleName), printIt,
                  moduleName + std::string(" unloaded"));
  }

 private:
  // Gives a null name the same path through report as any other failure, so it is printed even
  // when printIt is false.
  static ModuleStatus missingName() { return {ModuleError::NotLoaded, "No module name given"}; }
  // Failures are always printed; success only when the caller asked for it.
  static bool report(const ModuleStatus& status, bool printIt, const std::string& done) {
    if (!status.ok()) {
      transcript().write("\n" + status.reason);
    } else if (printIt) {
      transcript().write("\nModule " + done);
    }
    return status.ok();
  }
};

}  // namespace

AcRxDynamicLinker& dynamicLinker() {
  static DynamicLinker linker;
  return linker;
}

}  // namespace trlvhost

TRLV_HOST_CLASS(AcRxDynamicLinker, AcRxObject, "", nullptr)
