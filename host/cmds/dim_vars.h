// The dimension variables a new dimension is drawn with: the drawing's DIM... variables (its
// header), which DIMSTYLE Restore sets from a style and Save writes into one.
#pragma once

#include <string>

#include "dbapi.h"

namespace trlvhost {

struct DimVars {
  double scale = 1.0;  // DIMSCALE: every size below is multiplied by it
  double arrowSize = 2.5;       // DIMASZ
  double extOffset = 0.625;     // DIMEXO: gap between the origin and the extension line
  double extExtension = 1.25;   // DIMEXE: extension line beyond the dimension line
  double textHeight = 2.5;      // DIMTXT
  double textGap = 0.625;       // DIMGAP: text above the dimension line
  double linearFactor = 1.0;    // DIMLFAC: measured lengths are multiplied by it
  int decimals = 2;             // DIMDEC
  int zeroSuppression = 0;      // DIMZIN: 8 drops trailing zeros
};

// The drawing's current dimension variables.
DimVars readDimVars(const AcDbDatabase& db);

// The variables DIMSTYLE copies between the drawing and a style, in that order of names.
inline constexpr const char* kStyleVarNames[] = {"DIMSCALE", "DIMASZ", "DIMEXO", "DIMEXE", "DIMTXT",
                                                 "DIMGAP",   "DIMLFAC", "DIMDEC", "DIMZIN"};

enum class DimStyleError { None, NotFound, InvalidName, TableRefused };

// Restore: the style becomes current (DIMSTYLE) and its variables the drawing's.
DimStyleError restoreDimStyle(AcDbDatabase& db, const std::string& name);
// Save: the drawing's variables are written into the style (made when missing), which
// becomes current.
DimStyleError saveDimStyle(AcDbDatabase& db, const std::string& name);
// The name of the current dimension style.
std::string currentDimStyleName(const AcDbDatabase& db);

}  // namespace trlvhost
