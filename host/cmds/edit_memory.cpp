// The per-drawing memory of the editing commands, dropped when its database says goodbye.
#include "cmds/edit_memory.h"

#include "db/drawing_memory.h"

namespace trlvhost {

EditMemory& editMemory(AcDbDatabase* db) { return DrawingMemory<EditMemory>::of(db); }

}  // namespace trlvhost
