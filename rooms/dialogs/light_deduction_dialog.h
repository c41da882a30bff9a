// "Deduction of lighting surface": the two heights deducted from an opening when its lighting
// surface is computed, as texts: a number, or "*VARIES*" where the selected openings differ.
#pragma once

#include <string>

#include "uiapi.h"

namespace trlv {

class CDlgDetLuce : public CDialog {
 public:
  static constexpr UINT kTemplateId = 140;
  static constexpr int kFromTopEdit = 1025;
  static constexpr int kFromFloorEdit = 1026;
  static constexpr int kOkButton = 1106;
  static constexpr UINT kOnlyNumbersString = 1033;

  explicit CDlgDetLuce(CWnd* parent = nullptr) : CDialog(kTemplateId, parent) {}

  // Before the dialog shows.
  void setDeductions(const std::string& fromTop, const std::string& fromFloor);
  // After it closed: the texts as the user typed them (whole, whatever their length).
  void getDeductions(std::string& fromTop, std::string& fromFloor) const;

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  // OK and Enter: each text must be "*VARIES*" (any case) or begin with a number; else the
  // message, and the dialog stays open.
  void OnOK() override;
  // Cancel: the texts as typed are kept, unchecked.
  void OnCancel() override;
  DECLARE_MESSAGE_MAP()

 private:
  CString m_fromFloor;
  CString m_fromTop;
};

// True for "*VARIES*" in any letter case and for a text that begins with a number as the C
// library's "%lf" reads one ("3cm" reads 3).
bool isDeductionText(const std::string& text);

}  // namespace trlv
