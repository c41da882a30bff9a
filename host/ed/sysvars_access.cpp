// acedGetVar and acedSetVar over the variable table: type and range checks, the drawing's
// header variables, and the variables whose change moves others (TILEMODE and CVPORT).
#include <cmath>
#include <cstdlib>

#include "docapi.h"
#include "db/database_store.h"
#include "ed/sysvars.h"

namespace trlvhost {
namespace {

constexpr int kModelSpaceViewport = 2;
constexpr int kPaperSpaceViewport = 1;

const void* drawingKey() {
  WorkingDrawing* drawing = workingDrawing();
  return drawing != nullptr ? drawing->key() : nullptr;
}

bool isDrawingRow(const SysVarRow& row) { return row.scope == SysVarScope::Drawing; }

// A variable made unavailable looks the same as one that does not exist: getting or setting it
// gives RTERROR.
const SysVarRow* knownRow(const char* name) {
  const SysVarRow* row = findSysVarRow(name);
  return (row != nullptr && isSysVarAvailable(*row)) ? row : nullptr;
}

// Decides where store() writes: a trial read that succeeds means the value lives in the drawing's
// header, otherwise it goes to the host's own table.
bool holdsHeader(const SysVarRow& row) {
  resbuf probe{};
  WorkingDrawing* drawing = workingDrawing();
  return isDrawingRow(row) && drawing != nullptr && drawing->getHeader(row.name, probe);
}

// The value kind of a header resbuf, whose type may be an RT code or a group code.
int kindOf(const resbuf& rb) {
  // RT codes lie at or beyond plus or minus RTNONE, group codes between them: 70 falls between and
  // is converted to RTSHORT, while RTREAL is returned as it is.
  return (rb.restype >= RTNONE || rb.restype <= -RTNONE) ? rb.restype : acdbGroupCodeToType(rb.restype);
}

bool fromResbuf(const resbuf& rb, SysVarValue& value) {
  switch (kindOf(rb)) {
    case RTSHORT: value.number = rb.resval.rint; return true;
    case RTLONG: value.number = rb.resval.rlong; return true;
    case RTREAL: case RTANG: value.number = rb.resval.rreal; return true;
    case RTSTR: value.text = rb.resval.rstring != nullptr ? rb.resval.rstring : ""; return true;
    case RTPOINT: case RT3DPOINT:
      for (int i = 0; i < 3; ++i) value.point[i] = rb.resval.rpoint[i];
      return true;
    default: return false;
  }
}

// The current value: the drawing's header variable when it keeps one, else the host's.
SysVarValue currentValue(const SysVarRow& row) {
  WorkingDrawing* drawing = workingDrawing();
  SysVarValue value;
  resbuf rb{};
  // A header value of a kind fromResbuf() does not take is passed over, and the host's stored
  // value answers instead.
  if (isDrawingRow(row) && drawing != nullptr && drawing->getHeader(row.name, rb) &&
      fromResbuf(rb, value)) {
    return value;
  }
  return storedValue(row, drawingKey());
}

// The name must have a row in the table. The value comes through currentValue(), so a header
// variable wins over the host's copy, and availability is not asked.
int currentInt(const char* name) {
  const SysVarRow* row = findSysVarRow(name);
  return static_cast<int>(currentValue(*row).number);
}

bool isNumber(int type) { return type == RTSHORT || type == RTLONG; }

// Checks the given value against the row and converts it; RTREJ when it does not fit.
int acceptValue(const SysVarRow& row, const resbuf& in, SysVarValue& out) {
  switch (row.type) {
    case RTSHORT: {
      // A real is refused for an integer variable, not rounded.
      if (!isNumber(in.restype)) return RTREJ;
      long v = in.restype == RTSHORT ? in.resval.rint : in.resval.rlong;
      // Checked on the long, before toResbuf() narrows the number to short, so a large RTLONG is
      // rejected instead of wrapping into the range.
      if (v < row.minInt || v > row.maxInt) return RTREJ;
      out.number = static_cast<double>(v);
      return RTNORM;
    }
    case RTREAL: {
      // Integers are widened for a real variable; any other type becomes NaN, which the isfinite
      // test below rejects along with infinities.
      double v = in.restype == RTREAL || in.restype == RTANG ? in.resval.rreal
                 : in.restype == RTSHORT                   ? in.resval.rint
                 : in.restype == RTLONG                    ? in.resval.rlong
                                                           : std::nan("");
      if (!std::isfinite(v) || v < row.minReal) return RTREJ;
      out.number = v;
      return RTNORM;
    }
    case RTSTR:
      if (in.restype != RTSTR) return RTREJ;
      out.text = in.resval.rstring != nullptr ? in.resval.rstring : "";
      return RTNORM;
    default:
      if (in.restype != RTPOINT && in.restype != RT3DPOINT) return RTREJ;
      for (int i = 0; i < 3; ++i) out.point[i] = in.resval.rpoint[i];
      // If either side is a 2D point, z is zeroed: (1, 2, 9) given as RTPOINT to an RT3DPOINT row
      // is kept as (1, 2, 0).
      if (row.type == RTPOINT || in.restype == RTPOINT) out.point[2] = 0.0;
      return RTNORM;
  }
}

// What the variable's own rule says about the value (CVPORT: one viewport in model space).
int ruleAccepts(const SysVarRow& row, const SysVarValue& value) {
  // While TILEMODE is not 0, CVPORT accepts 2 alone; with TILEMODE 0 whatever passed the row's
  // range is accepted.
  if (row.rule == SysVarRule::Cvport && currentInt("TILEMODE") != 0 &&
      static_cast<int>(value.number) != kModelSpaceViewport) {
    return RTREJ;
  }
  return RTNORM;
}

// For a text the result points into value.text without copying, so value must outlive the resbuf
// and stay unchanged while it is used.
resbuf toResbuf(const SysVarRow& row, const SysVarValue& value) {
  resbuf rb{};
  rb.restype = row.type;
  switch (row.type) {
    case RTSHORT: rb.resval.rint = static_cast<short>(value.number); break;
    case RTREAL: rb.resval.rreal = value.number; break;
    case RTSTR: rb.resval.rstring = const_cast<char*>(value.text.c_str()); break;
    default:
      for (int i = 0; i < 3; ++i) rb.resval.rpoint[i] = value.point[i];
      break;
  }
  return rb;
}

// The drawing's current space follows CVPORT: in a layout, a viewport above 1 is its model
// space.
void followActiveSpace() {
  AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
  if (db == nullptr) return;
  // Reads CVPORT back, so it must run after the new value is stored: 1 gives false, 2 or more
  // gives true.
  db->store().layoutModelSpace = currentInt("CVPORT") != kPaperSpaceViewport;
}

// Stores the value where the variable lives and applies the row's rule.
int store(const SysVarRow& row, const SysVarValue& value) {
  if (holdsHeader(row)) {
    resbuf rb = toResbuf(row, value);
    // A refusal by the drawing returns here, before CVPORT or the active space is touched.
    if (!workingDrawing()->setHeader(row.name, rb)) return RTREJ;
  } else {
    storedValue(row, drawingKey()) = value;
  }
  if (row.rule == SysVarRule::TileMode) {
    const SysVarRow* cvport = findSysVarRow("CVPORT");
    // CVPORT is written straight to the host's value, with no rule check or notification: TILEMODE
    // 0 makes it 1, any other value makes it 2. This has to come before followActiveSpace(), which
    // reads it.
    storedValue(*cvport, drawingKey()).number = value.number != 0.0 ? kModelSpaceViewport : kPaperSpaceViewport;
  }
  if (row.rule == SysVarRule::TileMode || row.rule == SysVarRule::Cvport) followActiveSpace();
  return RTNORM;
}

// Type, range and rule are all checked before the first notification, so a rejected value fires
// nothing. Once the will-change call is made, the changed call follows even when store() fails,
// carrying false.
int checkAndStore(const SysVarRow& row, const resbuf& in, bool notify) {
  SysVarValue value = currentValue(row);
  int status = acceptValue(row, in, value);
  if (status == RTNORM) status = ruleAccepts(row, value);
  if (status != RTNORM) return status;
  if (notify) fireSysVarWillChange(row.name);
  status = store(row, value);
  if (notify) fireSysVarChanged(row.name, status == RTNORM);
  return status;
}

}  // namespace

// Skips two things acedSetVar does: the read-only test and the notifications. Type, range and rule
// checks still apply.
int setSysVarInternal(const char* name, const resbuf& value) {
  const SysVarRow* row = knownRow(name);
  return row == nullptr ? RTERROR : checkAndStore(*row, value, false);
}

int setSysVarInternal(const char* name, int value) {
  resbuf rb{};
  // RTLONG carries the whole int to the range check and is accepted by both integer and real rows.
  rb.restype = RTLONG;
  rb.resval.rlong = value;
  return setSysVarInternal(name, rb);
}

int setSysVarInternal(const char* name, const char* value) {
  resbuf rb{};
  rb.restype = RTSTR;
  rb.resval.rstring = const_cast<char*>(value);
  return setSysVarInternal(name, rb);
}

}  // namespace trlvhost

int acedGetVar(const char* sym, resbuf* result) {
  const trlvhost::SysVarRow* row = trlvhost::knownRow(sym);
  if (row == nullptr || result == nullptr) return RTERROR;
  trlvhost::SysVarValue value = trlvhost::currentValue(*row);
  resbuf rb = trlvhost::toResbuf(*row, value);
  // The text in rb points into the local value, which dies on return, so the caller gets a copy of
  // its own.
  if (row->type == RTSTR) rb.resval.rstring = acutNewString(value.text.c_str());
  // Keeps the caller's link, so a result buffer that is part of a chain stays in it.
  rb.rbnext = result->rbnext;
  *result = rb;
  return RTNORM;
}

int acedSetVar(const char* sym, const resbuf* val) {
  const trlvhost::SysVarRow* row = trlvhost::knownRow(sym);
  // A read-only variable answers RTERROR like an unknown one; RTREJ is left for values that do not
  // fit.
  if (row == nullptr || row->readOnly) return RTERROR;
  if (val == nullptr) return RTREJ;
  return trlvhost::checkAndStore(*row, *val, true);
}
