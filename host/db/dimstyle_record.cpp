// Dimension style records: the dimension variables by name, one table of their group codes,
// types and defaults (metric, as a new drawing's "Standard" style).
#include <strings.h>

#include <memory>
#include <string>
#include <vector>

#include "db/database_store.h"
#include "db/symbol_lookup.h"
#include "rx/host_class.h"

// Stores a dimension style as a list of values that runs parallel to one table of definitions: row
// i of the table gives the name, group code, type and default of value i. Access by name, the DXF
// methods and the constructor all go through that table, so a new variable needs just a new row.
// Text styles and blocks are held by name but filed as ids, and an id read before its record
// exists stays pending until the name is asked for.
TRLV_HOST_CONCRETE_CLASS(AcDbDimStyleTableRecord, AcDbSymbolTableRecord, "DIMSTYLE")

namespace {

// Block behaves as Text in getVar and setVar; what differs is the table in which the name is
// looked up.
enum class VarKind { Real, Short, Text, Block };

// The real member holds the default for both Real and Short variables, and text holds it for the
// other two kinds.
struct DimVarDef {
  const char* name;
  int code;
  VarKind kind;
  double real;
  const char* text;
};

// Block variables (DIMBLK...) are kept by block name and filed as the block record's id.
const std::vector<DimVarDef>& dimVarDefs() {
  // Built once on first use and constant afterwards. The values of each record are indexed by row,
  // so the table must not change while records exist. Text rows with codes below 300 are filed as
  // strings, those above as object ids.
  static const std::vector<DimVarDef> defs = {
      {"DIMPOST", 3, VarKind::Text, 0, ""},     {"DIMAPOST", 4, VarKind::Text, 0, ""},
      {"DIMSCALE", 40, VarKind::Real, 1.0, ""}, {"DIMASZ", 41, VarKind::Real, 2.5, ""},
      {"DIMEXO", 42, VarKind::Real, 0.625, ""}, {"DIMDLI", 43, VarKind::Real, 3.75, ""},
      {"DIMEXE", 44, VarKind::Real, 1.25, ""},  {"DIMRND", 45, VarKind::Real, 0, ""},
      {"DIMDLE", 46, VarKind::Real, 0, ""},     {"DIMTP", 47, VarKind::Real, 0, ""},
      {"DIMTM", 48, VarKind::Real, 0, ""},      {"DIMTXT", 140, VarKind::Real, 2.5, ""},
      {"DIMCEN", 141, VarKind::Real, 2.5, ""},  {"DIMTSZ", 142, VarKind::Real, 0, ""},
      {"DIMALTF", 143, VarKind::Real, 25.4, ""}, {"DIMLFAC", 144, VarKind::Real, 1.0, ""},
      {"DIMTVP", 145, VarKind::Real, 0, ""},    {"DIMTFAC", 146, VarKind::Real, 1.0, ""},
      {"DIMGAP", 147, VarKind::Real, 0.625, ""}, {"DIMALTRND", 148, VarKind::Real, 0, ""},
      {"DIMTOL", 71, VarKind::Short, 0, ""},    {"DIMLIM", 72, VarKind::Short, 0, ""},
      {"DIMTIH", 73, VarKind::Short, 0, ""},    {"DIMTOH", 74, VarKind::Short, 0, ""},
      {"DIMSE1", 75, VarKind::Short, 0, ""},    {"DIMSE2", 76, VarKind::Short, 0, ""},
      {"DIMTAD", 77, VarKind::Short, 1, ""},    {"DIMZIN", 78, VarKind::Short, 8, ""},
      {"DIMAZIN", 79, VarKind::Short, 0, ""},   {"DIMALT", 170, VarKind::Short, 0, ""},
      {"DIMALTD", 171, VarKind::Short, 3, ""},  {"DIMTOFL", 172, VarKind::Short, 1, ""},
      {"DIMSAH", 173, VarKind::Short, 0, ""},   {"DIMTIX", 174, VarKind::Short, 0, ""},
      {"DIMSOXD", 175, VarKind::Short, 0, ""},  {"DIMCLRD", 176, VarKind::Short, 0, ""},
      {"DIMCLRE", 177, VarKind::Short, 0, ""},  {"DIMCLRT", 178, VarKind::Short, 0, ""},
      {"DIMADEC", 179, VarKind::Short, 0, ""},  {"DIMDEC", 271, VarKind::Short, 2, ""},
      {"DIMTDEC", 272, VarKind::Short, 2, ""},  {"DIMALTU", 273, VarKind::Short, 2, ""},
      {"DIMALTTD", 274, VarKind::Short, 3, ""}, {"DIMAUNIT", 275, VarKind::Short, 0, ""},
      {"DIMFRAC", 276, VarKind::Short, 0, ""},  {"DIMLUNIT", 277, VarKind::Short, 2, ""},
      {"DIMDSEP", 278, VarKind::Short, ',', ""}, {"DIMTMOVE", 279, VarKind::Short, 0, ""},
      {"DIMJUST", 280, VarKind::Short, 0, ""},  {"DIMSD1", 281, VarKind::Short, 0, ""},
      {"DIMSD2", 282, VarKind::Short, 0, ""},   {"DIMTOLJ", 283, VarKind::Short, 0, ""},
      {"DIMTZIN", 284, VarKind::Short, 8, ""},  {"DIMALTZ", 285, VarKind::Short, 0, ""},
      {"DIMALTTZ", 286, VarKind::Short, 0, ""}, {"DIMUPT", 288, VarKind::Short, 0, ""},
      {"DIMATFIT", 289, VarKind::Short, 3, ""}, {"DIMLWD", 371, VarKind::Short, -2, ""},
      {"DIMLWE", 372, VarKind::Short, -2, ""},  {"DIMTXSTY", 340, VarKind::Text, 0, "Standard"},
      {"DIMLDRBLK", 341, VarKind::Block, 0, ""}, {"DIMBLK", 342, VarKind::Block, 0, ""},
      {"DIMBLK1", 343, VarKind::Block, 0, ""},  {"DIMBLK2", 344, VarKind::Block, 0, ""},
  };
  return defs;
}

int indexOf(const char* name) {
  const std::vector<DimVarDef>& defs = dimVarDefs();
  for (std::size_t i = 0; i < defs.size(); ++i) {
    // Names match without regard to case, and a null name matches nothing, so getVar and setVar
    // return false for it.
    if (name != nullptr && strcasecmp(defs[i].name, name) == 0) return static_cast<int>(i);
  }
  return -1;
}

// Codes must be unique in the table, because the first row with a matching code wins.
int indexOfCode(int code) {
  const std::vector<DimVarDef>& defs = dimVarDefs();
  for (std::size_t i = 0; i < defs.size(); ++i) {
    if (defs[i].code == code) return static_cast<int>(i);
  }
  return -1;
}

// Tells the one text style variable from the block variables, so that dxfOutFields searches the
// right table.
bool isTextStyle(const DimVarDef& def) { return def.code == 340; }

// R12 files name the arrow blocks in groups 5 to 7 (the handle of a DIMSTYLE is then 105).
struct R12BlockName {
  int code;
  const char* variable;
};
constexpr R12BlockName kR12BlockNames[] = {{5, "DIMBLK"}, {6, "DIMBLK1"}, {7, "DIMBLK2"}};

int indexOfR12Code(int code) {
  for (const R12BlockName& row : kR12BlockNames) {
    // Goes by way of the variable's name, so code 5 leads to the same value as code 342, DIMBLK.
    if (row.code == code) return indexOf(row.variable);
  }
  return -1;
}

}  // namespace

// One entry per table row, in the same order.
struct AcDbDimStyleTableRecord::Values {
  struct Value {
    double real = 0.0;
    std::int16_t integer = 0;
    std::string text;
    // A record named by handle before it was read (a file gives BLOCK_RECORD after
    // DIMSTYLE): its name is taken once the record is there.
    AcDbObjectId pending;
    // Swaps a pending id for its record's name on first success and keeps the name from then on.
    // While the record is not there, the id stays pending and the current text is returned, so a
    // later call tries again.
    const std::string& resolved() {
      if (pending.isNull()) return text;
      if (const char* name = trlvhost::recordName(pending)) {
        text = name;
        pending = AcDbObjectId();
      }
      return text;
    }
  };
  std::vector<Value> values;
};

AcDbDimStyleTableRecord::AcDbDimStyleTableRecord() : m_values(std::make_shared<Values>()) {
  // Fills a value for each row, which is what makes the unchecked indexing elsewhere valid.
  for (const DimVarDef& def : dimVarDefs()) {
    Values::Value v;
    v.real = def.real;
    // Short defaults are kept as doubles in the table and narrowed here: the ',' of DIMDSEP is
    // stored as 44.0 and becomes 44. For Real variables this member is not read.
    v.integer = static_cast<std::int16_t>(def.real);
    v.text = def.text;
    m_values->values.push_back(v);
  }
}

bool AcDbDimStyleTableRecord::getVar(const char* name, resbuf& value) const {
  assertReadEnabled();
  int i = indexOf(name);
  if (i < 0) return false;
  const DimVarDef& def = dimVarDefs()[static_cast<std::size_t>(i)];
  // A non-const reference in a const method: constness does not reach through the shared pointer,
  // and resolved() needs to store the name it finds.
  Values::Value& v = m_values->values[static_cast<std::size_t>(i)];
  // The result is a single item, so the chain ends here.
  value.rbnext = nullptr;
  switch (def.kind) {
    case VarKind::Real: value.restype = RTREAL; value.resval.rreal = v.real; break;
    case VarKind::Short: value.restype = RTSHORT; value.resval.rint = v.integer; break;
    case VarKind::Text:
    case VarKind::Block:
      value.restype = RTSTR;
      // The string still belongs to the record. The caller must not free it, and must copy it if
      // the variable may change while it is in use.
      value.resval.rstring = const_cast<char*>(v.resolved().c_str());
      break;
  }
  return true;
}

bool AcDbDimStyleTableRecord::setVar(const char* name, const resbuf& value) {
  assertWriteEnabled();
  int i = indexOf(name);
  if (i < 0) return false;
  const DimVarDef& def = dimVarDefs()[static_cast<std::size_t>(i)];
  Values::Value& v = m_values->values[static_cast<std::size_t>(i)];
  switch (def.kind) {
    case VarKind::Real:
      // A whole number is accepted for a real variable, so RTSHORT 2 sets DIMSCALE to 2.0. The
      // reverse is refused: a Short variable takes no RTREAL.
      if (value.restype == RTSHORT) v.real = value.resval.rint;
      else if (value.restype == RTREAL) v.real = value.resval.rreal;
      else return false;
      return true;
    case VarKind::Short:
      if (value.restype != RTSHORT) return false;
      v.integer = value.resval.rint;
      return true;
    case VarKind::Text:
    case VarKind::Block:
      if (value.restype != RTSTR || value.resval.rstring == nullptr) return false;
      v.text = value.resval.rstring;
      // Drops an id still waiting from a file read; otherwise resolved() would later overwrite the
      // name just set.
      v.pending = AcDbObjectId();
      return true;
  }
  return false;
}

// The result of indexOf is used without a test, so the names in these accessors must stay in the
// table.
double AcDbDimStyleTableRecord::dimscale() const { return m_values->values[indexOf("DIMSCALE")].real; }
double AcDbDimStyleTableRecord::dimtxt() const { return m_values->values[indexOf("DIMTXT")].real; }
double AcDbDimStyleTableRecord::dimasz() const { return m_values->values[indexOf("DIMASZ")].real; }
double AcDbDimStyleTableRecord::dimexo() const { return m_values->values[indexOf("DIMEXO")].real; }
double AcDbDimStyleTableRecord::dimexe() const { return m_values->values[indexOf("DIMEXE")].real; }
double AcDbDimStyleTableRecord::dimlfac() const { return m_values->values[indexOf("DIMLFAC")].real; }
int AcDbDimStyleTableRecord::dimdec() const { return m_values->values[indexOf("DIMDEC")].integer; }
int AcDbDimStyleTableRecord::dimzin() const { return m_values->values[indexOf("DIMZIN")].integer; }

// Names of text styles and blocks go out as their records' ids; a name with no record (or
// an empty block name, the default arrow) writes nothing.
Acad::ErrorStatus AcDbDimStyleTableRecord::dxfOutFields(AcDbDxfFiler* filer) const {
  Acad::ErrorStatus es = AcDbSymbolTableRecord::dxfOutFields(filer);
  // Base class data comes first, then the name and flags, then the variables in table order;
  // dxfInFields reads the first two parts in the same sequence.
  if (es == Acad::eOk) es = dxfOutNameAndFlags(filer, "AcDbDimStyleTableRecord");
  if (es != Acad::eOk) return es;
  const std::vector<DimVarDef>& defs = dimVarDefs();
  AcDbDatabase* db = database();
  for (std::size_t i = 0; i < defs.size(); ++i) {
    const DimVarDef& def = defs[i];
    Values::Value& v = m_values->values[i];
    switch (def.kind) {
      case VarKind::Real: filer->writeDouble(def.code, v.real); break;
      case VarKind::Short: filer->writeInt16(def.code, v.integer); break;
      case VarKind::Text:
      case VarKind::Block: {
        // DIMPOST and DIMAPOST, codes 3 and 4, are plain strings and need no record.
        if (def.code < 300) {
          filer->writeString(def.code, v.text);
          break;
        }
        // Turning a name into an id needs the tables of a database, so a record outside one writes
        // no style or block references.
        if (db == nullptr) break;
        const trlvhost::StandardIds& ids = db->store().ids;
        AcDbObjectId record = trlvhost::findRecord(isTextStyle(def) ? ids.textStyleTable : ids.blockTable,
                                                   v.resolved().c_str());
        if (!record.isNull()) filer->writeObjectId(def.code, record);
        break;
      }
    }
  }
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbDimStyleTableRecord::dxfInFields(AcDbDxfFiler* filer) {
  Acad::ErrorStatus es = AcDbSymbolTableRecord::dxfInFields(filer);
  if (es == Acad::eOk) es = dxfInNameAndFlags(filer, "AcDbDimStyleTableRecord");
  if (es != Acad::eOk) return es;
  resbuf rb;
  while ((es = filer->readItem(&rb)) == Acad::eOk) {
    int i = indexOfCode(rb.restype);
    // Codes 5 to 7 have no row of their own in the table, so they are tried separately, and they
    // carry a block name instead of a handle.
    int r12 = indexOfR12Code(rb.restype);
    if (r12 >= 0) {
      m_values->values[static_cast<std::size_t>(r12)].text = rb.resval.rstring ? rb.resval.rstring : "";
      continue;
    }
    if (i < 0) {
      // Skipping keeps the loop going when a file holds a variable without a row: code 287 is
      // passed over, while 1001 lies outside the range and is put back, which ends the read.
      if (rb.restype >= 40 && rb.restype <= 372) continue;  // a variable of another release
      return filer->pushBackItem();
    }
    const DimVarDef& def = dimVarDefs()[static_cast<std::size_t>(i)];
    Values::Value& v = m_values->values[static_cast<std::size_t>(i)];
    switch (def.kind) {
      case VarKind::Real: v.real = rb.resval.rreal; break;
      case VarKind::Short: v.integer = rb.resval.rint; break;
      case VarKind::Text:
      case VarKind::Block:
        if (def.code < 300) {
          v.text = rb.resval.rstring ? rb.resval.rstring : "";
        } else {
          AcDbObjectId record;
          acdbGetObjectId(record, rb.resval.rlname);  // an unknown name reads as no record
          // Without this the earlier name, such as the default "Standard", would show until the
          // record is found. Now the variable reads as empty in the meantime.
          v.text.clear();
          // Only the id is kept, since the record it names may not have been read yet and so may
          // have no name to copy.
          v.pending = record;
        }
        break;
    }
  }
  // Running out of groups is the normal end of the record; other statuses from the filer go back
  // to the caller.
  return es == Acad::eEndOfFile ? Acad::eOk : es;
}
