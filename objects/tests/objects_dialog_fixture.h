// Dialog tests of the engine that need a drawing: the objects fixture with a clean dialog
// driver and transcript and the module's resources selected. Dialog failures fail the test.
#pragma once

#include <optional>
#include <string>

#include "objects/tests/objects_fixture.h"
#include "testing/ui_dialog_script.h"
#include "ui/dialog_driver.h"

namespace trlv::test {

class ObjectsDialogTest : public ObjectsTest {
 protected:
  void SetUp() override {
    ObjectsTest::SetUp();
    trlvhost::dialogDriver().clearQueue();
    trlvhost::dialogDriver().clearFailures();
    trlvhost::transcript().clear();
    m_resources.emplace(acrxGetModuleInstance());
  }
  void TearDown() override {
    for (const std::string& failure : trlvhost::dialogDriver().failures()) ADD_FAILURE() << failure;
    trlvhost::dialogDriver().clearQueue();
    trlvhost::dialogDriver().clearFailures();
    m_resources.reset();
    ObjectsTest::TearDown();
  }
  bool shown(const std::string& text) const {
    return trlvhost::transcript().text().find(text) != std::string::npos;
  }

  trlvhost::DialogScript dialogs;

 private:
  std::optional<trlvhost::ResourceScope> m_resources;
};

}  // namespace trlv::test
