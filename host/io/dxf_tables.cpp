// The table of symbol table kinds.
#include "io/dxf_tables.h"

#include <strings.h>

namespace trlvhost {
namespace {

// Rows hold pointers to StandardIds members, not ids, so one table serves any database. Their
// order is the one symbolTableKinds hands out, and the block table goes by BLOCK_RECORD here.
const SymbolTableKind kKinds[] = {
    {"VPORT", &StandardIds::viewportTable, &AcDbViewportTable::desc},
    {"LTYPE", &StandardIds::linetypeTable, &AcDbLinetypeTable::desc},
    {"LAYER", &StandardIds::layerTable, &AcDbLayerTable::desc},
    {"STYLE", &StandardIds::textStyleTable, &AcDbTextStyleTable::desc},
    {"VIEW", &StandardIds::viewTable, &AcDbViewTable::desc},
    {"UCS", &StandardIds::ucsTable, &AcDbUCSTable::desc},
    {"APPID", &StandardIds::regAppTable, &AcDbRegAppTable::desc},
    {"DIMSTYLE", &StandardIds::dimStyleTable, &AcDbDimStyleTable::desc},
    {"BLOCK_RECORD", &StandardIds::blockTable, &AcDbBlockTable::desc},
};

}  // namespace

std::span<const SymbolTableKind> symbolTableKinds() { return kKinds; }

const SymbolTableKind* findSymbolTableKind(const char* dxfName) {
  for (const SymbolTableKind& kind : kKinds) {
    // Whole names are compared: layer finds LAYER, but LAYERS finds nothing. dxfName must not be
    // null, since strcasecmp reads through it.
    if (strcasecmp(kind.dxfName, dxfName) == 0) return &kind;
  }
  return nullptr;
}

}  // namespace trlvhost
