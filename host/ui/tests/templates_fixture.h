// The fixture of the toolkit's dialog tests: a UiTest with the templates of the test data
// folder selected for each test.
#pragma once

#include "platform/resource_library.h"
#include "testing/ui_dialog_script.h"

namespace trlvhost {

class TemplatesTest : public ResourcesUiTest {
 protected:
  HINSTANCE testResources() const override { return resourceInstanceForFolder(TRLV_TEST_DATA_DIR); }
};

}  // namespace trlvhost
