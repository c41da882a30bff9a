// A drawing with the module's records for the covering dialogs, a dialog driver the test
// scripts, and readers of the drawing variables the dialogs write.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "core/records/setup_record.h"
#include "core/records/tests/records_fixture.h"
#include "coverings/editing/covering_options_dialog.h"
#include "dbapi.h"
#include "testing/ui_dialog_script.h"

namespace trlv::test {

// The input buttons of the covering option dialogs: whether each stores the values and the input
// mode it starts (Enter and Cancel store nothing and start none).
struct InputButtonCase {
  const char* name;
  const char* button;
  bool stored;
  int mode;
};
inline const InputButtonCase kInputButtonCases[] = {
    {"Points", "> click 4", true, 0},
    {"External", "> click 3", true, 1},
    {"Contour", "> click 1022", true, 2},
    {"Enter", "> ok", false, CDlgCoveringOptions::kNoMode},
    {"Cancel", "> cancel", false, CDlgCoveringOptions::kNoMode},
};

class CoveringDialogTest : public trlvhost::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    m_drawing.emplace();
  }
  void TearDown() override {
    m_drawing.reset();
    UiTest::TearDown();
  }
  static double real(int index) {
    double v = -1.0;
    EXPECT_TRUE(getSetupReal(index, v));
    return v;
  }
  static int integer(int index) {
    int v = -1;
    EXPECT_TRUE(getSetupInt(index, v));
    return v;
  }
  static std::string text(int index) {
    std::string v;
    EXPECT_TRUE(getSetupText(index, v));
    return v;
  }
  bool shown(const std::string& t) const { return transcriptText().find(t) != std::string::npos; }

 private:
  std::optional<test::WorkingDrawing> m_drawing;
};

}  // namespace trlv::test
