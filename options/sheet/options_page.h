// What every page of the options sheet shares: when it applies, the sheet remembers the
// page active at that moment, so that the next opening starts there.
#pragma once

#include "uiapi.h"

namespace trlv {

// The page the options sheet opens on: 0 when the module loads, then the page that was
// active when a page last applied. One value for the module, whatever the drawing.
int lastOptionsPage();
void setLastOptionsPage(int index);

class COptionsPage : public CPropertyPage {
 public:
  using CPropertyPage::CPropertyPage;

 protected:
  // Records the sheet's active page as lastOptionsPage.
  void rememberActivePage() const;
};

}  // namespace trlv
