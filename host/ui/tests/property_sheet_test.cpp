// Property sheets: pages made when first shown, activation, apply of shown pages only.
#include <gtest/gtest.h>

#include "templates_fixture.h"
#include "testing/ui_dialog_script.h"

namespace trlvhost {
namespace {

// The page index active when the sheet last applied, kept for the next opening.
int lastPage = 0;

// One log shared by the pages of a sheet, so the order of events across pages can be checked.
// Pages hold a reference to it, so it has to be declared before them and outlive them.
struct PageLog {
  std::vector<std::string> events;
};

class TestPage : public CPropertyPage {
 public:
  // With refuseEmpty set, the page will not be left while its text is empty.
  TestPage(UINT id, PageLog& log, bool refuseEmpty = false) : CPropertyPage(id), m_log(log), m_refuseEmpty(refuseEmpty) {}
  CString value;

 protected:
  // The pages use the same control id 1101, each for its own edit.
  void DoDataExchange(CDataExchange* dx) override { DDX_Text(dx, 1101, value); }
  BOOL OnInitDialog() override {
    note("init");
    return CPropertyPage::OnInitDialog();
  }
  BOOL OnSetActive() override {
    note("set active");
    return TRUE;
  }
  BOOL OnKillActive() override {
    note("kill active");
    // The base class runs first because it reads the edit into value; testing for emptiness before
    // that would judge the old text.
    if (!CPropertyPage::OnKillActive()) return FALSE;
    return m_refuseEmpty && value.IsEmpty() ? FALSE : TRUE;
  }
  BOOL OnApply() override {
    note("apply");
    // Each applied page stores the same index, the one active at that moment, not its own.
    lastPage = sheet()->GetActiveIndex();
    return TRUE;
  }
  void OnReset() override { note("reset"); }

 private:
  void note(const char* what) { m_log.events.push_back(std::to_string(templateId()) + " " + what); }
  PageLog& m_log;
  bool m_refuseEmpty;
};

class PropertySheetTest : public TemplatesTest {};

TEST_F(PropertySheetTest, OkAppliesOnlyThePagesThatWereShown) {
  PageLog log;
  TestPage first(201, log), second(202, log), third(203, log);
  CPropertySheet sheet(500, nullptr, 0);
  sheet.AddPage(&first);
  sheet.AddPage(&second);
  sheet.AddPage(&third);
  // Page 0 is filled in, then the sheet jumps to page 2, so page 1 is never shown.
  script.set(1101, "a").page(2).in(203).set(1101, "c").ok();
  EXPECT_EQ(sheet.DoModal(), IDOK);
  // Leaving a page kills it before the next one is made. OK kills the active page first, then
  // applies the shown pages in sheet order; 202 does not appear at all.
  EXPECT_EQ(log.events, (std::vector<std::string>{"201 init", "201 set active", "201 kill active", "203 init",
                                                  "203 set active", "203 kill active", "201 apply", "203 apply"}));
  EXPECT_EQ(first.value, "a");
  EXPECT_EQ(second.value, "") << "a page never shown reads and writes nothing";
  EXPECT_EQ(third.value, "c");
  EXPECT_EQ(lastPage, 2) << "the active page is remembered when applying";
  std::string text = transcriptText();
  EXPECT_NE(text.find("[property sheet \"Sheet of tests\": 0 \"First\" | 1 \"Second\" | 2 \"Third\"]"), std::string::npos);
  EXPECT_NE(text.find("[page 203 \"Third\"]"), std::string::npos);
  EXPECT_NE(text.find("[property sheet ended: OK]"), std::string::npos);
}

TEST_F(PropertySheetTest, OpensOnTheRememberedPageAndCancelAppliesNothing) {
  // Set here because the variable outlasts a test and other tests write to it when they apply.
  lastPage = 1;
  PageLog log;
  TestPage first(201, log), second(202, log);
  CPropertySheet sheet("Options", nullptr, static_cast<UINT>(lastPage));
  sheet.AddPage(&first);
  sheet.AddPage(&second);
  script.in(202).set(1101, "b").cancel();
  EXPECT_EQ(sheet.DoModal(), IDCANCEL);
  // The sheet opens directly on page 1, so page 0 is not even made. Cancel sends a reset without a
  // kill active, which is why "b" is never read into the page.
  EXPECT_EQ(log.events, (std::vector<std::string>{"202 init", "202 set active", "202 reset"}));
  EXPECT_EQ(second.value, "") << "cancel does not read the page";
  EXPECT_EQ(lastPage, 1);
}

TEST_F(PropertySheetTest, RefusingPageKeepsTheSheetOnIt) {
  PageLog log;
  TestPage first(201, log, true), second(202, log);
  CPropertySheet sheet("Options");
  sheet.AddPage(&first);
  sheet.AddPage(&second);
  // The empty page refuses both the page change and the OK, then lets go once it is filled. That
  // gives three "kill active" entries for 201 before 202 is made.
  script.page(1).ok().set(1101, "filled").page(1).cancel();
  EXPECT_EQ(sheet.DoModal(), IDCANCEL);
  EXPECT_EQ(log.events, (std::vector<std::string>{"201 init", "201 set active", "201 kill active", "201 kill active",
                                                  "201 kill active", "202 init", "202 set active", "201 reset",
                                                  "202 reset"}));
}

TEST_F(PropertySheetTest, ApplyButtonAppliesAndStaysOpen) {
  PageLog log;
  TestPage first(201, log);
  CPropertySheet sheet("Options");
  sheet.AddPage(&first);
  // Apply kills the active page to read and check it, then applies it without closing the sheet.
  // The cancel that follows logs a reset but does not undo the value already read.
  script.set(1101, "x").click(static_cast<int>(ID_APPLY_NOW)).cancel();
  EXPECT_EQ(sheet.DoModal(), IDCANCEL);
  EXPECT_EQ(log.events, (std::vector<std::string>{"201 init", "201 set active", "201 kill active", "201 apply", "201 reset"}));
  EXPECT_EQ(first.value, "x");
}

}  // namespace
}  // namespace trlvhost
