// The preview picture of the dialog after "Preview": the bitmap povray rendered as
// _NAME.bmp, found by the dialog as _NAME.BMP.
#include <gtest/gtest.h>

#include <string>

#include "core/geometry/resource_strings.h"
#include "core/geometry/tests/module_drawing_fixture.h"
#include "platform/bitmaps.h"
#include "testing/registry_values.h"
#include "views/fullonly/material_definition_dialog.h"

namespace trlv::test {
namespace {

// The dialog that notes the bitmap its picture shows when it is cancelled.
class WatchedDialog : public DEFMATPOVRAY {
 public:
  std::string shown;

 protected:
  void OnCancel() override {
    shown = trlvhost::bitmapName(static_cast<CStatic*>(GetDlgItem(kPicture))->GetBitmap());
    DEFMATPOVRAY::OnCancel();
  }
};

class MaterialPreviewShown : public ModuleDrawingTest {
 protected:
  void SetUp() override {
    ModuleDrawingTest::SetUp();
    trlvhost::test::setDocumentsFolder(m_folder.file("Documents"));
  }
  std::string run(const std::vector<std::string>& lines) {
    WatchedDialog dialog;
    EXPECT_TRUE(dialog.load());
    for (const std::string& line : lines) input << line;
    ModuleResourceScope resources;
    dialog.DoModal();
    EXPECT_TRUE(input.empty());
    return dialog.shown;
  }
  trlvhost::test::TempFolder m_folder;
};

TEST_F(MaterialPreviewShown, ThePictureShowsTheRenderedPreview) {
  EXPECT_EQ(run({"> select 1407 2", "> set 1416 Red Brick", "> click 1431", "> cancel"}), "none")
      << "a new material has no preview yet: the template's picture";
  EXPECT_EQ(run({"> select 1407 2", "> set 1416 Red Brick", "> click 1431", "> click 1448", "> cancel"}),
            "_RedBrick.bmp")
      << transcriptText();
}

}  // namespace
}  // namespace trlv::test
