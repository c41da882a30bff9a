// The host's system variables: one table of typed rows, and the values they hold in the
// session or per drawing.
#pragma once

#include <array>
#include <string>

#include "adsapi.h"

namespace trlvhost {

enum class SysVarScope {
  Session,  // one value for the host process (the platform keeps them in the registry)
  Drawing,  // one value per drawing; the header variable of that name when the database has it
};

enum class SysVarRule {
  None,
  TileMode,  // switches the layout; CVPORT follows
  Cvport,    // 2 in model space; 1 (paper) or a viewport in a layout
};

// One variable. type is RTSHORT, RTREAL, RTSTR, RTPOINT or RT3DPOINT. Integers lie in
// [minInt, maxInt]; reals are at least minReal.
struct SysVarRow {
  const char* name;
  short type;
  SysVarScope scope;
  bool readOnly;
  double number;        // default of an integer or real
  const char* text;     // default of a text
  std::array<double, 3> point;  // default of a point
  int minInt;
  int maxInt;
  double minReal;
  SysVarRule rule;
};

struct SysVarValue {
  double number = 0.0;
  std::string text;
  std::array<double, 3> point{};
};

// The row of name (case ignored); null when none.
const SysVarRow* findSysVarRow(const char* name);
SysVarValue defaultValue(const SysVarRow& row);

// The stored value of a row, in the session or in the drawing of key (null: no drawing).
SysVarValue& storedValue(const SysVarRow& row, const void* drawingKey);
bool isSysVarAvailable(const SysVarRow& row);

// How drawing variables reach the working drawing: the key its values are kept under, and
// its header variables (a drawing variable that the header keeps lives there). Without a
// drawing installed every drawing variable is kept by the host under the null key.
class WorkingDrawing {
 public:
  virtual ~WorkingDrawing() = default;
  virtual const void* key() const = 0;
  // False when the drawing keeps no header variable of that name.
  virtual bool getHeader(const char* name, resbuf& value) const = 0;
  // False when the drawing refuses the value.
  virtual bool setHeader(const char* name, const resbuf& value) = 0;
};
// The drawing's side installs itself once; null removes it. Not owned.
void setWorkingDrawing(WorkingDrawing* drawing);
WorkingDrawing* workingDrawing();

}  // namespace trlvhost
