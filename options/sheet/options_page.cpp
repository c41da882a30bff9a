// The remembered page of the options sheet.
#include "options/sheet/options_page.h"

namespace trlv {
namespace {

int s_lastOptionsPage = 0;

}  // namespace

int lastOptionsPage() { return s_lastOptionsPage; }
void setLastOptionsPage(int index) { s_lastOptionsPage = index; }

void COptionsPage::rememberActivePage() const {
  if (sheet() != nullptr) setLastOptionsPage(sheet()->GetActiveIndex());
}

}  // namespace trlv
