// The wall-layer chooser.
#include "core/controls/wall_layer_chooser.h"

#include <strings.h>

#include "core/records/list_records.h"
#include "core/records/setup_record.h"

namespace trlv {

namespace {

// Drawing variable ULAYERMURO: the current wall layer.
constexpr int kCurrentWallLayer = 124;

// The 3D layer of a wall layer: "3D" and the name without a leading "2D" (in any case), so
// that 2DWALLS and WALLS both give 3DWALLS.
std::string threeDLayerName(const std::string& wallLayer) {
  bool has2D = wallLayer.size() >= 2 && strncasecmp(wallLayer.c_str(), "2D", 2) == 0;
  return "3D" + (has2D ? wallLayer.substr(2) : wallLayer);
}

}  // namespace

BEGIN_MESSAGE_MAP(CDlgSelezLayer, CDialog)
  ON_LBN_SELCHANGE(CDlgSelezLayer::kLayerList, &CDlgSelezLayer::OnSelectionChange)
END_MESSAGE_MAP()

void CDlgSelezLayer::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_Control(dx, kLayerList, m_list);
}

void CDlgSelezLayer::fillList(const std::string& currentLayer) {
  m_list.ResetContent();
  TRLV_LAYERMURI* record = openWallLayers();
  if (record != nullptr) {
    for (const std::string& name : record->wallLayers()) {
      m_list.AddString(m_list2D != 0 ? name.c_str() : threeDLayerName(name).c_str());
    }
    record->close();
  }
  if (m_list2D == 0) return;
  int row = m_list.FindStringExact(-1, currentLayer.c_str());
  if (row != LB_ERR) m_list.SetCurSel(row);
}

BOOL CDlgSelezLayer::OnInitDialog() {
  CDialog::OnInitDialog();
  std::string currentLayer;
  // An unreadable variable leaves the name empty: then no row is selected.
  (void)getSetupText(kCurrentWallLayer, currentLayer);
  fillList(currentLayer);
  UpdateData(FALSE);
  return TRUE;
}

void CDlgSelezLayer::OnSelectionChange() {
  int row = m_list.GetCurSel();
  if (row == LB_ERR) return;
  m_list.GetText(row, m_chosen);
  EndDialog(IDOK);
}

void CDlgSelezLayer::OnOK() { OnCancel(); }

}  // namespace trlv
