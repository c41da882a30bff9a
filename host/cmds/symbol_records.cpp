// Listing the names of a symbol table's records.
#include "cmds/symbol_records.h"

#include "edapi.h"

namespace trlvhost {

void listRecordNames(const char* heading, const AcDbObjectIdArray& ids) {
  acutPrintf("%s", heading);
  for (const AcDbObjectId& id : ids) {
    AcDbSymbolTableRecord* r = nullptr;
    if (id.isErased() || acdbOpenObject(r, id, AcDb::kForRead) != Acad::eOk) continue;
    acutPrintf("\n  %s", r->name().c_str());
    r->close();
  }
}

}  // namespace trlvhost
