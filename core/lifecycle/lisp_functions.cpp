// Definition and dispatch of the module's LISP functions.
#include "core/lifecycle/lisp_functions.h"

#include <string>

#include "core/commands/command_handlers.h"
#include "core/geometry/resource_strings.h"
#include "core/geometry/sysvar_helpers.h"
#include "core/variables/lisp_variables.h"
#include "edapi.h"

namespace trlv {
namespace {

struct LispFunction {
  const char* name;
  void (*implementation)();
};

// The row is the function code given to the host.
constexpr LispFunction kLispFunctions[] = {
    {"c:ddlcolor", &lispLayerCatalogue},
    {"trlvsetvar", &lispSetVar},
    {"trlvgetvar", &lispGetVar},
};
constexpr int kLispFunctionCount = sizeof kLispFunctions / sizeof kLispFunctions[0];

constexpr UINT kCannotDefineString = 1040;

void reportCannotDefine(const char* name) {
  std::string message;
  // A string missing from the resources leaves the message empty: nothing is printed.
  (void)formatResString(message, kCannotDefineString, name);
  acutPrintf("%s", message.c_str());
}

// Runs host commands with the status dropped on purpose: the LISP function runs whether or
// not the undo group could be opened or closed, and the host has printed why it could not.
template <class... Args>
void runHostCommands(Args... args) {
  (void)acedCommand(args..., 0);
}

}  // namespace

void defineLispFunctions() {
  for (short code = 0; code < kLispFunctionCount; ++code) {
    if (acedDefun(kLispFunctions[code].name, code) != RTNORM) {
      reportCannotDefine(kLispFunctions[code].name);
      return;
    }
  }
}

void undefineLispFunctions() {
  for (short code = 0; code < kLispFunctionCount; ++code) {
    // A function the drawing never got (its definition failed) has nothing to undefine.
    (void)acedUndef(kLispFunctions[code].name, code);
  }
}

void invokeLispFunction() {
  const int code = acedGetFunCode();
  if (code < 0 || code >= kLispFunctionCount) return;
  ScopedIntSysVar quiet("CMDECHO", 0);
  runHostCommands(RTSTR, "_UNDO", RTSTR, "_BEGIN");
  kLispFunctions[code].implementation();
  runHostCommands(RTSTR, "_REDRAW", RTSTR, "_UNDO", RTSTR, "_END");
}

}  // namespace trlv
