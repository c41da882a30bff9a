// Runs a CPropertySheet for the dialog driver: the sheet's window with its buttons and tab
// row, pages made when first shown, activation, apply and cancel.
#pragma once

#include "ui/dialog_driver.h"
#include "uidialog.h"

namespace trlvhost {

// Control ids of the sheet's own window.
constexpr int sheetTabId = 0x3020;

class SheetRunner : public DrivenWindow {
 public:
  explicit SheetRunner(CPropertySheet& sheet) : m_sheet(sheet) {}
  INT_PTR runModal();

  // Moves to a page as the user does: kill-active of the current page, then the page made
  // when new and set active. False when a page refused.
  bool activate(int index);
  // OK (close) or Apply (stay): kill-active, then OnApply of the shown pages in order.
  void apply(bool close);
  void cancel();
  // The sheet's own buttons, as their commands reach the sheet. True when id is one.
  bool sheetCommand(int id);

  std::string label() const override;
  bool matches(const DialogAction& action) const override;
  bool play(const DialogAction& action, std::string* why) override;
  void accept() override { apply(true); }
  bool ended() const override { return m_sheet.m_ending; }
  void abandon() override;

 private:
  bool openSheet();
  bool showPage(int index);
  void describeActivePage();
  void end(int result);
  CPropertySheet& m_sheet;
};

}  // namespace trlvhost
