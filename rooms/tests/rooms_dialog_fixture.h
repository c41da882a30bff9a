// Dialog tests of the rooms: the module's resources selected for the test.
#pragma once

#include <optional>
#include <string>

#include "testing/ui_dialog_script.h"

namespace trlv::test {

class RoomsDialogTest : public trlvhost::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    m_resources.emplace(acrxGetModuleInstance());
  }
  void TearDown() override {
    m_resources.reset();
    UiTest::TearDown();
  }
  bool shown(const std::string& text) const {
    return transcriptText().find(text) != std::string::npos;
  }

 private:
  std::optional<trlvhost::ResourceScope> m_resources;
};

}  // namespace trlv::test
