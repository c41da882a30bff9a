// The fixture of the toolkit's dialog tests: a UiTest with the templates of the test data
// folder selected for each test.
#pragma once

#include <optional>

#include "platform/resource_library.h"
#include "testing/ui_dialog_script.h"

namespace trlvhost {

class TemplatesTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    m_resources.emplace(resourceInstanceForFolder(TRLV_TEST_DATA_DIR));
  }
  void TearDown() override {
    m_resources.reset();
    UiTest::TearDown();
  }

 private:
  std::optional<ResourceScope> m_resources;
};

}  // namespace trlvhost
