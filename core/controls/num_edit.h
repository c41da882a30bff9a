// A numeric edit control: it lets through only the characters a number of its kind can hold,
// and refuses a value outside its limits or against its sign and zero rules when the user
// presses Enter or Tab or moves to another control of the dialog (Cancel excepted).
#pragma once

#include <cstdint>
#include <limits>

#include "core/controls/adv_edit.h"

namespace trlv {

// Which signs a numeric edit accepts.
enum class SignRule : std::int32_t { NotNegative = 0, NotPositive = 1, Any = 2 };

class CadvNumEdit : public CadvEdit {
 public:
  // A zero rule other than 0 refuses the value 0.
  virtual void setRules(SignRule sign, std::int32_t zeroRule);
  // True when the text is a valid value; when it is not and showMessage is set, the user is
  // told so in a message box.
  virtual bool validate(bool showMessage);
  virtual void setLimits(double minimum, double maximum);
  virtual void getLimitsFloat(float& minimum, float& maximum) const;
  virtual void getLimits(double& minimum, double& maximum) const;
  // Shows the integer ("%ld") or the real ("%g").
  virtual void setInt(long value);
  virtual void setReal(double value);
  // The text read as a real, as the platform's text-to-number routine reads it (0 when it
  // does not begin with a number).
  virtual double getValue() const;
  // A decimal point may be typed only with a count above 0.
  void setDecimals(std::int32_t count) { m_decimals = count; }

  void OnChar(UINT character, UINT repeatCount, UINT flags) override;
  void OnKillFocus(CWnd* newWnd) override;
  BOOL PreTranslateMessage(MSG* message) override;

 private:
  bool acceptsCharacter(UINT character) const;
  bool isValid(double value) const;
  // Keeps the user in the control with the whole text selected.
  void selectAllText();

  std::int32_t m_zeroRule = 0;
  SignRule m_signRule = SignRule::Any;
  double m_maximum = std::numeric_limits<double>::max();
  double m_minimum = -std::numeric_limits<double>::max();
  std::int32_t m_decimals = 0;
};

}  // namespace trlv
