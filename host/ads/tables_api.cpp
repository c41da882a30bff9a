// Symbol table access of the C-style API: acdbTblSearch, acdbTblNext, acdbRegApp and
// acdbSNValid.
#include <strings.h>

#include <algorithm>
#include <map>
#include <string>
#include <utility>

#include "ads/entity_list.h"
#include "ads/open_guard.h"
#include "db/drawing_memory.h"
#include "db/symbol_name.h"
#include "db/xdata_store.h"

namespace {

using TableIdOf = AcDbObjectId (AcDbDatabase::*)() const;

// Looks up, steps through and extends the symbol tables of the current drawing. Searching and
// stepping share one path: tableRow finds the table, recordsOf gives its ids, and listOfRecord
// builds the result, which the caller then owns. They also share a cursor per drawing and table,
// so a search with setnext decides where acdbTblNext goes on. Registering an application writes to
// its table directly, and the name check touches no drawing.
struct TableRow {
  const char* name;
  TableIdOf id;
};

const TableRow kTables[] = {
    {"LAYER", &AcDbDatabase::layerTableId},       {"LTYPE", &AcDbDatabase::linetypeTableId},
    {"VIEW", &AcDbDatabase::viewTableId},         {"STYLE", &AcDbDatabase::textStyleTableId},
    {"BLOCK", &AcDbDatabase::blockTableId},       {"UCS", &AcDbDatabase::UCSTableId},
    {"APPID", &AcDbDatabase::regAppTableId},      {"DIMSTYLE", &AcDbDatabase::dimStyleTableId},
    {"VPORT", &AcDbDatabase::viewportTableId},
};

// Returns a pointer into kTables, which is also the key of the cursor map; a copy of the row would
// get a cursor of its own.
const TableRow* tableRow(const char* name) {
  for (const TableRow& row : kTables) {
    if (name != nullptr && strcasecmp(row.name, name) == 0) return &row;
  }
  return nullptr;
}

// The record ids of the named table of the working drawing; empty when there is none.
AcDbObjectIdArray recordsOf(const TableRow& row) {
  AcDbDatabase* db = acdbCurDwg();
  if (db == nullptr) return {};
  trlvhost::OpenGuard<AcDbSymbolTable> table;
  if (table.open((db->*row.id)(), AcDb::kForRead) != Acad::eOk) return {};
  return table->recordIds();
}

// The groups of the record's own data that a table search shows: no name, handle, owner,
// subclass markers or reactor lists.
bool shown(const resbuf* rb, int& bracedDepth) {
  if (rb->restype == 102) {
    bool opens = rb->resval.rstring != nullptr && rb->resval.rstring[0] == '{';
    // Any 102 group without a leading brace counts as a closing one. For 102 "{A", 330, 102 "}"
    // the depth goes to 1 and back to 0, and all three groups stay hidden.
    bracedDepth += opens ? 1 : -1;
    return false;
  }
  if (bracedDepth > 0) return false;
  return rb->restype != -1 && rb->restype != 5 && rb->restype != 330 && rb->restype != 100;
}

ResbufPtr recordList(const AcDbSymbolTableRecord& record) {
  ResbufPtr full = trlvhost::objectList(record, nullptr);
  resbuf* head = nullptr;
  // link is the slot the next copy goes into, first head and then the rbnext of the last copy, so
  // the first node needs no special case.
  resbuf** link = &head;
  int depth = 0;
  for (resbuf* rb = full.get(); rb != nullptr; rb = rb->rbnext) {
    // shown must see every node in order, hidden ones too, because it keeps the brace depth in
    // depth.
    if (!shown(rb, depth)) continue;
    *link = trlvhost::copyNode(*rb);
    link = &(*link)->rbnext;
  }
  return ResbufPtr(head);
}

ResbufPtr blockList(const AcDbBlockTableRecord& block) {
  // The bits add up: an anonymous block with attribute definitions gets 1 | 2 = 3.
  int flags = (block.isAnonymous() ? 1 : 0) | (block.hasAttributeDefinitions() ? 2 : 0) |
              (block.isFromExternalReference() ? 4 : 0);
  AcGePoint3d o = block.origin();
  ads_point base = {o.x, o.y, o.z};
  ResbufPtr list(acutBuildList(RTDXF0, "BLOCK", 2, block.name().c_str(), 70, flags, 10, base, 0));
  AcDbObjectId first;
  for (AcDbObjectId id : block.entityIds()) {
    if (!id.isErased()) {
      first = id;
      break;
    }
  }
  // A block whose entities are all erased, or that has none, gets no -2 group.
  if (!first.isNull() && list) {
    resbuf* tail = list.get();
    while (tail->rbnext != nullptr) tail = tail->rbnext;
    tail->rbnext = acutNewRb(-2);
    trlvhost::copyName(first, tail->rbnext->resval.rlname);
  }
  return list;
}

// The list is released from its owning pointer, so the caller must free it. Block records are told
// apart first because their list is built from the block's properties, not by filtering its
// groups.
resbuf* listOfRecord(AcDbObjectId id) {
  trlvhost::OpenGuard<AcDbSymbolTableRecord> record;
  if (record.open(id, AcDb::kForRead) != Acad::eOk) return nullptr;
  if (auto* block = AcDbBlockTableRecord::cast(record.get())) return blockList(*block).release();
  return recordList(*record.get()).release();
}

// Where acdbTblNext goes on in a drawing, per table: the last record given.
struct TableCursors {
  std::map<const TableRow*, AcDbObjectId> last;
};

// The map creates a null id on first use, which acdbTblNext takes as the start of the table.
AcDbObjectId& cursorOf(const TableRow& row) {
  return trlvhost::DrawingMemory<TableCursors>::of(acdbCurDwg()).last[&row];
}

}  // namespace

resbuf* acdbTblSearch(const char* tblname, const char* sym, int setnext) {
  const TableRow* row = tableRow(tblname);
  if (row == nullptr || sym == nullptr) return nullptr;
  for (AcDbObjectId id : recordsOf(*row)) {
    trlvhost::OpenGuard<AcDbSymbolTableRecord> record;
    if (id.isErased() || record.open(id, AcDb::kForRead) != Acad::eOk) continue;
    if (strcasecmp(record->name().c_str(), sym) != 0) continue;
    // listOfRecord opens the same record again, so this guard lets go of it first.
    record.close();
    // The cursor holds the record found, so the next acdbTblNext gives the one after it.
    if (setnext != 0) cursorOf(*row) = id;
    return listOfRecord(id);
  }
  return nullptr;
}

resbuf* acdbTblNext(const char* tblname, int rewind) {
  const TableRow* row = tableRow(tblname);
  if (row == nullptr) return nullptr;
  // A reference into the drawing's memory: assigning to it is what carries the position to the
  // next call.
  AcDbObjectId& cursor = cursorOf(*row);
  if (rewind != 0) cursor = AcDbObjectId();
  AcDbObjectIdArray ids = recordsOf(*row);
  auto it = ids.begin();
  if (!cursor.isNull()) {
    it = std::find(ids.begin(), ids.end(), cursor);
    if (it == ids.end()) return nullptr;  // not a record of this drawing's table
    // The cursor names the last record given. With A, B, C and the cursor on A, the search goes on
    // at B. After C nothing is left and the cursor stays there, so further calls give null until a
    // rewind or a search moves it.
    ++it;
  }
  for (; it != ids.end(); ++it) {
    if (it->isErased()) continue;
    cursor = *it;
    return listOfRecord(*it);
  }
  return nullptr;
}

int acdbRegApp(const char* appname) {
  AcDbDatabase* db = acdbCurDwg();
  if (db == nullptr || appname == nullptr || !trlvhost::isValidSymbolName(appname)) return RTERROR;
  AcDbRegAppTable* table = nullptr;
  if (db->getRegAppTable(table, AcDb::kForWrite) != Acad::eOk) return RTERROR;
  // This status stands when the name is already registered, which lets the caller tell that from a
  // failure.
  int status = RTREJ;
  if (!table->has(appname)) {
    status = trlvhost::addNamedRecord(table, new AcDbRegAppTableRecord(), appname) ? RTNORM : RTERROR;
  }
  // Reached whether or not a record was added, so the table never stays open for writing.
  table->close();
  return status;
}

int acdbSNValid(const char* tbstr, int pipetest) {
  return tbstr != nullptr && trlvhost::isValidSymbolName(tbstr, pipetest == 0) ? RTNORM : RTERROR;
}
