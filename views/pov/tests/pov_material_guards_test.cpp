// What the attach material dialog does where its buttons cannot lead a user: Add and Remove
// layer without exactly one selected line, and the command without a texture list.
#include "core/commands/command_handlers.h"
#include "core/geometry/resource_strings.h"
#include "platform/support_path.h"
#include "pov_fixture.h"
#include "views/pov/pov_material_dialog.h"

namespace trlv::test {
namespace {

constexpr const char* kLayerTable = "**Walls,\n3DWALLS,Brick,1.000000,2\n3DWALLS_INT,Brick,1.000000,2\n";

// The list with no line selected, a name typed and both buttons on: the enabling rules
// never leave the dialog so.
class WithoutSelection : public CDlgPovRayMat {
 protected:
  BOOL OnInitDialog() override {
    CDlgPovRayMat::OnInitDialog();
    dynamic_cast<CListCtrl&>(*GetDlgItem(kLayerList)).SetItemState(-1, 0, LVIS_SELECTED | LVIS_FOCUSED);
    SetDlgItemText(kNameEdit, "3DWALLS_NEW");
    for (int button : {kAddButton, kRemoveButton}) GetDlgItem(button)->EnableWindow(TRUE);
    return TRUE;
  }
};

class PovMaterialGuards : public PovSceneTest {
 protected:
  void SetUp() override {
    PovSceneTest::SetUp();
    trlvhost::addSupportFolder(m_support.path());
    m_support.write("LAYERPOV.DEF", kLayerTable);
  }
  void TearDown() override {
    trlvhost::setInstalledSupportFolder("");
    trlvhost::clearAddedSupportFolders();
    PovSceneTest::TearDown();
  }
  std::vector<PX_LAYERPOV> drawingRows() {
    TRLV_MATPOV* stored = openPovMaterials();
    EXPECT_NE(stored, nullptr);
    if (stored == nullptr) return {};
    std::vector<PX_LAYERPOV> rows = stored->materials().rows;
    stored->close();
    return rows;
  }
  trlvhost::test::TempFolder m_support;
};

TEST_F(PovMaterialGuards, AddAndRemoveWantJustOneSelectedLine) {
  m_support.write("TEXTUREPOV.DEF", "**Masonry,\nBrick,Facing brick,1.000000,2\n");
  WithoutSelection dialog;
  ASSERT_TRUE(dialog.loadLayerTable());
  ASSERT_TRUE(dialog.loadTextures());
  for (const char* line : {"> click 1405", "> ok", "> click 1406", "> ok", "> ok"}) input << line;
  {
    ModuleResourceScope resources;
    EXPECT_EQ(dialog.DoModal(), IDOK);
  }
  EXPECT_TRUE(input.empty());
  const std::string t = transcriptText();
  const std::string refused = "[message box (OK): Select just one row]\n";
  const std::size_t first = t.find(refused);
  ASSERT_NE(first, std::string::npos) << t;
  EXPECT_NE(t.find(refused, first + 1), std::string::npos) << "Remove layer refused too\n" << t;
  const std::vector<PX_LAYERPOV> rows = drawingRows();
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[1].layer, "3DWALLS");
  EXPECT_EQ(rows[2].layer, "3DWALLS_INT");
}

TEST_F(PovMaterialGuards, WithoutATextureListTheCommandEndsSilently) {
  trlvhost::setInstalledSupportFolder(m_support.file("empty"));
  cmd_POVMAT();
  EXPECT_EQ(transcriptText().find("[dialog"), std::string::npos) << transcriptText();
  EXPECT_EQ(drawingRows().size(), 3u) << "the drawing's table, made from LAYERPOV.DEF";
}

}  // namespace
}  // namespace trlv::test
