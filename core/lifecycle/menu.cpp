// The start-up notice and the command "TRALVOMENU".
#include "core/lifecycle/menu.h"

#include <cstdio>

#include "cmdsapi.h"
#include "core/commands/command_handlers.h"
#include "core/geometry/resource_strings.h"
#include "core/geometry/sysvar_helpers.h"
#include "edapi.h"
#include "uiapi.h"

namespace trlv {
namespace {

constexpr UINT kMenuNoticeDialog = 348;  // DLG_TRALVOMENU
constexpr int kNewGeneration = 2013;
constexpr int kOldGeneration = 2010;
constexpr double kNewHostRelease = 19.0;  // ACADVER of the 2013 generation

bool readText(const char* name, std::string& value) {
  return swapStringSysVar(name, "", value) == RTNORM;
}

}  // namespace

// The fallback is one-sided: the full edition does not accept a loaded "TralvoLT".
bool isModuleMenuLoaded(Edition edition) {
  if (acedIsMenuGroupLoaded("Tralvo")) return true;
  return edition == Edition::Light && acedIsMenuGroupLoaded("TralvoLT");
}

// ACADVER is consulted only when VERSION cannot be read at all.
int hostGeneration() {
  std::string text;
  if (readText("VERSION", text)) {
    int year = 0;
    // Only the leading number counts. A VERSION that does not begin with one gives 2010, without
    // trying ACADVER.
    return std::sscanf(text.c_str(), "%d", &year) == 1 && year >= kNewGeneration
               ? kNewGeneration
               : kOldGeneration;
  }
  // A text such as "19.0s (LMS Tech)" reads as 19.0 and gives 2013; "18.2" gives 2010, as does a
  // failed read.
  double release = 0.0;
  return readText("ACADVER", text) && std::sscanf(text.c_str(), "%lf", &release) == 1 &&
                 release >= kNewHostRelease
             ? kNewGeneration
             : kOldGeneration;
}

// The light edition with 2013 gives "TRLVLT13.CUIX"; a generation below 2013 gives the "10" file.
std::string menuFileName(Edition edition, int generation) {
  const std::string stem = edition == Edition::Light ? "TRLVLT" : "TRLV";
  return stem + (generation >= kNewGeneration ? "13" : "10") + ".CUIX";
}

void showMenuNotice() {
  std::string version;
  // The text of VERSION is not used here; being able to read it is the condition.
  if (isModuleMenuLoaded(moduleBuild().edition) || !readText("VERSION", version)) return;
  // Declared before the dialog and so destroyed after it: the scope covers the dialog's whole
  // life.
  ModuleResourceScope selected;
  CDialog notice(kMenuNoticeDialog);
  // The notice has only OK: how it ended changes nothing.
  (void)notice.DoModal();
}

void cmd_TRALVOMENU() {
  const Edition edition = moduleBuild().edition;
  if (isModuleMenuLoaded(edition)) return;
  const std::string file = menuFileName(edition, hostGeneration());
  // With FILEDIA at 0 the host takes the file name from the command's arguments instead of opening
  // a file dialog.
  ScopedIntSysVar fileDialogs("FILEDIA", 0);
  ScopedIntSysVar echo("CMDECHO", 0);
  // The host reports a refused load itself; whether the menu arrived is checked below.
  (void)acedCommand(RTSTR, "_CUILOAD", RTSTR, file.c_str(), 0);
  // The same test as at the top, so a file that loads without bringing the expected menu group
  // counts as a failure.
  if (isModuleMenuLoaded(edition))
    acutPrintf("\nMenu loaded");
  else
    acutPrintf("\nThe menu %s could not be loaded.", file.c_str());
}

}  // namespace trlv
