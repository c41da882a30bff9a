// A walk over the layer table of the working drawing, each layer open while it is visited.
#pragma once

#include <memory>

#include "core/geometry/working_database.h"
#include "dbapi.h"

namespace trlv {

// [working drawing] Calls visit(layer) for every layer in table order, the layer open in
// mode and closed after the call. A layer that cannot be opened is passed over; nothing is
// visited when the table cannot be opened.
template <class Visit>
void forEachLayer(AcDb::OpenMode mode, Visit visit) {
  AcDbDatabase* db = workingDatabase();
  AcDbLayerTable* table = nullptr;
  if (db == nullptr || db->getLayerTable(table, AcDb::kForRead) != Acad::eOk) return;
  AcDbSymbolTableIterator* raw = nullptr;
  Acad::ErrorStatus es = table->newIterator(raw);
  std::unique_ptr<AcDbSymbolTableIterator> it(raw);
  table->close();
  if (es != Acad::eOk) return;
  for (; !it->done(); it->step()) {
    AcDbLayerTableRecord* layer = nullptr;
    if (it->getRecord(layer, mode) != Acad::eOk) continue;
    visit(*layer);
    layer->close();
  }
}

}  // namespace trlv
