// "Audit": the checks of the drawing audit, as bits of one check word.
#pragma once

#include "uiapi.h"

namespace trlv {

inline constexpr int kAuditFunctionalElevation = 1;
inline constexpr int kAuditFunctionalOverlap = 2;
inline constexpr int kAuditWallElevation = 4;
inline constexpr int kAuditWallOverlap = 8;
inline constexpr int kAuditObjectElevation = 16;

class CDlgAudit : public CDialog {
 public:
  static constexpr UINT kTemplateId = 213;

  explicit CDlgAudit(int checks, CWnd* parent = nullptr) : CDialog(kTemplateId, parent), m_checks(checks) {}
  int checks() const { return m_checks; }

 protected:
  BOOL OnInitDialog() override;
  void OnOK() override;

 private:
  int m_checks;
};

}  // namespace trlv
