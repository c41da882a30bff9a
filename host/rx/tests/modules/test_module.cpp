// A module for the loader's tests, built in several variants (see CMakeLists.txt). Every
// variant writes each message it gets to the transcript, as "<name>: message <code>".
#include <string>

#include "rx/module_loader.h"
#include "rxapi.h"
#include "transcript.h"

#if TEST_HAS_ENTRY
namespace {

enum Behaviour {
  kWellBehaved = 0,    // unlocks itself on kInitAppMsg
  kFailsInit = 1,      // registers a class, then answers kInitAppMsg with an error
  kForgetsClass = 2,   // registers a class and leaves it registered at unload
  kDeclinesUnload = 3  // answers kUnloadAppMsg with an error
};

AcRxObject* makeNothing() { return nullptr; }

void record(AcRx::AppMsgCode msg, void* appId) {
  std::string line = std::string("\n") + TEST_MODULE_NAME + ": message " + std::to_string(msg);
  if (appId != trlvhost::activeModule()) line += " with a foreign app id";
  trlvhost::transcript().write(line);
}

AcRx::AppRetCode init(void* appId) {
  // Dropped on purpose: the test checks the lock state through the loader.
  (void)acrxDynamicLinker->unlockApplication(appId);
  if (TEST_BEHAVIOUR == kFailsInit || TEST_BEHAVIOUR == kForgetsClass) {
    newAcRxClass("TRLVTEST_CLASS", "AcRxObject", 1, 0, 0, &makeNothing, "TRLVTEST_CLASS",
                 "TRLVTEST");
  }
  return TEST_BEHAVIOUR == kFailsInit ? AcRx::kRetError : AcRx::kRetOK;
}

}  // namespace

extern "C" AcRx::AppRetCode acrxEntryPoint(AcRx::AppMsgCode msg, void* appId) {
  record(msg, appId);
  if (msg == AcRx::kInitAppMsg) return init(appId);
  if (msg == AcRx::kUnloadAppMsg && TEST_BEHAVIOUR == kDeclinesUnload) return AcRx::kRetError;
  return AcRx::kRetOK;
}
#endif

extern "C" int acrxGetApiVersion() { return TEST_API_VERSION; }
