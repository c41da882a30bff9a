// TRLVOPTIONS, TRLVFLOOROPTIONS and TRLVHELP: the options sheet, opened where it was left
// or on its floors page, and the help file.
#include "core/commands/command_handlers.h"
#include "options/sheet/help_file.h"
#include "options/sheet/options_sheet.h"

namespace trlv {
namespace {

constexpr int kFloorsPage = 0;

}  // namespace

void cmd_TRVOPTIONS() { runOptionsSheet(lastOptionsPage()); }

void cmd_FLOOROPTIONS() { runOptionsSheet(kFloorsPage); }

void cmd_TRVHELP() { showHelpFile(); }

}  // namespace trlv
