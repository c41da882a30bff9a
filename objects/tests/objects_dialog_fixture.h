// Dialog tests of the engine that need a drawing: a fixture of the objects (the plain one or
// one that writes objects) with a clean dialog driver and transcript and the module's
// resources selected. Dialog failures fail the test.
#pragma once

#include <optional>
#include <string>

#include "objects/tests/objects_fixture.h"
#include "testing/ui_dialog_script.h"
#include "ui/dialog_driver.h"

namespace trlv::test {

template <class Base>
class DialogDriven : public Base {
 protected:
  void SetUp() override {
    Base::SetUp();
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
    Base::TearDown();
  }
  bool shown(const std::string& text) const {
    return trlvhost::transcript().text().find(text) != std::string::npos;
  }

  trlvhost::DialogScript dialogs;

 private:
  std::optional<trlvhost::ResourceScope> m_resources;
};

using ObjectsDialogTest = DialogDriven<ObjectsTest>;

}  // namespace trlv::test
