// GENSHADE: a view of the whole model with the shadows the light casts.
#include "core/fullonly/full_command_handlers.h"
#include "views/view_commands.h"

namespace trlv {

void cmd_GENSHADE() { generateView(false, true); }

}  // namespace trlv
