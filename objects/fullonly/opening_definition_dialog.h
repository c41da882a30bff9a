// "Definition of openings": the kind of opening, the file name and the choices of the next
// definition file (drawing variables 225 and 230 to 234). "Save" checks the kind and the name
// and asks before an existing file is replaced.
#pragma once

#include "uiapi.h"

namespace trlv {

class CDIAG_DEFINFISSI : public CDialog {
 public:
  static constexpr UINT kTemplateId = 269;
  static constexpr int kKindCombo = 1255;
  static constexpr int kFileNameEdit = 1001;
  static constexpr int kPlan2DCheck = 1251;
  static constexpr int kDoorstoneCheck = 1256;
  static constexpr int kRelativeCheck = 1257;
  static constexpr int kLightingCheck = 1258;

  explicit CDIAG_DEFINFISSI(CWnd* parent = nullptr);

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;
  void OnOK() override;

 private:
  // False, the user told why, when a check refuses the values or the user keeps the file.
  bool checkValues();
  void storeValues();

  CString m_kind;
  CString m_fileName;
  int m_plan2D = 0;
  int m_doorstone = 0;
  int m_relative = 0;
  int m_lighting = 0;
  CComboBox m_kinds;
};

// [in a command] The dialog with the module's resources; true when it ended with "Save".
bool defineOpening();

}  // namespace trlv
