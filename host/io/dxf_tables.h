// The symbol tables as a DXF file lays them out: TABLES order, the table's DXF name and
// where the database keeps its id.
#pragma once

#include <span>

#include "db/database_store.h"

namespace trlvhost {

struct SymbolTableKind {
  const char* dxfName;  // "LAYER": the 2 group of TABLE, and its records' type name
  AcDbObjectId StandardIds::*id;
  AcRxClass* (*tableClass)();
};

// VPORT, LTYPE, LAYER, STYLE, VIEW, UCS, APPID, DIMSTYLE, BLOCK_RECORD.
std::span<const SymbolTableKind> symbolTableKinds();
// The row of the table named dxfName (case-insensitive); null when no table has the name.
const SymbolTableKind* findSymbolTableKind(const char* dxfName);

}  // namespace trlvhost
