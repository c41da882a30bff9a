// The database's header variables by name, and the current properties built on them.
#include <algorithm>
#include <cstring>

#include "db/database_store.h"
#include "db/symbol_lookup.h"

namespace trlvhost {
namespace {

// Reads, checks and stores a database's header variables. Each access finds the variable's row,
// whose kind decides which resbuf types are accepted and which field of the HeaderValue is used.
// Derived variables bypass those values and work on the store's extents and handle seed, while
// Record variables keep an id and are turned from and into names through the symbol tables. The
// tables must therefore hold their standard records before setHeaderDefaults runs.
AcDbObjectId tableFor(const AcDbDatabase& db, HeaderTable table) {
  const StandardIds& ids = db.store().ids;
  switch (table) {
    case HeaderTable::Layer: return ids.layerTable;
    case HeaderTable::Linetype: return ids.linetypeTable;
    case HeaderTable::TextStyle: return ids.textStyleTable;
    case HeaderTable::DimStyle: return ids.dimStyleTable;
    case HeaderTable::None: break;
  }
  return AcDbObjectId();
}

// All three coordinates are filled even for RTPOINT; setValue has already put 0 in the z of a flat
// point.
void fillPoint(resbuf& value, int type, const AcGePoint3d& p) {
  value.restype = static_cast<short>(type);
  value.resval.rpoint[0] = p.x;
  value.resval.rpoint[1] = p.y;
  value.resval.rpoint[2] = p.z;
}

void fillText(resbuf& value, const HeaderVars& vars, const std::string& text) {
  // The resbuf points into the database's one scratch string, so a text must be used or copied
  // before the next one is fetched: reading CELTYPE after CLAYER overwrites the layer's name.
  vars.scratch = text;
  value.restype = RTSTR;
  value.resval.rstring = vars.scratch.data();
}

// The values kept outside the table: extents, handle seed.
void getDerived(const AcDbDatabase& db, const HeaderVarDef& def, resbuf& value) {
  const AcDbDatabase::Store& store = db.store();
  if (std::strcmp(def.name, "HANDSEED") == 0) {
    fillText(value, store.header, AcDbHandle(store.handseed).toString());
  } else {
    fillPoint(value, RT3DPOINT, std::strcmp(def.name, "EXTMIN") == 0 ? db.extmin() : db.extmax());
  }
}

bool setDerived(AcDbDatabase& db, const HeaderVarDef& def, const resbuf& value) {
  AcDbDatabase::Store& store = db.store();
  if (std::strcmp(def.name, "HANDSEED") == 0) {
    if (value.restype != RTSTR) return false;
    AcDbHandle seed(value.resval.rstring);
    if (seed.isNull()) return false;
    // A lower seed is accepted but changes nothing: with the store at 300, setting 2A1 leaves 300
    // and still answers true.
    store.handseed = std::max(store.handseed, seed.value());  // handles are never given twice
    return true;
  }
  if (value.restype != RT3DPOINT && value.restype != RTPOINT) return false;
  const double* p = value.resval.rpoint;
  // A 2D point's third coordinate is not read; z becomes 0.
  AcGePoint3d point(p[0], p[1], value.restype == RTPOINT ? 0.0 : p[2]);
  AcDbExtents& box = store.extents;
  bool isMin = std::strcmp(def.name, "EXTMIN") == 0;
  // Only the named corner is replaced. An empty box has no other corner to keep, so the first
  // point given serves as both.
  AcGePoint3d low = isMin || box.isEmpty() ? point : box.minPoint();
  AcGePoint3d high = !isMin || box.isEmpty() ? point : box.maxPoint();
  box = AcDbExtents(low, high);
  return true;
}

// False means that the type does not suit the kind or the value was refused; the slot is then as
// it was.
bool setValue(AcDbDatabase& db, const HeaderVarDef& def, HeaderValue& slot, const resbuf& value) {
  switch (def.kind) {
    case HeaderKind::Text:
      if (value.restype != RTSTR || value.resval.rstring == nullptr) return false;
      slot.text = value.resval.rstring;
      return true;
    case HeaderKind::Real:
      // A whole number is accepted for a real, so LTSCALE can be given as the short 2; a real is
      // not accepted for a short.
      if (value.restype == RTSHORT) {
        slot.real = value.resval.rint;
      } else if (value.restype == RTREAL || value.restype == RTANG) {
        slot.real = value.resval.rreal;
      } else {
        return false;
      }
      return true;
    case HeaderKind::Short:
      if (value.restype != RTSHORT) return false;
      slot.integer = value.resval.rint;
      return true;
    case HeaderKind::Point2d:
    case HeaderKind::Point3d: {
      if (value.restype != RTPOINT && value.restype != RT3DPOINT) return false;
      const double* p = value.resval.rpoint;
      bool flat = def.kind == HeaderKind::Point2d || value.restype == RTPOINT;
      slot.point = AcGePoint3d(p[0], p[1], flat ? 0.0 : p[2]);
      return true;
    }
    case HeaderKind::Record: {
      if (value.restype != RTSTR) return false;
      AcDbObjectId id = findRecord(tableFor(db, def.table), value.resval.rstring);
      // The record must already exist in its table, so setting CLAYER to an unknown layer keeps
      // the current one.
      if (id.isNull()) return false;
      slot.record = id;
      return true;
    }
    case HeaderKind::Derived:
      return setDerived(db, def, value);
  }
  return false;
}

}  // namespace

void setHeaderDefaults(AcDbDatabase& db) {
  HeaderVars& vars = db.store().header;
  vars.values.clear();
  for (const HeaderVarDef& def : headerVarDefs()) {
    if (def.kind == HeaderKind::Derived) continue;
    HeaderValue& value = vars.values[def.name];
    value.text = def.text;
    value.real = def.real;
    // Each default is copied into the fields of every kind, and later reads pick the one that fits
    // the row.
    value.integer = static_cast<std::int16_t>(def.real);
    value.point = AcGePoint3d(def.real, def.y, def.z);
    if (def.kind == HeaderKind::Record) value.record = findRecord(tableFor(db, def.table), def.text);
  }
}

}  // namespace trlvhost

bool AcDbDatabase::getHeaderVar(const char* name, resbuf& value) const {
  const trlvhost::HeaderVarDef* def = trlvhost::findHeaderVar(name);
  if (def == nullptr) return false;
  // The answer is a single item, so a link left from the caller's earlier use is cut.
  value.rbnext = nullptr;
  const trlvhost::HeaderVars& vars = m_store->header;
  if (def->kind == trlvhost::HeaderKind::Derived) {
    trlvhost::getDerived(*this, *def, value);
    return true;
  }
  auto it = vars.values.find(def->name);
  if (it == vars.values.end()) return false;
  const trlvhost::HeaderValue& v = it->second;
  switch (def->kind) {
    case trlvhost::HeaderKind::Text: trlvhost::fillText(value, vars, v.text); break;
    case trlvhost::HeaderKind::Real: value.restype = RTREAL; value.resval.rreal = v.real; break;
    case trlvhost::HeaderKind::Short: value.restype = RTSHORT; value.resval.rint = v.integer; break;
    case trlvhost::HeaderKind::Point2d: trlvhost::fillPoint(value, RTPOINT, v.point); break;
    case trlvhost::HeaderKind::Point3d: trlvhost::fillPoint(value, RT3DPOINT, v.point); break;
    case trlvhost::HeaderKind::Record: {
      // The name is asked of the record at each read, not kept as text. When the id gives no name,
      // the row's default stands in, such as "0" for CLAYER.
      const char* record = trlvhost::recordName(v.record);
      trlvhost::fillText(value, vars, record != nullptr ? record : def->text);
      break;
    }
    case trlvhost::HeaderKind::Derived: break;
  }
  return true;
}

bool AcDbDatabase::setHeaderVar(const char* name, const resbuf& value) {
  const trlvhost::HeaderVarDef* def = trlvhost::findHeaderVar(name);
  if (def == nullptr) return false;
  // The loops run over a copy, so a reactor that changes the database's list during a call does
  // not upset them, and both notices go to the same reactors.
  std::vector<AcDbDatabaseReactor*> reactors = m_reactors;
  for (AcDbDatabaseReactor* reactor : reactors) reactor->headerSysVarWillChange(this, def->name);
  trlvhost::HeaderValue& slot = m_store->header.values[def->name];
  bool done = trlvhost::setValue(*this, *def, slot, value);
  // Sent after a refused value too, with done false, so that each headerSysVarWillChange gets its
  // counterpart. An unknown name returns earlier and notifies nobody.
  for (AcDbDatabaseReactor* reactor : reactors) reactor->headerSysVarChanged(this, def->name, done);
  return done;
}

std::vector<std::string> AcDbDatabase::headerVarNames() const {
  std::vector<std::string> names;
  for (const trlvhost::HeaderVarDef& def : trlvhost::headerVarDefs()) names.push_back(def.name);
  return names;
}
