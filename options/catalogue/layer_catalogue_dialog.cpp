// The layer catalogue dialog.
#include "options/catalogue/layer_catalogue_dialog.h"

#include <strings.h>

#include <algorithm>

#include "core/controls/dialog_items.h"
#include "core/geometry/layer_helpers.h"
#include "core/geometry/working_database.h"
#include "core/layers/catalogue_layer.h"
#include "core/layers/floor_layer_names.h"
#include "core/number_text.h"
#include "options/catalogue/line_pickers.h"

namespace trlv {
namespace {

constexpr const char* kRootName = "All layers";
constexpr const char* kNameInList = "Layer name already in the list";
constexpr const char* kSelectOneRow = "Select just one row";
constexpr const char* kCannotRemoveGroup = "You cannot remove the group name";
constexpr const char* kGroupCannotBeEmpty = "You cannot remove all layers. The group cannot be empty";
// The index the colour dialog starts from when no ordinary row is selected.
constexpr int kNoColour = 256;

struct Column {
  UINT header;  // string resource
  int width;
};
// In the order showRow fills them: key, layer, colour, linetype, lineweight. kColourColumn is an
// index into this order, so the two must be changed together.
constexpr Column kColumns[] = {{1041, 80}, {1042, 80}, {1043, 40}, {1045, 120}, {1046, 100}};
constexpr int kColourColumn = 2;
constexpr int kTextInset = 2;
constexpr int kCellMargin = 4;
constexpr int kSwatchInset = 3;

void warn(const char* text) { AfxMessageBox(text, MB_OK | MB_ICONEXCLAMATION); }

// The first row whose layer name is the base name (letter case ignored); null when none.
PX_LAYERC* rowOfLayer(PXR_LAYERC& catalogue, const std::string& layer) {
  // A name that layerBaseName cannot reduce is compared whole. The pointer returned points into
  // the catalogue's rows and holds only until a row is inserted or erased.
  std::string base;
  if (!layerBaseName(layer, base)) base = layer;
  for (PX_LAYERC& row : catalogue.rows())
    if (!row.isHeader() && strcasecmp(row.layer.c_str(), base.c_str()) == 0) return &row;
  return nullptr;
}

std::string linetypeName(AcDbObjectId id) {
  std::string name;
  AcDbLinetypeTableRecord* linetype = nullptr;
  // A linetype that cannot be opened gives an empty name. One that was opened has to be closed
  // again before returning, or it would stay open in the database.
  if (acdbOpenObject(linetype, id, AcDb::kForRead) != Acad::eOk) return name;
  linetype->getName(name);
  linetype->close();
  return name;
}

}  // namespace

// ---- Rows -------------------------------------------------------------------------------

void CLayercListCtrl::DrawItem(LPDRAWITEMSTRUCT draw) {
  CDC* dc = CDC::FromHandle(draw->hDC);
  const int row = static_cast<int>(draw->itemID);
  // The row is painted from the list's own texts, not from the catalogue. The colour index is read
  // back from the text of the colour column, so showRow must keep writing it there as a plain
  // number.
  const CString key = GetItemText(row, 0);
  const CatalogueRowLook look = catalogueRowLook((draw->itemState & ODS_SELECTED) != 0, key,
                                                 textToInt(GetItemText(row, kColourColumn).c_str()));
  CRect rect(draw->rcItem);
  dc->FillSolidRect(&rect, look.background);
  if ((draw->itemState & ODS_FOCUS) != 0) dc->DrawFocusRect(&rect);
  dc->SetTextColor(look.text);
  dc->SetBkMode(TRANSPARENT);
  int left = rect.left;
  for (int column = 0; column < GetColumnCount(); ++column) {
    const int width = GetColumnWidth(column);
    const int inset = column == 0 ? kTextInset : 0;
    // The margin on the right keeps neighbouring cells apart. The colour column at its starting
    // width of 40 gives a cell 36 wide, and the inset of 3 on each side leaves a swatch 30 wide.
    CRect cell(left + inset, rect.top, left + width - kCellMargin, rect.bottom);
    if (column == kColourColumn) {
      dc->FillSolidRect(&cell, look.swatchGround);
      CRect swatch(cell.left + kSwatchInset, cell.top + kSwatchInset, cell.right - kSwatchInset,
                   cell.bottom - kSwatchInset);
      dc->FillSolidRect(&swatch, look.swatch);
    } else {
      dc->DrawText(GetItemText(row, column), &cell, DT_LEFT | DT_SINGLELINE);
    }
    // Tested after the first cell is drawn, so the key appears and the remaining columns, the
    // swatch included, are skipped.
    if (look.header) return;  // a group header shows its key only
    left += width;
  }
}

BEGIN_MESSAGE_MAP(CDlgLayerc, CDialog)
  ON_NOTIFY(TVN_SELCHANGED, CDlgLayerc::kTree, &CDlgLayerc::OnTreeSelection)
  ON_EN_CHANGE(CDlgLayerc::kNameEdit, &CDlgLayerc::OnNameChange)
  ON_NOTIFY(NM_CLICK, CDlgLayerc::kList, &CDlgLayerc::OnListClick)
  ON_BN_CLICKED(CDlgLayerc::kAssignButton, &CDlgLayerc::OnAssign)
  ON_BN_CLICKED(CDlgLayerc::kColourButton, &CDlgLayerc::OnColour)
  ON_BN_CLICKED(CDlgLayerc::kLinetypeButton, &CDlgLayerc::OnLinetype)
  ON_BN_CLICKED(CDlgLayerc::kLineweightButton, &CDlgLayerc::OnLineweight)
  ON_BN_CLICKED(CDlgLayerc::kAddButton, &CDlgLayerc::OnAdd)
  ON_BN_CLICKED(CDlgLayerc::kRemoveButton, &CDlgLayerc::OnRemove)
  ON_BN_CLICKED(CDlgLayerc::kLayerToFileButton, &CDlgLayerc::OnLayerToFile)
  ON_BN_CLICKED(CDlgLayerc::kFileToLayerButton, &CDlgLayerc::OnFileToLayer)
END_MESSAGE_MAP()

void CDlgLayerc::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_Control(dx, kTree, m_tree);
  DDX_Control(dx, kList, m_list);
}

BOOL CDlgLayerc::OnInitDialog() {
  // The base call comes first because it runs DoDataExchange, which attaches m_tree and m_list to
  // their windows; neither can be filled before that. The catalogue has to be set before DoModal,
  // since the tree and the list are built from it here.
  CDialog::OnInitDialog();
  m_groups.fill(m_tree, kRootName, groupKeysOf(m_catalogue.rows()));
  for (int c = 0; c < 5; ++c) {
    CString header;
    header.LoadString(kColumns[c].header);
    m_list.InsertColumn(c, header.c_str(), LVCFMT_LEFT, kColumns[c].width);
  }
  fillList();
  return TRUE;
}

// Column 0 is left alone: the key is written by InsertItem in fillList and does not change
// afterwards, so this also serves to refresh a row in place.
void CDlgLayerc::showRow(int listRow, const PX_LAYERC& row) {
  m_list.SetItemText(listRow, 1, row.layer.c_str());
  m_list.SetItemText(listRow, 2, std::to_string(row.colour).c_str());
  m_list.SetItemText(listRow, 3, row.linetype.c_str());
  m_list.SetItemText(listRow, 4, lineweightText(row.lineweight).c_str());
}

// The rows that pass the filter are listed in catalogue order, so the n-th list row is the n-th
// passing record. rowRecordIndex relies on this to get back from a list row to its record; sorting
// the list would break it.
void CDlgLayerc::fillList() {
  m_list.DeleteAllItems();
  int listRow = 0;
  for (const PX_LAYERC& row : m_catalogue.rows()) {
    if (!m_groups.filter().passes(row.group)) continue;
    m_list.InsertItem(listRow, row.key.c_str());
    showRow(listRow++, row);
  }
  // The rebuilt list has no selection, and these buttons act on selected rows.
  for (int button : {kAssignButton, kAddButton, kRemoveButton}) enableDlgItem(*this, button, false);
}

int CDlgLayerc::rowRecordIndex(int n) const {
  const std::vector<PX_LAYERC>& rows = m_catalogue.rows();
  for (std::size_t i = 0; i < rows.size(); ++i)
    if (m_groups.filter().passes(rows[i].group) && n-- == 0) return static_cast<int>(i);
  return -1;
}

std::vector<int> CDlgLayerc::selectedListRows() const {
  std::vector<int> rows;
  // Starting from -1 makes the search begin at the first row; a negative result ends it. The rows
  // come out in ascending order.
  for (int row = m_list.GetNextItem(-1, LVNI_SELECTED); row >= 0; row = m_list.GetNextItem(row, LVNI_SELECTED))
    rows.push_back(row);
  return rows;
}

// The colour, linetype and lineweight handlers take the first of these records as the starting
// value of their pickers.
std::vector<int> CDlgLayerc::selectedRecords() const {
  std::vector<int> records;
  for (int listRow : selectedListRows()) {
    const int record = rowRecordIndex(listRow);
    if (record >= 0 && !m_catalogue.rows()[static_cast<std::size_t>(record)].isHeader()) records.push_back(record);
  }
  return records;
}

template <class Change>
void CDlgLayerc::changeSelected(Change change) {
  // The list rows are collected before the first change, and each is mapped to its record in turn.
  // A change must not touch the group or the number of rows, or the mapping of the rows still to
  // come would shift.
  for (int listRow : selectedListRows()) {
    const int record = rowRecordIndex(listRow);
    if (record < 0) continue;
    PX_LAYERC& row = m_catalogue.rows()[static_cast<std::size_t>(record)];
    // Headers in a mixed selection are passed over silently, and the other rows are still changed.
    if (row.isHeader()) continue;
    change(row);
    showRow(listRow, row);
  }
}

CString CDlgLayerc::nameText() const {
  CString text;
  GetDlgItemText(kNameEdit, text);
  return text;
}

// listRow is set only when the result is true. With no row or several rows selected the user is
// warned here, so callers simply return.
bool CDlgLayerc::onlyOneSelected(int& listRow) const {
  const std::vector<int> rows = selectedListRows();
  if (rows.size() != 1) {
    warn(kSelectOneRow);
    return false;
  }
  listRow = rows.front();
  return true;
}

// ---- Selection and enabling -------------------------------------------------------------

void CDlgLayerc::OnTreeSelection(NMHDR*, LRESULT* result) {
  *result = 0;
  // The filter has to follow the tree before fillList reads it, or the list would show the
  // previous group.
  m_groups.followSelection(m_tree);
  fillList();
}

// Assign works on one or more rows, Add needs exactly one to mark where the new row goes; both
// need a name.
void CDlgLayerc::OnNameChange() {
  const bool named = !nameText().empty();
  const std::size_t selected = selectedListRows().size();
  enableDlgItem(*this, kAssignButton, named && selected >= 1);
  enableDlgItem(*this, kAddButton, named && selected == 1);
}

void CDlgLayerc::OnListClick(NMHDR*, LRESULT* result) {
  *result = 0;
  const bool named = !nameText().empty();
  const std::size_t selected = selectedListRows().size();
  // Remove depends on the selection alone, so it is set here and not in OnNameChange.
  enableDlgItem(*this, kRemoveButton, selected == 1);
  enableDlgItem(*this, kAssignButton, selected > 1 || (selected == 1 && named));
  enableDlgItem(*this, kAddButton, selected == 1 && named);
}

// ---- Changing rows ----------------------------------------------------------------------

void CDlgLayerc::OnAssign() {
  const std::string name = nameText();
  // Only the layer name changes; the key by which the catalogue finds the row stays.
  changeSelected([&](PX_LAYERC& row) { row.layer = name; });
}

void CDlgLayerc::OnColour() {
  const std::vector<int> records = selectedRecords();
  int colour = records.empty() ? kNoColour : m_catalogue.rows()[static_cast<std::size_t>(records.front())].colour;
  // The first argument carries the starting colour in and the chosen one out. False keeps BYLAYER
  // and BYBLOCK from being offered. A cancelled dialog returns before any row is touched.
  if (!acedSetColorDialog(colour, false, colour)) return;
  changeSelected([&](PX_LAYERC& row) { row.colour = colour; });
}

void CDlgLayerc::OnLinetype() {
  const std::vector<int> records = selectedRecords();
  CDlgTipoLinea picker(this);
  // Set before DoModal, because the picker looks for the matching row while it opens. With several
  // rows selected the first gives the starting value, and the choice then goes to all of them.
  if (!records.empty()) picker.setLinetype(m_catalogue.rows()[static_cast<std::size_t>(records.front())].linetype);
  if (picker.DoModal() != IDOK) return;
  const std::string linetype = picker.getLinetype();
  changeSelected([&](PX_LAYERC& row) { row.linetype = linetype; });
}

void CDlgLayerc::OnLineweight() {
  const std::vector<int> records = selectedRecords();
  CDlgSpessLinea picker(this);
  if (!records.empty()) picker.setLineweight(m_catalogue.rows()[static_cast<std::size_t>(records.front())].lineweight);
  if (picker.DoModal() != IDOK) return;
  // When OK is pressed with no row chosen this is still the starting value, which then goes to
  // every selected row.
  const std::int16_t lineweight = picker.getLineweight();
  changeSelected([&](PX_LAYERC& row) { row.lineweight = lineweight; });
}

void CDlgLayerc::OnAdd() {
  const std::string name = nameText();
  // Keys must be unique, so a name already in use as a key is turned down before the selection is
  // looked at.
  if (m_catalogue.findKey(name) != nullptr) {
    warn(kNameInList);
    return;
  }
  int listRow = 0;
  if (!onlyOneSelected(listRow)) return;
  const int record = rowRecordIndex(listRow);
  if (record < 0 || m_catalogue.rows()[static_cast<std::size_t>(record)].isHeader()) return;
  PX_LAYERC row;
  // The name serves as both key and layer name; Assign can change the layer name later. Colour,
  // linetype and lineweight keep the defaults of a new PX_LAYERC.
  row.key = name;
  row.layer = name;
  row.group = m_groups.filter().key();
  // The new row goes in just before the selected record. Record indexes from there on shift by
  // one, so the list is rebuilt rather than patched.
  m_catalogue.rows().insert(m_catalogue.rows().begin() + record, row);
  fillList();
}

void CDlgLayerc::OnRemove() {
  int listRow = 0;
  if (!onlyOneSelected(listRow)) return;
  const int record = rowRecordIndex(listRow);
  if (record < 0) return;
  std::vector<PX_LAYERC>& rows = m_catalogue.rows();
  const PX_LAYERC& row = rows[static_cast<std::size_t>(record)];
  if (row.isHeader()) {
    warn(kCannotRemoveGroup);
    return;
  }
  // The count includes the row itself, so 1 means it is the last with its group value. The
  // reference to the row is used only up to here, since erase invalidates it.
  const auto sharing = std::count_if(rows.begin(), rows.end(), [&](const PX_LAYERC& r) { return r.group == row.group; });
  if (sharing <= 1) {
    warn(kGroupCannotBeEmpty);
    return;
  }
  rows.erase(rows.begin() + record);
  fillList();
}

// ---- The drawing's layers and the file --------------------------------------------------

void CDlgLayerc::OnLayerToFile() {
  StringArray layers;
  getLayerNames(layers);
  // Only layers with a catalogue row are opened. When several layers of the drawing share a base
  // name they all write to the same row, and the last one in the list decides.
  for (const std::string& name : layers) {
    PX_LAYERC* row = rowOfLayer(m_catalogue, name);
    AcDbLayerTableRecord* layer = row != nullptr ? openLayer(name.c_str(), AcDb::kForRead) : nullptr;
    if (layer == nullptr) continue;
    row->linetype = linetypeName(layer->linetypeObjectId());
    row->colour = layer->colorIndex();
    row->lineweight = static_cast<std::int16_t>(layer->lineWeight());
    layer->close();
  }
  // Saves the file and closes the dialog. If the save is refused the dialog stays open, and the
  // catalogue in memory keeps the values just copied.
  OnOK();
}

void CDlgLayerc::OnFileToLayer() {
  StringArray layers;
  getLayerNames(layers);
  for (const std::string& name : layers) {
    const PX_LAYERC* row = rowOfLayer(m_catalogue, name);
    if (row == nullptr) continue;
    // The linetype is resolved before the layer is opened for writing, so a linetype that cannot
    // be had leaves colour and lineweight unchanged too, not half of the row applied.
    const std::optional<AcDbObjectId> linetype = loadedLinetype(workingDatabase(), row->linetype);
    if (!linetype) continue;  // the layer keeps its properties
    AcDbLayerTableRecord* layer = openLayer(name.c_str(), AcDb::kForWrite);
    if (layer == nullptr) continue;
    layer->setLinetypeObjectId(*linetype);
    layer->setColorIndex(static_cast<std::uint16_t>(row->colour));
    (void)layer->setLineWeight(static_cast<AcDb::LineWeight>(row->lineweight));  // a weight the host lacks is kept
    layer->close();
  }
  // The layers are already changed at this point, so a refused save does not take the changes
  // back.
  OnOK();
}

void CDlgLayerc::OnOK() {
  const CatalogueSaveResult saved = m_catalogue.save(kLayerCatalogueFile);
  if (saved.status != CatalogueSaveStatus::Saved) {
    warn(saved.message().c_str());
    return;
  }
  // Reached only after a successful save; the base call ends the dialog. The two copy buttons come
  // through here as well.
  CDialog::OnOK();
}

}  // namespace trlv
