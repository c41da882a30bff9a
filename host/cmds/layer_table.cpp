// Layer records by name and by name list.
#include "cmds/layer_table.h"

#include "cmds/cmd_common.h"
#include "cmds/symbol_records.h"
#include "edapi.h"
#include "platform/host_text.h"

namespace trlvhost {
namespace {

// Turns typed layer names into layer ids and applies changes to the records behind them. A list is
// split at commas; items with wildcard characters are matched against the names in the table, and
// the others are looked up directly. The resulting ids go to changeLayers, which opens one record
// at a time. Records are closed again before a function returns, so callers hold ids and not open
// objects.
bool hasWildcard(const std::string& item) {
  return item.find_first_of("*?#@[~") != std::string::npos;
}

}  // namespace

std::vector<std::string> splitNameList(const std::string& list) {
  std::vector<std::string> items;
  std::string::size_type start = 0;
  for (;;) {
    const auto comma = list.find(',', start);
    const auto end = comma == std::string::npos ? list.size() : comma;
    const std::string item(trimmedOf(std::string_view(list).substr(start, end - start), " \t"));
    // Blank items are dropped: " A, ,B" gives A and B, and an empty list gives no items. The last
    // item has no comma after it and is stored before the return below.
    if (!item.empty()) items.push_back(item);
    if (comma == std::string::npos) return items;
    start = comma + 1;
  }
}

AcDbObjectId findLayer(AcDbDatabase* db, const std::string& name) {
  return findRecordInTable(db, &AcDbDatabase::getLayerTable, name.c_str());
}

AcDbObjectId findOrMakeLayer(AcDbDatabase* db, const std::string& name) {
  const AcDbObjectId existing = findLayer(db, name);
  if (!existing.isNull()) return existing;
  AcDbLayerTable* table = nullptr;
  AcDbObjectId id;
  if (db->getLayerTable(table, AcDb::kForWrite) != Acad::eOk) return id;
  auto* record = new AcDbLayerTableRecord();
  // Until the table has taken the record it belongs to this function, so a refused name or a
  // failed add must delete it. The id is then set to null, which callers test for.
  if (record->setName(name.c_str()) != Acad::eOk || table->add(id, record) != Acad::eOk) {
    delete record;
    commandError("\nInvalid layer name: " + name);
    id = AcDbObjectId::kNull;
  } else {
    record->close();
  }
  table->close();
  return id;
}

std::string layerName(AcDbObjectId layer) {
  AcDbLayerTableRecord* record = nullptr;
  // An id that cannot be opened gives an empty name.
  if (acdbOpenObject(record, layer, AcDb::kForRead) != Acad::eOk) return {};
  std::string name = record->name();
  record->close();
  return name;
}

AcDbObjectIdArray resolveLayerList(AcDbDatabase* db, const std::string& list) {
  AcDbObjectIdArray found;
  // Keeps the order of the list and the first mention: with A1 and A2 in the table, "A2,A*" gives
  // A2 and then A1.
  auto addOnce = [&found](AcDbObjectId id) {
    if (std::find(found.begin(), found.end(), id) == found.end()) found.push_back(id);
  };
  AcDbLayerTable* table = nullptr;
  if (db->getLayerTable(table, AcDb::kForRead) != Acad::eOk) return found;
  AcDbObjectIdArray all;
  for (const AcDbObjectId& id : table->recordIds()) {
    if (!id.isErased()) all.push_back(id);
  }
  // The ids are collected and the table closed before the items are handled, because findLayer
  // goes to the table itself and layerName opens the records.
  table->close();
  for (const std::string& item : splitNameList(list)) {
    if (!hasWildcard(item)) {
      const AcDbObjectId id = findLayer(db, item);
      if (id.isNull()) {
        commandError("\nCannot find layer \"" + item + "\".");
      } else {
        addOnce(id);
      }
      continue;
    }
    bool any = false;
    for (const AcDbObjectId& id : all) {
      // Both sides are put in upper case because the match tells cases apart: "wall*" finds Wall-1
      // as WALL* against WALL-1.
      if (acutWcMatch(upperAscii(layerName(id)).c_str(), upperAscii(item).c_str()) == RTNORM) {
        addOnce(id);
        any = true;
      }
    }
    if (!any) acutPrintf("\nNo matching layer(s) found.");
  }
  return found;
}

bool changeLayers(const AcDbObjectIdArray& layers,
                  const std::function<void(AcDbLayerTableRecord&)>& change) {
  bool all = true;
  for (const AcDbObjectId& id : layers) {
    AcDbLayerTableRecord* record = nullptr;
    if (acdbOpenObject(record, id, AcDb::kForWrite) != Acad::eOk) {
      // One layer that cannot be opened does not stop the rest. The result false means that at
      // least one was passed over; an empty list gives true.
      all = false;
      continue;
    }
    // Runs with the record open for write, so the function passed in should work through the
    // reference it gets and not open the same layer again.
    change(*record);
    record->close();
  }
  return all;
}

}  // namespace trlvhost
