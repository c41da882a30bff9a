// The floors page.
#include "options/sheet/floors_page.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/floors/floor_table.h"
#include "edapi.h"
#include "core/floors/floor_transfer.h"
#include "core/geometry/bitmaps.h"
#include "core/geometry/layer_helpers.h"
#include "core/geometry/resource_strings.h"
#include "core/geometry/status_line.h"
#include "core/geometry/sysvar_helpers.h"
#include "core/geometry/tolerance.h"
#include "core/layers/floor_layer_names.h"
#include "options/sheet/floor_dialogs.h"
#include "utilities/hatch/hatch_dialog.h"
#include "walls3d/wall_mesh_regen.h"

namespace trlv {
namespace {

// Edits the drawing's floors through a list that runs from the lowest floor up, with m_rows
// holding the numbers behind the list rows at the same indexes. Height, state and marking edits
// stay in m_rows until applyFloors or saveFloors writes them, while the new, copy, move, delete
// and shift operations change the floors table at once. The current floor is remembered by its
// column-0 text and reaches the setup as an elevation in saveFloors. The table is closed before
// work that opens it again, such as appendFloor or the wall mesh.
constexpr int kIntersectionsIndex = 3;
constexpr int kKeptIntersectionBits = 0x7E;
constexpr int kIntersectionsBit = 0x1;
constexpr double kCurrentFloorTolerance = 1.1920928955078125e-7;
constexpr int kImageWidth = 16;
constexpr COLORREF kImageMask = RGB(255, 0, 255);
// The check box's third state, shown when the selected floors differ in visibility.
constexpr int kMixedState = 2;
// A radio value of -1 leaves every marking button unchosen.
constexpr int kNoMarking = -1;
constexpr int kDecimalUnits = 2;

constexpr UINT kElevationExistsString = 1019;
constexpr UINT kOnlyOneCurrentString = 1020;
constexpr UINT kOnlyOneFloorString = 1021;
constexpr const char* kCannotRemoveCurrent = "The current floor cannot be removed";
constexpr const char* kSelectOneFloor = "Select just one floor";
constexpr const char* kShiftQuestion =
    "Do you want traslate the elevation also for all floors on top of this floor";
constexpr const char* kMergeQuestion =
    "A floor on FE=%s already exist. Do you want everything move from floor on FE=%s to this floor ?";
constexpr const char* kNoPreview = "NONDISPO";

struct Column {
  const char* header;
  int format;
  int width;
};
// The order is fixed by the column numbers used elsewhere: 0 elevation, 1 height, 2 state, 3
// marking. floorRowLook places its images in columns 2 and 3.
constexpr Column kColumns[] = {
    {"Floor Elev.", LVCFMT_RIGHT, 65},
    {"Floor height", LVCFMT_RIGHT, 70},
    {"State", LVCFMT_CENTER, 40},
    {"Floor marking", LVCFMT_CENTER, 80},
};

constexpr SetupField kViewFields[] = {
    {1033, 179, FieldKind::Check},
    {1034, 180, FieldKind::Check},
    {1035, 272, FieldKind::Check},
    {1036, 273, FieldKind::Check},
    {1037, 291, FieldKind::Check},
    {1344, 274, FieldKind::Real, SignRule::NotNegative},
    {CDlgPrefDatiPiano::kPatternEdit, 277, FieldKind::Text},
    {1002, 292, FieldKind::Real},
};

// This text also serves as the floor's key: findRowText and the current floor are matched on it,
// so two elevations that format alike count as the same floor.
CString elevationText(double elevation) { return formatRealTrim(elevation).c_str(); }

// The host's real-to-text conversion in decimal units at the drawing's precision.
CString heightText(double height) {
  char text[64] = {};
  acdbRToS(height, kDecimalUnits, swapIntSysVar("LUPREC", -1), text);
  return text;
}

CString markingText(int marking) {
  CString text;
  text.Format("%d", marking);
  return text;
}

bool yes(const CString& question) { return AfxMessageBox(question.c_str(), MB_YESNO | MB_ICONQUESTION) == IDYES; }

// The underscore calls the command by its global name, so it works in a localised host too; the 0
// ends the argument list.
void regen() { (void)acedCommand(RTSTR, "_REGEN", 0); }  // the host prints why it could not

void transferWholeFloor(TransferMode mode, double from, double to, const CString& fromText) {
  TransferRequest request;
  request.mode = mode;
  request.wholeFloor = true;
  request.oldElevation = from;
  request.newElevation = to;
  request.floorText = fromText;
  transferObjectsToFloor(request);
}

// The record goes to the back, out of elevation order, until readFloors sorts the table again.
// OnMove counts on finding it last.
void appendFloor(const PX_PIANO& floor) {
  if (TRLV_PIANI* table = openFloors(false)) {
    table->floors().push_back(floor);
    table->close();
  }
}

// The height is the default one; a caller that wants another sets it on the returned record or on
// the row.
PX_PIANO newFloor(double elevation, bool visible, int option) {
  PX_PIANO floor(elevation, defaultFloorHeight());
  floor.visible = visible;
  floor.option = static_cast<std::int16_t>(option);
  return floor;
}

// TILEMODE is 1 on the model tab and 0 in a layout, which decides whether visibility belongs to
// the floors table or to the current viewport.
bool inModelSpace() { return swapIntSysVar("TILEMODE", -1) == 1; }

}  // namespace

BEGIN_MESSAGE_MAP(CDlgPrefDatiPiano, COptionsPage)
  ON_NOTIFY(LVN_ITEMCHANGED, CDlgPrefDatiPiano::kFloorList, &CDlgPrefDatiPiano::OnItemChanged)
  ON_BN_CLICKED(CDlgPrefDatiPiano::kCurrentButton, &CDlgPrefDatiPiano::OnCurrent)
  ON_BN_CLICKED(CDlgPrefDatiPiano::kVisibleCheck, &CDlgPrefDatiPiano::OnVisible)
  ON_CONTROL_RANGE(BN_CLICKED, CDlgPrefDatiPiano::kFirstMarkingRadio,
                   CDlgPrefDatiPiano::kLastMarkingRadio, &CDlgPrefDatiPiano::OnMarking)
  ON_EN_KILLFOCUS(CDlgPrefDatiPiano::kHeightEdit, &CDlgPrefDatiPiano::OnHeightKillFocus)
  ON_BN_CLICKED(CDlgPrefDatiPiano::kDeleteButton, &CDlgPrefDatiPiano::OnDelete)
  ON_BN_CLICKED(CDlgPrefDatiPiano::kNewButton, &CDlgPrefDatiPiano::OnNew)
  ON_BN_CLICKED(CDlgPrefDatiPiano::kCopyButton, &CDlgPrefDatiPiano::OnCopy)
  ON_BN_CLICKED(CDlgPrefDatiPiano::kMoveButton, &CDlgPrefDatiPiano::OnMove)
  ON_BN_CLICKED(CDlgPrefDatiPiano::kLayersButton, &CDlgPrefDatiPiano::OnLayers)
  ON_BN_CLICKED(CDlgPrefDatiPiano::kPatternButton, &CDlgPrefDatiPiano::OnPattern)
  ON_STN_CLICKED(CDlgPrefDatiPiano::kPreview, &CDlgPrefDatiPiano::OnPattern)
  ON_EN_KILLFOCUS(CDlgPrefDatiPiano::kPatternEdit, &CDlgPrefDatiPiano::OnPatternKillFocus)
END_MESSAGE_MAP()

CDlgPrefDatiPiano::CDlgPrefDatiPiano() : COptionsPage(kTemplateId), m_view(kViewFields) {}

CDlgPrefDatiPiano::~CDlgPrefDatiPiano() {
  // The static control does not free a bitmap given to it, so the page owns the one on show.
  if (m_previewBitmap != nullptr) DeleteObject(m_previewBitmap);
}

void CDlgPrefDatiPiano::DoDataExchange(CDataExchange* dx) {
  COptionsPage::DoDataExchange(dx);
  DDX_Control(dx, kFloorList, m_list);
  DDX_Control(dx, kHeightEdit, m_heightEdit);
  DDX_Control(dx, kPreview, m_preview);
  m_view.exchange(dx);
  DDX_Check(dx, kIntersectionsCheck, m_intersections);
  DDX_Text(dx, kHeightEdit, m_height);
  // After showSelection has met differing floors, m_state can be 2 here and m_marking -1.
  DDX_Check(dx, kVisibleCheck, m_state);
  DDX_Radio(dx, kFirstMarkingRadio, m_marking);
}

// ---- Initialisation ---------------------------------------------------------------------

BOOL CDlgPrefDatiPiano::OnInitDialog() {
  // The view fields and the intersections flag are read before the base call, which shows them in
  // the controls; the rules, images and columns need the controls and come after it.
  m_view.readDrawing();
  m_intersections = (setupInt(kIntersectionsIndex) & kIntersectionsBit) != 0 ? 1 : 0;
  COptionsPage::OnInitDialog();
  m_view.applyRules();
  m_heightEdit.setRules(SignRule::Any, 0);
  m_heightEdit.setDecimals(10);
  m_images.Create(kImagesBitmap, kImageWidth, 1, kImageMask);
  m_list.SetImageList(&m_images, LVSIL_SMALL);
  // The columns must exist before readFloors adds rows, because addRow writes texts into columns 1
  // to 3.
  for (int c = 0; c < 4; ++c) m_list.InsertColumn(c, kColumns[c].header, kColumns[c].format, kColumns[c].width);
  showPreview();
  readFloors();
  selectFocusRow();
  SetModified(FALSE);
  return TRUE;
}

void CDlgPrefDatiPiano::readFloors() {
  TRLV_PIANI* table = openFloors(false);
  if (table == nullptr) return;
  // The rebuild comes first so that floors it adds are sorted too; the reversed walk below gives
  // an ascending list only from a sorted table.
  table->rebuildFromLayers();
  table->sortFloors();
  const bool global = inModelSpace();
  const double current = setupReal(kFloorElevationIndex);
  // The table runs from the highest floor down; the list from the lowest up.
  const PXR_PIANI& floors = table->floors();
  for (auto floor = floors.rbegin(); floor != floors.rend(); ++floor) {
    FloorRow row{floor->elevation, floor->height, table->isFloorVisible(global, floor->elevation),
                 floor->option};
    addRow(static_cast<int>(m_rows.size()), row);
    // The current elevation is stored apart from the table, so the two are compared with a
    // tolerance. From here on the list text stands for the current floor.
    if (std::fabs(floor->elevation - current) <= kCurrentFloorTolerance) {
      m_list.currentFloorText = m_list.GetItemText(static_cast<int>(m_rows.size()) - 1, 0);
      m_focusRow = static_cast<int>(m_rows.size()) - 1;
    }
  }
  table->close();
  showFocusRow();
}

// ---- Rows -------------------------------------------------------------------------------

void CDlgPrefDatiPiano::addRow(int at, const FloorRow& row) {
  // Both containers get the new row at the same index before the setters run, since each setter
  // writes the number into m_rows and the text into the list.
  m_rows.insert(m_rows.begin() + at, row);
  m_list.InsertItem(at, elevationText(row.elevation).c_str());
  setRowHeight(at, row.height);
  setRowVisible(at, row.visible);
  setRowMarking(at, row.marking);
}

void CDlgPrefDatiPiano::setRowElevation(int row, double elevation) {
  m_rows[static_cast<std::size_t>(row)].elevation = elevation;
  m_list.SetItemText(row, 0, elevationText(elevation).c_str());
}

void CDlgPrefDatiPiano::setRowHeight(int row, double height) {
  m_rows[static_cast<std::size_t>(row)].height = height;
  m_list.SetItemText(row, 1, heightText(height).c_str());
}

void CDlgPrefDatiPiano::setRowVisible(int row, bool visible) {
  m_rows[static_cast<std::size_t>(row)].visible = visible;
  m_list.SetItemText(row, 2, visible ? kFloorOn : kFloorOff);
}

void CDlgPrefDatiPiano::setRowMarking(int row, int marking) {
  m_rows[static_cast<std::size_t>(row)].marking = marking;
  m_list.SetItemText(row, 3, markingText(marking).c_str());
}

// Gives the first row whose elevation reads the same, or -1. The comparison is on formatted text,
// not on numbers.
int CDlgPrefDatiPiano::findRowText(const CString& text) const {
  for (int row = 0; row < m_list.GetItemCount(); ++row)
    if (m_list.GetItemText(row, 0) == text) return row;
  return -1;
}

// Gives the first row strictly higher than the elevation, relying on ascending rows. With floors
// at 0, 3 and 6, elevation 3 gives 2 and elevation 7 gives 3, the end. The same result tells where
// the floors above a given one begin.
int CDlgPrefDatiPiano::insertionRow(double elevation) const {
  for (std::size_t row = 0; row < m_rows.size(); ++row)
    if (m_rows[row].elevation > elevation) return static_cast<int>(row);
  return static_cast<int>(m_rows.size());
}

std::vector<int> CDlgPrefDatiPiano::selectedRows() const {
  std::vector<int> rows;
  // Starting from -1 finds the first selected row; the rows come out in ascending order, which
  // OnDelete relies on when it walks them backwards.
  for (int row = m_list.GetNextItem(-1, LVNI_SELECTED); row >= 0; row = m_list.GetNextItem(row, LVNI_SELECTED))
    rows.push_back(row);
  return rows;
}

// A multiple selection takes precedence; otherwise the edit goes to the focus row, even when the
// list shows no selection. An index out of range gives no rows, so the callers' loops do nothing.
std::vector<int> CDlgPrefDatiPiano::targetRows() const {
  std::vector<int> rows = selectedRows();
  if (rows.size() > 1) return rows;
  if (m_focusRow >= 0 && m_focusRow < static_cast<int>(m_rows.size())) return {m_focusRow};
  return {};
}

void CDlgPrefDatiPiano::showFocusRow() {
  // Without a valid focus row the group keeps what it shows.
  if (m_focusRow < 0 || m_focusRow >= static_cast<int>(m_rows.size())) return;
  const FloorRow& row = m_rows[static_cast<std::size_t>(m_focusRow)];
  m_height = row.height;
  m_state = row.visible ? 1 : 0;
  m_marking = row.marking;
  UpdateData(FALSE);
}

// Needs at least one row, as it reads the first. A property the rows do not share is shown as
// neutral: heights 3 and 2.7 give 0, mixed states the third check state, different markings no
// radio choice.
void CDlgPrefDatiPiano::showSelection(const std::vector<int>& rows) {
  const FloorRow& first = m_rows[static_cast<std::size_t>(rows.front())];
  m_height = first.height;
  m_state = first.visible ? 1 : 0;
  m_marking = first.marking;
  for (int r : rows) {
    const FloorRow& row = m_rows[static_cast<std::size_t>(r)];
    // The numbers as the drawing gave them or the user set them: equal means the same.
    if (row.height != first.height) m_height = 0.0;
    if (row.visible != first.visible) m_state = kMixedState;
    if (row.marking != first.marking) m_marking = kNoMarking;
  }
  UpdateData(FALSE);
}

void CDlgPrefDatiPiano::selectFocusRow() {
  // Index -1 addresses every item, so the old selection is cleared before the focus row is
  // selected.
  m_list.SetItemState(-1, 0, LVIS_SELECTED);
  if (m_focusRow >= 0) m_list.SetItemState(m_focusRow, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
}

void CDlgPrefDatiPiano::focusList() { GotoDlgCtrl(&m_list); }

// ---- The group of the selected floor ----------------------------------------------------

void CDlgPrefDatiPiano::OnItemChanged(NMHDR* header, LRESULT* result) {
  *result = 0;
  // The notification names just one item, so the whole selection is read from the list: several
  // rows show their common values, otherwise the changed row becomes the focus row.
  const std::vector<int> rows = selectedRows();
  if (rows.size() > 1) {
    showSelection(rows);
    return;
  }
  const int changed = reinterpret_cast<NMLISTVIEW*>(header)->iItem;
  // The item can be -1 when a change concerns the whole list, hence the lower bound; a row already
  // in focus is not loaded again.
  if (changed >= 0 && changed != m_focusRow && changed < static_cast<int>(m_rows.size())) {
    m_focusRow = changed;
    showFocusRow();
  }
}

void CDlgPrefDatiPiano::OnCurrent() {
  const std::vector<int> rows = selectedRows();
  if (rows.size() != 1) {
    (void)resMessageBox(kOnlyOneCurrentString, MB_OK | MB_ICONEXCLAMATION, 0);  // OK only
    return;
  }
  // Only the text changes here; saveFloors later finds the row by it and stores the elevation.
  m_list.currentFloorText = m_list.GetItemText(rows.front(), 0);
  // The whole list is repainted because the former current row has to lose its colour as well.
  m_list.RedrawItems(0, m_list.GetItemCount() - 1);
}

void CDlgPrefDatiPiano::OnVisible() {
  m_state = IsDlgButtonChecked(kVisibleCheck) == BST_CHECKED ? 1 : 0;  // mixed becomes off
  // The box is set again so that it shows the plain on or off state given to the rows.
  CheckDlgButton(kVisibleCheck, static_cast<UINT>(m_state));
  for (int row : targetRows()) setRowVisible(row, m_state != 0);
  focusList();
}

void CDlgPrefDatiPiano::OnMarking(UINT id) {
  SetModified(TRUE);
  // The radio identifiers are consecutive, so the distance from the first one is the marking
  // itself.
  m_marking = static_cast<int>(id) - kFirstMarkingRadio;
  for (int row : targetRows()) setRowMarking(row, m_marking);
}

void CDlgPrefDatiPiano::OnHeightKillFocus() {
  const double height = m_heightEdit.getValue();
  SetModified(TRUE);
  const std::vector<int> rows = selectedRows();
  if (rows.size() > 1) {
    for (int row : rows) setRowHeight(row, height);
    return;
  }
  if (m_focusRow < 0) return;
  // Taken by value before the new height is written, as the old height gives the distance of the
  // shift.
  const FloorRow old = m_rows[static_cast<std::size_t>(m_focusRow)];
  setRowHeight(m_focusRow, height);
  const bool floorsAbove = insertionRow(old.elevation) < static_cast<int>(m_rows.size());
  // Raising a floor from 3.0 to 3.3 offers to lift the floors above it by 0.3. The question is
  // skipped when the height is unchanged within the tolerance or when no floor lies higher.
  if (std::fabs(old.height - height) > drawingTolerance && floorsAbove && yes(kShiftQuestion))
    shiftFloorsAbove(old.elevation, height - old.height);
  focusList();
}

// Moving up starts from the highest floor, moving down from the lowest, so that no floor
// lands on one that has not moved yet.
void CDlgPrefDatiPiano::shiftFloorsAbove(double elevation, double delta) {
  std::vector<int> rows;
  // The floor whose height changed stays; only rows above it are collected. With floors at 0, 3
  // and 6 and a shift of 0.3 from 0, the reversed order moves 6 to 6.3 first and then 3 to 3.3.
  for (int row = insertionRow(elevation); row < static_cast<int>(m_rows.size()); ++row) rows.push_back(row);
  if (delta > 0) std::reverse(rows.begin(), rows.end());
  for (int row : rows) {
    // The old elevation and text are kept before the row changes: the table is still searched by
    // the old elevation, and the transfer needs both.
    const FloorRow moved = m_rows[static_cast<std::size_t>(row)];
    const CString oldText = m_list.GetItemText(row, 0);
    setRowElevation(row, moved.elevation + delta);
    // The current floor is known by its text, so the text must follow the move or no row would
    // match it.
    if (oldText == m_list.currentFloorText) m_list.currentFloorText = m_list.GetItemText(row, 0);
    m_list.SetItemState(row, LVIS_SELECTED, LVIS_SELECTED);
    PX_PIANO floor(moved.elevation + delta, moved.height);
    floor.visible = moved.visible;
    floor.option = static_cast<std::int16_t>(moved.marking);
    if (TRLV_PIANI* table = openFloors(true)) {
      // Values already in the table win over those of the row, so an edit not yet applied still
      // differs from the record and is noticed by applyFloors.
      if (const PX_PIANO* record = table->findFloor(moved.elevation)) {
        floor.height = record->height;
        floor.visible = record->visible;
        floor.option = record->option;
      }
      table->close();
    }
    // The record at the new elevation is added before the objects are transferred to it, and after
    // the table above has been closed.
    appendFloor(floor);
    transferWholeFloor(TransferMode::Move, moved.elevation, moved.elevation + delta, oldText);
  }
  regen();
}

// ---- Floor buttons ----------------------------------------------------------------------

bool CDlgPrefDatiPiano::askElevation(double& elevation, CString& text) {
  elevation = 0.0;
  CDlgNuovaQpav dialog(&elevation, this);
  if (dialog.DoModal() != IDOK) return false;
  text = elevationText(elevation);
  return true;
}

void CDlgPrefDatiPiano::OnDelete() {
  const std::vector<int> rows = selectedRows();
  // At least one floor has to remain, so selecting every row is refused as a whole.
  if (rows.size() == m_rows.size()) {
    AfxMessageBox(kCannotRemoveCurrent, MB_OK | MB_ICONEXCLAMATION);
    return;
  }
  // From the last row up, so that the rows still to visit keep their places.
  for (auto it = rows.rbegin(); it != rows.rend(); ++it) {
    const int row = *it;
    if (m_list.GetItemText(row, 0) == m_list.currentFloorText) {
      AfxMessageBox(kCannotRemoveCurrent, MB_OK | MB_ICONEXCLAMATION);
      // Only the current floor is passed over; the other selected floors are still deleted.
      continue;
    }
    // Read before the row is erased, because the table is searched by this number.
    const double elevation = m_rows[static_cast<std::size_t>(row)].elevation;
    m_list.DeleteItem(row);
    m_rows.erase(m_rows.begin() + row);
    if (TRLV_PIANI* table = openFloors(false)) {
      table->deleteFloor(elevation);
      table->close();
    }
  }
  // The old focus index may now belong to another floor or to none, so the focus returns to the
  // first row.
  m_focusRow = m_rows.empty() ? -1 : 0;
  showFocusRow();
  selectFocusRow();
  regen();
}

void CDlgPrefDatiPiano::OnNew() {
  double elevation = 0.0;
  CString text;
  if (!askElevation(elevation, text)) return;
  if (findRowText(text) >= 0) {
    (void)resMessageBox(kElevationExistsString, MB_OK | MB_ICONEXCLAMATION, 0);  // OK only
    return;
  }
  const PX_PIANO floor = newFloor(elevation, true, kBorderBoth);
  // The place is found before the row is added, which keeps the list ascending.
  m_focusRow = insertionRow(elevation);
  addRow(m_focusRow, FloorRow{elevation, floor.height, true, kBorderBoth});
  appendFloor(floor);
  showFocusRow();
  selectFocusRow();
  focusList();
}

void CDlgPrefDatiPiano::OnCopy() {
  const std::vector<int> rows = selectedRows();
  if (rows.size() != 1) {
    AfxMessageBox(kSelectOneFloor, MB_OK | MB_ICONEXCLAMATION);
    return;
  }
  // A copy, not a reference: adding the new row below can move the elements of m_rows and shift
  // the source's index.
  const FloorRow source = m_rows[static_cast<std::size_t>(rows.front())];
  const CString sourceText = m_list.GetItemText(rows.front(), 0);
  double elevation = 0.0;
  CString text;
  if (!askElevation(elevation, text)) return;
  if (findRowText(text) < 0) {
    // The copy takes the source's marking but the default height, and starts visible.
    const PX_PIANO floor = newFloor(elevation, true, source.marking);
    m_focusRow = insertionRow(elevation);
    addRow(m_focusRow, FloorRow{elevation, floor.height, true, source.marking});
    appendFloor(floor);
    showFocusRow();
  } else {
    CString question;
    question.Format(kMergeQuestion, text.c_str(), sourceText.c_str());
    if (!yes(question)) return;
  }
  // Reached both for a new floor and for a confirmed merge; in a merge the existing row and record
  // are used as they are.
  transferWholeFloor(TransferMode::Copy, source.elevation, elevation, sourceText);
  regen();
}

void CDlgPrefDatiPiano::OnMove() {
  const std::vector<int> rows = selectedRows();
  if (rows.size() != 1) {
    AfxMessageBox(kSelectOneFloor, MB_OK | MB_ICONEXCLAMATION);
    return;
  }
  m_focusRow = rows.front();
  const FloorRow source = m_rows[static_cast<std::size_t>(m_focusRow)];
  const CString sourceText = m_list.GetItemText(m_focusRow, 0);
  double elevation = 0.0;
  CString text;
  if (!askElevation(elevation, text)) return;
  if (std::fabs(elevation - source.elevation) < drawingTolerance) return;
  // Looked up before this row receives the new elevation; afterwards the search could find the
  // moved row itself.
  const int existing = findRowText(text);
  setRowVisible(m_focusRow, true);
  setRowElevation(m_focusRow, elevation);
  if (sourceText == m_list.currentFloorText) m_list.currentFloorText = text;
  PX_PIANO floor(elevation, source.height);
  floor.option = static_cast<std::int16_t>(source.marking);
  if (TRLV_PIANI* table = openFloors(true)) {
    // The whole record is taken over, so fields the list does not show move along; the row's
    // values serve only when no record is found. The elevation and the layer list are then reset
    // for the new place.
    if (const PX_PIANO* record = table->findFloor(source.elevation)) floor = *record;
    table->close();
  }
  floor.elevation = elevation;
  floor.layers.clear();
  appendFloor(floor);
  showFocusRow();
  transferWholeFloor(TransferMode::Move, source.elevation, elevation, sourceText);
  regen();
  if (existing < 0) return;
  // The moved objects joined the existing floor: its row and record stay, the new ones go.
  m_list.DeleteItem(m_focusRow);
  m_rows.erase(m_rows.begin() + m_focusRow);
  // Erasing the moved row lowers the indexes after it: with the moved row at 1, an existing floor
  // at 3 becomes 2, while one at 0 stays 0.
  m_focusRow = existing > m_focusRow ? existing - 1 : existing;
  if (TRLV_PIANI* table = openFloors(false)) {
    // The last record is the one appendFloor added above, so nothing else may be appended between
    // the two steps.
    if (!table->floors().empty()) table->floors().pop_back();
    table->close();
  }
  showFocusRow();
  selectFocusRow();
}

void CDlgPrefDatiPiano::OnLayers() {
  const std::vector<int> rows = selectedRows();
  if (rows.size() != 1) {
    (void)resMessageBox(kOnlyOneFloorString, MB_OK | MB_ICONEXCLAMATION, 0);  // OK only
    return;
  }
  const double elevation = m_rows[static_cast<std::size_t>(rows.front())].elevation;
  StringArray associated, all;
  // The table is open only while the names are copied, not while the dialog is up; it is opened
  // again for the change after OK.
  if (TRLV_PIANI* table = openFloors(true)) {
    table->getFloorLayers(elevation, associated);
    table->close();
  }
  getLayerNames(all);
  CDlgLayerPiano dialog(this);
  dialog.setLayers(associated, all);
  if (dialog.DoModal() != IDOK) return;
  if (TRLV_PIANI* table = openFloors(false)) {
    table->setFloorLayers(elevation, dialog.associatedLayers());
    table->close();
  }
}

// ---- Hatch pattern ----------------------------------------------------------------------

void CDlgPrefDatiPiano::OnPattern() {
  CString pattern;
  GetDlgItemText(kPatternEdit, pattern);
  CDlgHatch dialog(this);
  dialog.setPattern(pattern);
  if (dialog.DoModal() != IDOK) return;
  std::string chosen;
  dialog.getPattern(chosen);
  SetDlgItemText(kPatternEdit, chosen.c_str());
  // Setting the text from code does not take the focus from the edit, so the preview is refreshed
  // here explicitly.
  showPreview();
}

void CDlgPrefDatiPiano::OnPatternKillFocus() { showPreview(); }

void CDlgPrefDatiPiano::showPreview() {
  CString pattern;
  GetDlgItemText(kPatternEdit, pattern);
  HBITMAP bitmap = loadObjectBitmap("", "IDB_", pattern);
  // A pattern without its own picture shows the substitute one; if that cannot be loaded either,
  // the previous preview stays.
  if (bitmap == nullptr) bitmap = loadObjectBitmap("", "IDB___", kNoPreview);
  if (bitmap == nullptr) return;
  m_preview.SetBitmap(bitmap);
  // The old bitmap is deleted only after the control has received the new one, so the control
  // never refers to a deleted bitmap.
  if (m_previewBitmap != nullptr) DeleteObject(m_previewBitmap);
  m_previewBitmap = bitmap;
}

// ---- Applying ---------------------------------------------------------------------------

BOOL CDlgPrefDatiPiano::OnApply() {
  // This has to run before the rows are saved: it finds changed floors by comparing rows with
  // records, and writeRows makes them equal, after which no wall mesh would be rebuilt.
  applyFloors();
  return COptionsPage::OnApply();
}

void CDlgPrefDatiPiano::OnOK() { saveFloors(); }

void CDlgPrefDatiPiano::applyFloors() {
  SetModified(FALSE);
  std::vector<FloorRow> meshes;
  bool visibilityChanged = false;
  const bool model = inModelSpace();
  if (TRLV_PIANI* table = openFloors(false)) {
    for (const FloorRow& row : m_rows) {
      PX_PIANO* record = table->findFloor(row.elevation);
      if (record == nullptr) continue;  // the OK part appends it
      // Only a changed height or marking calls for a new wall mesh; a change of visibility alone
      // does not.
      if (record->height != row.height || record->option != row.marking) {
        record->height = row.height;
        record->option = static_cast<std::int16_t>(row.marking);
        meshes.push_back(row);
      }
      // In a layout the flags go to the viewport only.
      if (model && record->visible != row.visible) {
        record->visible = row.visible;
        visibilityChanged = true;
      }
    }
    table->close();
  }
  // The mesh reads the floors table: it is closed first.
  for (const FloorRow& row : meshes) regenFloorWallMesh(row.elevation, row.height, row.marking);
  applyVisibilityFlags();
  if (visibilityChanged) regen();
}

void CDlgPrefDatiPiano::saveFloors() {
  m_view.writeDrawing();
  const int old = setupInt(kIntersectionsIndex);
  // The lowest bit follows the check box and bits 1 to 6 are kept: an old value of 5 becomes 4
  // with the box cleared and stays 5 with it ticked.
  setSetupInt(kIntersectionsIndex, (old & kKeptIntersectionBits) | (m_intersections != 0 ? kIntersectionsBit : 0));
  const int current = findRowText(m_list.currentFloorText);
  if (current >= 0) {
    // The number comes from the row, not from its rounded text. When no row carries the current
    // text, the stored elevation is left alone.
    setSetupReal(kFloorElevationIndex, m_rows[static_cast<std::size_t>(current)].elevation);
    updateStatusLine();
  }
  writeRows();
  applyVisibilityFlags();
  {
    // The inner block limits the quiet setting to this one regeneration.
    ScopedIntSysVar quiet("CMDECHO", 0);
    regen();
  }
  rememberActivePage();
}

void CDlgPrefDatiPiano::writeRows() {
  TRLV_PIANI* table = openFloors(false);
  if (table == nullptr) return;
  const bool model = inModelSpace();
  for (const FloorRow& row : m_rows) {
    PX_PIANO* record = table->findFloor(row.elevation);
    if (record == nullptr) {
      table->floors().push_back(newFloor(row.elevation, row.visible, row.marking));
      // The pointer is taken again after the append, and looked up afresh for each row, because a
      // growing table can move its records.
      record = &table->floors().back();
    }
    // This also replaces the default height newFloor gave to an appended record.
    record->height = row.height;
    record->option = static_cast<std::int16_t>(row.marking);
    // In a layout the row's state describes the viewport, so an existing record keeps its own
    // flag.
    if (model) record->visible = row.visible;
  }
  table->close();
}

// In model space the floors' layers are frozen and thawed; in a layout only the current
// viewport's, and the floors table keeps its flags.
void CDlgPrefDatiPiano::applyVisibilityFlags() {
  TRLV_PIANI* table = openFloors(false);
  if (table == nullptr) return;
  if (inModelSpace()) {
    table->applyVisibility();
  } else {
    // A full copy of the table, since the rows' flags are put into the records only for the
    // viewport call to read. Without restoring it, hiding a floor in one layout would also change
    // the flag that model space uses.
    const PXR_PIANI kept = table->floors();
    for (const FloorRow& row : m_rows)
      if (PX_PIANO* record = table->findFloor(row.elevation)) record->visible = row.visible;
    for (const PX_PIANO& floor : table->floors()) floor.applyViewportVisibility(*table);
    table->floors() = kept;
  }
  table->close();
}

}  // namespace trlv
