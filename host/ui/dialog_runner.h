// Runs a CDialog for the dialog driver: opens its window from its template, shows it in the
// transcript, plays actions on it, and closes it.
#pragma once

#include "ui/dialog_driver.h"
#include "uidialog.h"

namespace trlvhost {

class DialogRunner : public DrivenWindow {
 public:
  explicit DialogRunner(CDialog& dialog) : m_dialog(&dialog) {}

  // Makes the window and runs OnInitDialog; false (a failure reported) without a template.
  bool open();
  // Runs modally and closes; the dialog's result.
  INT_PTR runModal();
  // The dialog object is going away (a modeless dialog destroyed).
  void detach() { m_dialog = nullptr; }

  std::string label() const override;
  bool matches(const DialogAction& action) const override;
  bool play(const DialogAction& action, std::string* why) override;
  void accept() override;
  bool ended() const override;
  void abandon() override;
  // Asks the dialog WM_ACAD_KEEPFOCUS: it keeps the focus (taken back from the main window
  // when an action gave it there) or the main window gets it.
  void modelessActionEnded() override;

 private:
  // Clicks the button id as the user does, or sends its command when the dialog has none.
  bool press(int id, std::string* why);
  CDialog* m_dialog;
  int m_id = 0;
};

// The transcript's name of a result: "OK", "Cancel", "Yes", "No" or the number.
std::string resultName(INT_PTR result);

}  // namespace trlvhost
