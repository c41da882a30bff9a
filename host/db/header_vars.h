// The drawing's header variables: one table of the variables the DXF HEADER carries and
// the host keeps, each with its group code, kind and default.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "dbapi.h"

namespace trlvhost {

enum class HeaderKind {
  Text,     // RTSTR
  Real,     // RTREAL
  Short,    // RTSHORT
  Point2d,  // RTPOINT
  Point3d,  // RT3DPOINT
  Record,   // RTSTR: the name of a record of a table (CLAYER, CELTYPE, TEXTSTYLE, DIMSTYLE)
  Derived,  // kept elsewhere in the database (EXTMIN, EXTMAX, HANDSEED, ACADVER)
};

// Which table a Record variable names.
enum class HeaderTable { None, Layer, Linetype, TextStyle, DimStyle };

struct HeaderVarDef {
  const char* name;  // without the dollar
  int groupCode;     // its group in the DXF HEADER
  HeaderKind kind;
  HeaderTable table;
  double real;        // default of Real and Short; x of points
  double y;
  double z;
  const char* text;   // default of Text and Record
};

// Every header variable in HEADER order.
const std::vector<HeaderVarDef>& headerVarDefs();
// The row of name (case-insensitive, with or without the dollar); null when none.
const HeaderVarDef* findHeaderVar(const char* name);

struct HeaderValue {
  std::string text;
  double real = 0.0;
  std::int16_t integer = 0;
  AcGePoint3d point;
  AcDbObjectId record;
};

// The values of one database, by the row's name.
struct HeaderVars {
  std::map<std::string, HeaderValue> values;
  // The text handed out by getHeaderVar for derived and record values.
  mutable std::string scratch;
};

// Fills vars with the defaults; Record variables take their record from the tables of db.
void setHeaderDefaults(AcDbDatabase& db);

}  // namespace trlvhost
