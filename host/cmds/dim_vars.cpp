// Dimension variables between the drawing's header and its dimension styles.
#include "cmds/dim_vars.h"

#include "cmds/symbol_records.h"
#include "db/symbol_lookup.h"
#include "db/symbol_name.h"

namespace trlvhost {
namespace {

// Carries the dimension variables between the drawing's header and its dimension style records.
// Reading tolerates gaps: a variable that is missing or of an unexpected type leaves the default
// from DimVars. Restore and Save walk the same list, kStyleVarNames, in opposite directions, and
// both close the style record before they make it current through setDimstyle. A variable has to
// be in that list to travel with a style.
double headerReal(const AcDbDatabase& db, const char* name, double fallback) {
  resbuf value{};
  if (!db.getHeaderVar(name, value)) return fallback;
  if (value.restype == RTSHORT) return value.resval.rint;
  return value.restype == RTREAL ? value.resval.rreal : fallback;
}

int headerInt(const AcDbDatabase& db, const char* name, int fallback) {
  resbuf value{};
  if (!db.getHeaderVar(name, value)) return fallback;
  // A real is not truncated to an integer here but gives the fallback, whereas headerReal does
  // widen a short.
  return value.restype == RTSHORT ? value.resval.rint : fallback;
}

AcDbObjectId styleId(const AcDbDatabase& db, const std::string& name) {
  return findRecord(db.dimStyleTableId(), name.c_str());
}

}  // namespace

DimVars readDimVars(const AcDbDatabase& db) {
  DimVars v;
  // The initial values in DimVars serve as the fallbacks, so each field is passed in and then
  // overwritten by the result.
  v.scale = headerReal(db, "DIMSCALE", v.scale);
  // A scale of 0 asks the platform for the viewport's scale; the host has none: 1.
  if (v.scale <= 0.0) v.scale = 1.0;
  v.arrowSize = headerReal(db, "DIMASZ", v.arrowSize);
  v.extOffset = headerReal(db, "DIMEXO", v.extOffset);
  v.extExtension = headerReal(db, "DIMEXE", v.extExtension);
  v.textHeight = headerReal(db, "DIMTXT", v.textHeight);
  v.textGap = headerReal(db, "DIMGAP", v.textGap);
  v.linearFactor = headerReal(db, "DIMLFAC", v.linearFactor);
  v.decimals = headerInt(db, "DIMDEC", v.decimals);
  v.zeroSuppression = headerInt(db, "DIMZIN", v.zeroSuppression);
  return v;
}

std::string currentDimStyleName(const AcDbDatabase& db) {
  resbuf value{};
  if (!db.getHeaderVar("DIMSTYLE", value) || value.restype != RTSTR) return "STANDARD";
  return value.resval.rstring;
}

DimStyleError restoreDimStyle(AcDbDatabase& db, const std::string& name) {
  AcDbObjectId id = styleId(db, name);
  // Checked before anything is written, so an unknown name leaves the header as it was.
  if (id.isNull()) return DimStyleError::NotFound;
  AcDbDimStyleTableRecord* style = nullptr;
  if (acdbOpenObject(style, id, AcDb::kForRead) != Acad::eOk) return DimStyleError::TableRefused;
  for (const char* var : kStyleVarNames) {
    resbuf value{};
    // Every name of the list is a variable of both: neither call can refuse it.
    if (style->getVar(var, value)) db.setHeaderVar(var, value);
  }
  style->close();
  return db.setDimstyle(id) == Acad::eOk ? DimStyleError::None : DimStyleError::TableRefused;
}

DimStyleError saveDimStyle(AcDbDatabase& db, const std::string& name) {
  if (!isValidSymbolName(name.c_str())) return DimStyleError::InvalidName;
  AcDbObjectId id = styleId(db, name);
  AcDbDimStyleTableRecord* style = nullptr;
  if (id.isNull()) {
    // addRecord has to fill both style and id: the loop below writes through the one and
    // setDimstyle takes the other.
    if (addRecord(db, &AcDbDatabase::getDimStyleTable, name.c_str(), style, id) != Acad::eOk) {
      return DimStyleError::TableRefused;
    }
  } else if (acdbOpenObject(style, id, AcDb::kForWrite) != Acad::eOk) {
    return DimStyleError::TableRefused;
  }
  for (const char* var : kStyleVarNames) {
    resbuf value{};
    // A variable the header cannot supply is skipped, so the style keeps its own value.
    if (db.getHeaderVar(var, value)) style->setVar(var, value);
  }
  style->close();
  return db.setDimstyle(id) == Acad::eOk ? DimStyleError::None : DimStyleError::TableRefused;
}

}  // namespace trlvhost
