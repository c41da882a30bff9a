// An edit control that enables and disables two companion controls of its dialog together
// with itself (typically its label and its unit).
#pragma once

#include <cstdint>

#include "uiapi.h"

namespace trlv {

class CadvEdit : public CEdit {
 public:
  // The ids of the companions in the same dialog; 0 names none.
  void setCompanions(int first, int second) {
    m_firstCompanion = first;
    m_secondCompanion = second;
  }

  // After the default processing, gives both companions the same enabled state; a companion
  // the dialog lacks is skipped.
  void OnEnable(BOOL enable) override;

 private:
  std::int32_t m_firstCompanion = 0;
  std::int32_t m_secondCompanion = 0;
};

}  // namespace trlv
