// The display state of a drawing, kept with the commands' memory of it.
#include "cmds/display_modes.h"

#include "cmds/edit_memory.h"

namespace trlvhost {

std::string& shadeMode(AcDbDatabase* db) { return editMemory(db).shadeMode; }

}  // namespace trlvhost
