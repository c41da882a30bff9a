// The two small dialogs of the engine: the picture shown with its caption or the title it is
// given, and the choice of the parameters whose values are carried to other objects.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "objects/dialogs/parameter_choice_dialog.h"
#include "objects/dialogs/slide_dialog.h"
#include "testing/ui_dialog_script.h"

namespace trlv {
namespace {

class SmallDialogsTest : public trlvhost::ResourcesUiTest {
 protected:
};

TEST_F(SmallDialogsTest, CaptionIsDisplayUnlessATitleIsGiven) {
  struct Case {
    const char* what;
    std::string title;
    std::string shown;
  };
  const Case cases[] = {
      {"no title", "", "[dialog 148 \"Display\"]"},
      {"a title", "Door 80x210", "[dialog 148 \"Door 80x210\"]"},
      {"a title too long", std::string(60, 'x'), "[dialog 148 \"" + std::string(49, 'x') + "\"]"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    trlvhost::transcript().clear();
    script.in(CDlgSlide::kTemplateId).ok();
    CDlgSlide dialog;
    dialog.setSlideName("NOSUCHPICTURE");  // no picture: the control stays empty
    dialog.setTitle(c.title);
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_NE(transcriptText().find(c.shown), std::string::npos) << transcriptText();
  }
}

ParameterList describedRecords(std::initializer_list<const char*> descriptions) {
  ParameterList records;
  for (const char* description : descriptions) {
    ParameterRecord record;
    record.description = description;
    records.push_back(record);
  }
  return records;
}

std::vector<int> selectedFlags(const ParameterList& records) {
  std::vector<int> flags;
  for (const ParameterRecord& record : records) flags.push_back(record.selected);
  return flags;
}

// The box sorts its items: Height, Width, width. Each record follows the first item that
// begins with its description, so the two Width records both follow item 1.
TEST_F(SmallDialogsTest, TickedParametersAreMarked) {
  struct Case {
    const char* what;
    std::function<void(trlvhost::DialogScript&)> play;
    int result;
    std::vector<int> selected;  // Width, width, Height
    int cancelled;
  };
  const int list = CDLG_APROPPAR::kList;
  const Case cases[] = {
      {"select all", [](auto& s) { s.click(CDLG_APROPPAR::kSelectAll).in(263).ok(); }, IDOK,
       {1, 1, 1}, 0},
      {"remove all", [](auto& s) {
         s.click(CDLG_APROPPAR::kSelectAll).in(263).click(CDLG_APROPPAR::kRemoveAll).in(263).ok();
       }, IDOK, {0, 0, 0}, 0},
      {"the first of two in other case", [list](auto& s) { s.selectRows(list, {1}).in(263).ok(); },
       IDOK, {1, 1, 0}, 0},
      {"the second of two in other case",
       [list](auto& s) { s.selectRows(list, {2}).in(263).ok(); }, IDOK, {0, 0, 0}, 0},
      {"cancel", [list](auto& s) { s.selectRows(list, {0}).in(263).cancel(); }, IDCANCEL,
       {0, 0, 0}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ParameterList records = describedRecords({"Width", "width", "Height"});
    script.in(CDLG_APROPPAR::kTemplateId);
    c.play(script);
    CDLG_APROPPAR dialog;
    dialog.parameters = &records;
    EXPECT_EQ(dialog.DoModal(), c.result);
    EXPECT_EQ(selectedFlags(records), c.selected);
    EXPECT_EQ(dialog.cancelled, c.cancelled);
  }
}

TEST_F(SmallDialogsTest, NoParametersShowAnEmptyList) {
  ParameterList records;
  script.in(CDLG_APROPPAR::kTemplateId).click(CDLG_APROPPAR::kSelectAll).in(263).ok();
  CDLG_APROPPAR dialog;
  dialog.parameters = &records;
  EXPECT_EQ(dialog.DoModal(), IDOK);
  EXPECT_EQ(dialog.cancelled, 0);
}

}  // namespace
}  // namespace trlv
