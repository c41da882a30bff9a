// The drawing variables record: 322 typed values addressed by index, kept in the drawing.
// Every accessor opens the record, works and closes it before returning; nothing is cached.
#pragma once

#include <array>
#include <string>

#include "core/records/module_class.h"
#include "core/records/setup_variable_table.h"
#include "dbapi.h"

namespace trlv {

// One drawing variable: the group code of its type and the value of that type.
struct SetupVariable {
  std::int16_t code = static_cast<std::int16_t>(SetupType::Short);
  std::int16_t shortValue = 0;
  double realValue = 0.0;
  std::string text;
  std::array<double, 3> point{0.0, 0.0, 0.0};
};

class TRLV_SETUP : public AcDbObject {
 public:
  TRLV_DECLARE_MODULE_CLASS(TRLV_SETUP);
  TRLV_SETUP();  // starts with the defaults
  static AcDbObject* makeDefault() { return new TRLV_SETUP(); }

  // [open for write] Every entry gets its type and default value.
  void setupDefaults();
  const SetupVariable& entry(int index) const { return m_entries[index]; }
  SetupVariable& entry(int index) { return m_entries[index]; }

  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

 private:
  void resetDefaults();
  void scaleMissingReals(int firstMissing);
  std::array<SetupVariable, kSetupVariableCount> m_entries;
};

// [working drawing] The record, open for read or write, created with the defaults when
// missing (then open for write even when read was asked); null when it cannot be opened.
// Caller closes.
TRLV_SETUP* openSetup(bool forRead);

// The typed getters set their output to the neutral value first (0, 0.0, the empty text; a
// point output is left untouched) and answer true only when the entry has the getter's type.
bool getSetupInt(int index, int& value);
bool getSetupReal(int index, double& value);
bool getSetupPoint(int index, double point[3]);
bool getSetupText(int index, std::string& value);

// [working drawing] The typed value, or the neutral value the getter leaves (0, 0.0) when the
// entry cannot be read or has another type.
int setupInt(int index);
double setupReal(int index);
std::string setupText(int index);

// The typed setters store only into an entry of their type and report nothing.
// setSetupReal of index 0 (the floor elevation) also sets the host's ELEVATION.
void setSetupInt(int index, int value);
void setSetupReal(int index, double value);
void setSetupPoint(int index, const double point[3]);
void setSetupText(int index, const std::string& value);

// The index of a variable name (compared without regard to case), or -1.
int findSetupVariable(const char* name);

}  // namespace trlv
