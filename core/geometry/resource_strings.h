// The module's string resources, loaded with the module's own resource handle so that the
// host's resources are never searched; the selected handle is put back after each call.
#pragma once

#include <string>

#include "platformapi.h"

namespace trlv {

// Selects the module's resources for the life of the scope.
class ModuleResourceScope {
 public:
  ModuleResourceScope() : m_previous(AfxGetResourceHandle()) {
    AfxSetResourceHandle(acrxGetModuleInstance());
  }
  ~ModuleResourceScope() { AfxSetResourceHandle(m_previous); }
  ModuleResourceScope(const ModuleResourceScope&) = delete;
  ModuleResourceScope& operator=(const ModuleResourceScope&) = delete;

 private:
  HINSTANCE m_previous;
};

// [main thread] text becomes the string resource id; false (text empty) when it is missing.
bool loadResString(std::string& text, UINT id);

// [main thread] text becomes the string resource id formatted with the arguments by printf
// rules; false (text empty) when the string is missing.
bool formatResString(std::string& text, UINT id, ...);

// [main thread] A message box of the string resource id; the button chosen.
int resMessageBox(UINT id, UINT type, UINT helpId);

}  // namespace trlv
