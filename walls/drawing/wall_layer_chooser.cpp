// The wall-layer chooser.
#include "walls/drawing/wall_layer_chooser.h"

#include "core/records/list_records.h"
#include "core/records/setup_record.h"
#include "walls/editing/wall_side_data.h"
#include "walls/types/wall_types.h"

namespace trlv {

namespace {

// Drawing variable ULAYERMURO: the current wall layer.
constexpr int kCurrentWallLayer = 124;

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
    const auto& names = record->wallLayers();
    for (std::size_t i = 0; i < names.size(); ++i) {
      m_list.AddString(m_list2D != 0 ? names[i].c_str() : wallLayerName3D(names, static_cast<int>(i)).c_str());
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
  // Loading the wall types adds their wall layers to the list before it is shown.
  CListMuri types;
  types.loadWallTypes();
  types.removeAll();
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
