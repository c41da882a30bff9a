// The engine from the renderer's registry key.
#include "views/pov/pov_engine.h"

#include "platformapi.h"
#include "uicommon.h"
#include "views/pov/registry_text.h"

namespace trlv {
namespace {

constexpr const char* kRendererKey = "Software\\POV-Ray\\CurrentVersion\\Windows";
constexpr const char* kEngines[] = {"bin\\pvengine-sse2.exe", "bin\\pvengine64.exe"};

// The installation folder with its closing separator; empty when the key or value is missing.
std::string rendererHome() {
  std::string home = readRegistryText(kRendererKey, "Home").value_or("");
  if (!home.empty() && home.back() != '\\' && home.back() != '/') home += '\\';
  return home;
}

}  // namespace

bool FindPovRayEngine(std::string& engine) {
  const std::string home = rendererHome();
  for (const char* name : kEngines) {
    if (home.empty()) break;
    if (PathFileExists((home + name).c_str())) {
      engine = home + name;
      return true;
    }
  }
  (void)AfxMessageBox("POV Ray is not installed or you have had some installation problems", MB_OK);  // OK only
  return false;
}

}  // namespace trlv
