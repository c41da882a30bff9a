// The 3D wall settings dialog's controls: data exchange, the coupling of "By floor" with the
// height, the pictures beside the edge buttons, the settings shown for the selection, Apply,
// the keep-focus answer and its closing.
#include "walls/drawing/ddwall_dialog.h"

#include <strings.h>


#include "core/controls/by_floor_check.h"
#include "core/geometry/resbuf_helpers.h"
#include "core/geometry/resource_strings.h"
#include "core/layers/multi_floor.h"
#include "core/number_text.h"
#include "core/records/list_records.h"
#include "edapi.h"
#include "walls/drawing/ddwall_action.h"
#include "walls/editing/wall_side_settings.h"

namespace trlv {

using namespace ddwall;

CDlgDDMuro* ddWallDialog = nullptr;

namespace {

constexpr int kEdgeRadios[4] = {kEdgesBoth, kEdgesBottom, kEdgesTop, kEdgesNone};

// One setting over the sides: none seen yet, the first value seen, or values that differ.
template <class T>
struct Shared {
  bool seen = false;
  bool varies = false;
  T value{};
  void add(T v) {
    if (!seen) {
      seen = true;
      value = v;
    } else if (v != value) {  // exact: any other stored value is another setting
      varies = true;
    }
  }
};

// A real as the host writes a distance in decimal units at the drawing's precision.
CString formatReal(double value) {
  char text[64] = "";
  acdbRToS(value, 2, -1, text);
  return text;
}

bool isVaries(const CString& text) { return strcasecmp(static_cast<const char*>(text), kVaries) == 0; }

bool readReal(const CString& text, double& value) {
  const std::optional<double> read = finiteReal(text);
  if (read) value = *read;
  return read.has_value();
}

}  // namespace

BEGIN_MESSAGE_MAP(CDlgDDMuro, CDialog)
  ON_BN_CLICKED(kByFloor, &CDlgDDMuro::OnByFloor)
  ON_EN_CHANGE(kHeight, &CDlgDDMuro::OnHeightChange)
  ON_STN_CLICKED(kPictureBoth, &CDlgDDMuro::OnPictureBoth)
  ON_STN_CLICKED(kPictureBottom, &CDlgDDMuro::OnPictureBottom)
  ON_STN_CLICKED(kPictureTop, &CDlgDDMuro::OnPictureTop)
  ON_STN_CLICKED(kPictureNone, &CDlgDDMuro::OnPictureNone)
  ON_BN_CLICKED(kApply, &CDlgDDMuro::OnApply)
  ON_BN_CLICKED(kClose, &CDlgDDMuro::OnCloseButton)
  ON_BN_CLICKED(kPerimeter, &CDlgDDMuro::OnPerimeter)
END_MESSAGE_MAP()

BOOL CDlgDDMuro::OnInitDialog() {
  CDialog::OnInitDialog();
  refreshFromSelection();
  return TRUE;
}

void CDlgDDMuro::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_Text(dx, kHeight, m_heightText);
  DDX_Check(dx, kByFloor, m_byFloor);
  DDX_Text(dx, kOffset, m_offsetText);
  DDX_Check(dx, kKeepHeight, m_keepHeight);
  DDX_Radio(dx, kEdgesBoth, m_edgeIndex);
}

LRESULT CDlgDDMuro::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_ACAD_KEEPFOCUS) return TRUE;  // the dialog stays beside the drawing
  return CDialog::WindowProc(message, wParam, lParam);
}

void CDlgDDMuro::OnByFloor() { onByFloorClicked(*this, kByFloor, kHeight); }

void CDlgDDMuro::OnHeightChange() { onByFloorTextChanged(*this, kByFloor, kHeight); }

void CDlgDDMuro::checkEdges(int index) {
  for (int i = 0; i < 4; ++i) CheckDlgButton(kEdgeRadios[i], i == index ? BST_CHECKED : BST_UNCHECKED);
}

void CDlgDDMuro::readWallLayers() {
  m_floorLayersOn = multiFloorOn();
  m_wallLayers.clear();
  if (TRLV_LAYERMURI* record = openWallLayers()) {
    m_wallLayers = record->wallLayers();
    record->close();
  }
}

bool CDlgDDMuro::isWallSideEntity(const ads_name entity) const {
  ResbufPtr data(acdbEntGet(entity));
  const resbuf* type = data ? findGroup(data.get(), 0) : nullptr;
  const resbuf* layer = data ? findGroup(data.get(), 8) : nullptr;
  if (type == nullptr || layer == nullptr) return false;
  if (strcasecmp(type->resval.rstring, "LINE") != 0 && strcasecmp(type->resval.rstring, "ARC") != 0) return false;
  std::string name = layer->resval.rstring;
  if (m_floorLayersOn) name = name.substr(0, name.find('$'));
  for (const std::string& wallLayer : m_wallLayers) {
    const std::string wanted = m_floorLayersOn ? "TRLV" + wallLayer : wallLayer;
    if (strcasecmp(wanted.c_str(), name.c_str()) == 0) return true;
  }
  return false;
}

void CDlgDDMuro::holdSelection(const ads_name set) {
  // A set the host no longer knows is already gone: nothing is left to free.
  if (m_holdsSelection && (m_selection[0] != set[0] || m_selection[1] != set[1])) (void)acedSSFree(m_selection);
  m_selection[0] = set[0];
  m_selection[1] = set[1];
  m_holdsSelection = true;
}

void CDlgDDMuro::holdWallSidesOf(const ads_name set) {
  // Perimeter makes the held set the pick-first set: it holds wall sides only, and the host
  // keeps naming it.
  if (m_holdsSelection && set != nullptr && set[0] == m_selection[0] && set[1] == m_selection[1]) return;
  ads_name sides;
  if (acedSSAdd(nullptr, nullptr, sides) != RTNORM) return;
  std::int32_t length = 0;
  if (set != nullptr && acedSSLength(set, &length) != RTNORM) length = 0;
  for (std::int32_t i = 0; i < length; ++i) {
    ads_name entity;
    if (acedSSName(set, i, entity) == RTNORM && isWallSideEntity(entity)) acedSSAdd(entity, sides, sides);
  }
  holdSelection(sides);
}

void CDlgDDMuro::ensureSelection() {
  if (m_holdsSelection) return;
  ads_name empty;
  if (acedSSAdd(nullptr, nullptr, empty) == RTNORM) holdSelection(empty);
}

void CDlgDDMuro::resetValues() {
  m_offsetText = "0.0";
  m_heightText = "";
  m_edgeIndex = 0;
  m_keepHeight = 0;
  m_byFloor = 1;
}

void CDlgDDMuro::refreshFromSelection() {
  resetValues();
  std::int32_t length = 0;
  if (!m_holdsSelection || acedSSLength(m_selection, &length) != RTNORM || length == 0) return;
  Shared<double> height, offset;
  Shared<int> edges, keep;
  {
    DocumentLock lock;
    for (std::int32_t i = 0; i < length; ++i) {
      ads_name entity;
      WallSideSettings s;
      if (acedSSName(m_selection, i, entity) != RTNORM || !readWallSideSettings(entity, s)) continue;
      height.add(s.height);
      offset.add(s.offset);
      edges.add(s.edges);
      keep.add(s.keepHeight);
    }
  }
  if (offset.seen) m_offsetText = offset.varies ? CString(kVaries) : formatReal(offset.value);
  if (height.seen) {
    m_byFloor = !height.varies && height.value == 0.0 ? 1 : 0;
    m_heightText = height.varies ? CString(kVaries) : m_byFloor != 0 ? CString() : formatReal(height.value);
  }
  if (edges.seen) m_edgeIndex = edges.varies ? -1 : edges.value;
  if (keep.seen) m_keepHeight = keep.varies ? BST_INDETERMINATE : keep.value;
  UpdateData(FALSE);
}

void CDlgDDMuro::OnApply() {
  UpdateData(TRUE);
  WallSideSettings values;
  WallSideChanges changes;
  if (m_byFloor != 0) {
    values.height = 0.0;
  } else if (isVaries(m_heightText)) {
    changes.height = false;
  } else if (!readReal(m_heightText, values.height) || values.height == 0.0) {
    // 0 is the floor's height and must be asked for with "By floor".
    resMessageBox(kInvalidHeight, MB_OK | MB_ICONEXCLAMATION, 0);
    return;
  }
  if (isVaries(m_offsetText)) {
    changes.offset = false;
  } else if (!readReal(m_offsetText, values.offset)) {
    resMessageBox(kInvalidHeight, MB_OK | MB_ICONEXCLAMATION, 0);
    return;
  }
  changes.edges = m_edgeIndex >= 0;
  values.edges = m_edgeIndex;
  changes.keepHeight = m_keepHeight != BST_INDETERMINATE;
  values.keepHeight = m_keepHeight;
  std::int32_t length = 0;
  if (!m_holdsSelection || acedSSLength(m_selection, &length) != RTNORM || length == 0) return;
  DrawingAction action;
  for (std::int32_t i = 0; i < length; ++i) {
    ads_name entity;
    // A side the host refuses keeps its settings; the others are written.
    if (acedSSName(m_selection, i, entity) == RTNORM) (void)writeWallSideSettings(entity, values, changes);
  }
}

void CDlgDDMuro::OnClose() {
  if (m_holdsSelection) {
    // A set the host no longer knows is already gone: nothing is left to free.
    (void)acedSSFree(m_selection);
    m_holdsSelection = false;
  }
  if (ddWallDialog == this) ddWallDialog = nullptr;
  EndDialog(IDCANCEL);
  // The last thing done: the end of a window made by DDWALL deletes this dialog.
  (void)DestroyWindow();
}

void CDlgDDMuro::PostNcDestroy() { delete this; }

void closeDDWallDialog() {
  if (ddWallDialog != nullptr) ddWallDialog->OnClose();
}

void refreshDDWallFromPickfirst() {
  if (ddWallDialog == nullptr) return;
  resbuf* grips = nullptr;
  resbuf* pickfirst = nullptr;
  if (acedSSGetFirst(&grips, &pickfirst) != RTNORM) return;
  ResbufPtr gripSet(grips), pickSet(pickfirst);
  // No pick-first set (the host drops it as each command ends): the selection stays.
  if (pickfirst == nullptr || pickfirst->restype != RTPICKS) return;
  ddWallDialog->holdWallSidesOf(pickfirst->resval.rlname);
  ddWallDialog->refreshFromSelection();
}

}  // namespace trlv
