// Dialog tests of the options: the module's resources selected and a new drawing, with the
// record classes registered, as the working database.
#pragma once

#include <optional>

#include "core/records/tests/records_fixture.h"
#include "testing/ui_dialog_script.h"

namespace trlv::test {

class OptionsDialogTest : public trlvhost::ResourcesUiTest {
 protected:
  void SetUp() override {
    ResourcesUiTest::SetUp();
    m_drawing.emplace();
  }
  void TearDown() override {
    m_drawing.reset();
    ResourcesUiTest::TearDown();
  }

 private:
  std::optional<WorkingDrawing> m_drawing;
};

}  // namespace trlv::test
