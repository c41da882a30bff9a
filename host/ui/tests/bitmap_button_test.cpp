// The owner-drawn bitmap button: both bitmaps loaded, the up one shown.
#include <gtest/gtest.h>

#include "templates_fixture.h"
#include "testing/ui_dialog_script.h"

namespace trlvhost {
namespace {

// Checks LoadBitmaps of an owner-drawn button through a real dialog run. The dialog makes the
// button at run time, loads the pair of ids it was given and copies the outcome to public members,
// which the test reads after DoModal. One good pair and two pairs with a missing half are tried.
class BitmapButtonDialog : public CDialog {
 public:
  BitmapButtonDialog(UINT up, UINT down) : CDialog(348), m_up(up), m_down(down) {}
  BOOL loaded = FALSE;
  HBITMAP shown = nullptr, up = nullptr, down = nullptr;

 protected:
  BOOL OnInitDialog() override {
    CDialog::OnInitDialog();
    button.Create("Left", WS_CHILD | WS_VISIBLE | BS_OWNERDRAW, CRect(0, 0, 40, 30), this, 1072);
    loaded = button.LoadBitmaps(m_up, m_down);
    shown = button.GetBitmap();
    up = button.upBitmap();
    down = button.downBitmap();
    return TRUE;
  }

 private:
  CBitmapButton button;
  UINT m_up, m_down;
};

using BitmapButtonTest = TemplatesTest;

TEST_F(BitmapButtonTest, ShowsTheUpBitmapOnlyWhenBothLoad) {
  ResourceScope module(acrxGetModuleInstance());
  struct Case {
    const char* name;
    UINT up, down;
    bool loads;
  };
  const Case cases[] = {
      {"both found", 154, 155, true},
      {"the down one missing", 154, 9999, false},
      {"the up one missing", 9999, 155, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Queued before DoModal, which returns only once the dialog has ended.
    script.line("> 348 ok");
    BitmapButtonDialog dialog(c.up, c.down);
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.loaded != FALSE, c.loads);
    EXPECT_EQ(dialog.shown != nullptr, c.loads);
    // Holds in the failing cases too, where both handles are null.
    EXPECT_EQ(dialog.shown, dialog.up);
    EXPECT_EQ(dialog.down != nullptr, c.loads);
  }
  // The transcript covers all three runs, but only the first shows a bitmap, so the match comes
  // from there.
  EXPECT_NE(transcriptText().find("1072 button \"Left\" bitmap 154"), std::string::npos) << transcriptText();
}

}  // namespace
}  // namespace trlvhost
