// Dialog tests of the rooms: the module's resources selected for the test.
#pragma once

#include <string>

#include "testing/ui_dialog_script.h"

namespace trlv::test {

class RoomsDialogTest : public trlvhost::ResourcesUiTest {
 protected:
  bool shown(const std::string& text) const {
    return transcriptText().find(text) != std::string::npos;
  }
};

}  // namespace trlv::test
