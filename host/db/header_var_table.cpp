// The table of header variables with their group codes, kinds and defaults.
#include <strings.h>

#include "db/header_vars.h"

namespace trlvhost {
namespace {

using K = HeaderKind;
using T = HeaderTable;

// Builds the fixed table of header variables and finds its rows by name. Small helpers fill in the
// row for one kind of variable each, so that a line of the table states just a name, a group code
// where it varies, and a default. The rows hold no drawing's values: setHeaderDefaults copies the
// defaults into a database, and getHeaderVar and setHeaderVar look up the row first to learn the
// kind.
HeaderVarDef text(const char* name, int code, const char* value) {
  return {name, code, K::Text, T::None, 0, 0, 0, value};
}
HeaderVarDef real(const char* name, int code, double value) {
  return {name, code, K::Real, T::None, value, 0, 0, ""};
}
// The default travels as a double in the field that real variables use; setHeaderDefaults casts it
// back to 16 bits, so value must fit that range.
HeaderVarDef shortVar(const char* name, int code, int value) {
  return {name, code, K::Short, T::None, static_cast<double>(value), 0, 0, ""};
}
HeaderVarDef point2(const char* name, double x, double y) {
  return {name, 10, K::Point2d, T::None, x, y, 0, ""};
}
HeaderVarDef point3(const char* name, double x, double y, double z) {
  return {name, 10, K::Point3d, T::None, x, y, z, ""};
}
// The default is a record's name, not an id. setHeaderDefaults looks it up in the table given
// here, so the same row serves every database.
HeaderVarDef record(const char* name, int code, T table, const char* value) {
  return {name, code, K::Record, table, 0, 0, 0, value};
}
// The row has no default of its own: setHeaderDefaults passes it over, and the value is read from
// and written to the database's store.
HeaderVarDef derived(const char* name, int code) {
  return {name, code, K::Derived, T::None, 0, 0, 0, ""};
}

}  // namespace

// Defaults of a new metric drawing (sheet limits 420 x 297).
const std::vector<HeaderVarDef>& headerVarDefs() {
  // Built once, on the first call, and constant afterwards, so pointers to rows and their names
  // stay good. The order of the rows is the order headerVarNames answers.
  static const std::vector<HeaderVarDef> defs = {
      text("ACADVER", 1, "AC1015"),  // the release the drawing's DXF file is written at
      text("DWGCODEPAGE", 3, "ANSI_1252"),
      point3("INSBASE", 0, 0, 0),
      derived("EXTMIN", 10),
      derived("EXTMAX", 10),
      point2("LIMMIN", 0, 0),
      point2("LIMMAX", 420, 297),
      shortVar("ORTHOMODE", 70, 0),
      shortVar("REGENMODE", 70, 1),
      shortVar("FILLMODE", 70, 1),
      shortVar("QTEXTMODE", 70, 0),
      shortVar("MIRRTEXT", 70, 0),
      real("LTSCALE", 40, 1.0),
      shortVar("ATTMODE", 70, 1),
      real("TEXTSIZE", 40, 2.5),
      real("TRACEWID", 40, 1.0),
      record("TEXTSTYLE", 7, T::TextStyle, "Standard"),
      record("CLAYER", 8, T::Layer, "0"),
      record("CELTYPE", 6, T::Linetype, "ByLayer"),
      shortVar("CECOLOR", 62, 256),
      real("CELTSCALE", 40, 1.0),
      real("DIMSCALE", 40, 1.0),
      real("DIMASZ", 40, 2.5),
      real("DIMEXO", 40, 0.625),
      real("DIMEXE", 40, 1.25),
      real("DIMTXT", 40, 2.5),
      real("DIMGAP", 40, 0.625),
      real("DIMLFAC", 40, 1.0),
      shortVar("DIMTIH", 70, 0),
      shortVar("DIMTOH", 70, 0),
      shortVar("DIMTAD", 70, 1),
      shortVar("DIMZIN", 70, 8),
      shortVar("DIMCLRD", 70, 0),
      shortVar("DIMCLRE", 70, 0),
      shortVar("DIMCLRT", 70, 0),
      shortVar("DIMDEC", 70, 2),
      text("DIMBLK", 1, ""),
      shortVar("LUNITS", 70, 2),
      shortVar("LUPREC", 70, 4),
      shortVar("AUNITS", 70, 0),
      shortVar("AUPREC", 70, 0),
      text("MENU", 1, "."),
      real("ELEVATION", 40, 0.0),
      real("THICKNESS", 40, 0.0),
      shortVar("LIMCHECK", 70, 0),
      real("FILLETRAD", 40, 0.0),
      real("CHAMFERA", 40, 0.0),
      real("CHAMFERB", 40, 0.0),
      shortVar("SKPOLY", 70, 0),
      real("ANGBASE", 50, 0.0),
      shortVar("ANGDIR", 70, 0),
      shortVar("PDMODE", 70, 0),
      real("PDSIZE", 40, 0.0),
      real("PLINEWID", 40, 0.0),
      shortVar("SPLINESEGS", 70, 8),
      shortVar("SURFTAB1", 70, 6),
      shortVar("SURFTAB2", 70, 6),
      point3("UCSORG", 0, 0, 0),
      point3("UCSXDIR", 1, 0, 0),
      point3("UCSYDIR", 0, 1, 0),
      shortVar("WORLDVIEW", 70, 1),
      shortVar("TILEMODE", 70, 1),
      shortVar("MAXACTVP", 70, 64),
      shortVar("UNITMODE", 70, 0),
      shortVar("VISRETAIN", 70, 1),
      shortVar("PLINEGEN", 70, 0),
      shortVar("PSLTSCALE", 70, 1),
      shortVar("MEASUREMENT", 70, 1),
      shortVar("CELWEIGHT", 370, -1),
      shortVar("LWDISPLAY", 290, 0),
      shortVar("INSUNITS", 70, 0),
      derived("HANDSEED", 5),
      record("DIMSTYLE", 2, T::DimStyle, "Standard"),
  };
  return defs;
}

const HeaderVarDef* findHeaderVar(const char* name) {
  if (name == nullptr) return nullptr;
  // One leading dollar is skipped and case is ignored, so "$clayer" finds CLAYER. Callers go on
  // with the row's own spelling, since the map of values is keyed by it and does tell case apart.
  if (*name == '$') ++name;
  for (const HeaderVarDef& def : headerVarDefs()) {
    if (strcasecmp(def.name, name) == 0) return &def;
  }
  return nullptr;
}

}  // namespace trlvhost
