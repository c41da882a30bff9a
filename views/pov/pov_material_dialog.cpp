// The attach material dialog: the layer rows and the textures filtered by their trees, the
// texture, scale and mode given to the selected layer rows, layer rows added and removed, the
// table exported to and imported from LAYERPOV.DEF, and OK writing it into the drawing.
#include "views/pov/pov_material_dialog.h"

#include <strings.h>

#include <algorithm>
#include <cstdio>
#include <iterator>

#include "adsapi.h"
#include "core/commands/command_handlers.h"
#include "core/controls/dialog_items.h"
#include "core/controls/owner_drawn_row.h"
#include "core/geometry/bitmaps.h"
#include "core/geometry/resource_strings.h"
#include "views/pov/material_file.h"
#include "views/pov/user_materials.h"

namespace trlv {
namespace {

constexpr const char* kLayerRoot = "All layers";
constexpr const char* kMaterialRoot = "All materials";
constexpr const char* kNameInList = "Layer name already in the list";
constexpr const char* kNameWithComma = "A layer name cannot hold a comma";
constexpr const char* kSelectOneRow = "Select just one row";
constexpr const char* kCannotRemoveGroup = "You cannot remove the group name";
constexpr const char* kGroupCannotBeEmpty = "You cannot remove all layers. The group cannot be empty";
// Column numbers follow the order of kColumns; column 0, the layer name, is written by InsertItem
// and also tells DrawItem whether a row is a header.
constexpr int kMaterialColumn = 1;
constexpr int kScaleColumn = 2;
constexpr int kTextInset = 2;
constexpr int kScaleDecimals = 10;
constexpr int kHostUnits = -1;  // the drawing's current units and precision

struct Column {
  const char* heading;
  int width;
};
constexpr Column kColumns[] = {{"Layer", 80}, {"Material", 110}, {"Scale", 36}};

void warn(const char* text) {
  // OK is the only answer.
  (void)AfxMessageBox(text, MB_OK | MB_ICONEXCLAMATION);
}

// Always two decimals whatever the units of the drawing, so 2.5 gives "2.50". snprintf cuts a text
// longer than the buffer and still ends it.
std::string fixedScale(double scale) {
  char text[64];
  std::snprintf(text, sizeof text, "%.2f", scale);
  return text;
}

// Follows the current units and precision of the drawing, and falls back to the two decimals of
// fixedScale when the host cannot format the value.
std::string hostScale(double scale) {
  char text[64] = "";
  if (acdbRToS(scale, kHostUnits, kHostUnits, text) != RTNORM) return fixedScale(scale);
  return text;
}

// The row index of the n-th row that passes the filter; -1 when none.
template <typename Row>
int rowOfLine(const std::vector<Row>& rows, const GroupFilter& filter, int line) {
  // A list box without a selection reports -1, which passes through here to the caller as "no
  // row".
  if (line < 0) return -1;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (filter.passes(rows[i].group) && line-- == 0) return static_cast<int>(i);
  }
  return -1;
}

}  // namespace

// The list is owner drawn, so the texts set with SetItemText appear only through this method:
// ground first, then one cell per column.
void CPovRayListCtrl::DrawItem(LPDRAWITEMSTRUCT draw) {
  CDC* dc = paintRowGround(*draw);
  const int row = static_cast<int>(draw->itemID);
  const CString layer = GetItemText(row, 0);
  // A header row ("**Group") shows its title alone.
  const int columns = layer.c_str()[0] == '*' ? 1 : GetColumnCount();
  CRect rect(draw->rcItem);
  int left = rect.left;
  for (int column = 0; column < columns; ++column) {
    const int width = GetColumnWidth(column);
    // Only the left side is inset. DrawText clips to the cell, so a long name is cut at the
    // column's edge and does not run into the next one.
    CRect cell(left + kTextInset, rect.top, left + width, rect.bottom);
    dc->DrawText(GetItemText(row, column), &cell, DT_LEFT | DT_SINGLELINE);
    left += width;
  }
}

BEGIN_MESSAGE_MAP(CDlgPovRayMat, CDialog)
  ON_NOTIFY(TVN_SELCHANGED, CDlgPovRayMat::kLayerTree, &CDlgPovRayMat::OnLayerTreeSelection)
  ON_NOTIFY(TVN_SELCHANGED, CDlgPovRayMat::kMaterialTree, &CDlgPovRayMat::OnMaterialTreeSelection)
  ON_NOTIFY(NM_CLICK, CDlgPovRayMat::kLayerList, &CDlgPovRayMat::OnLayerListClick)
  ON_LBN_SELCHANGE(CDlgPovRayMat::kMaterialList, &CDlgPovRayMat::OnMaterialSelection)
  ON_EN_CHANGE(CDlgPovRayMat::kNameEdit, &CDlgPovRayMat::OnNameChange)
  ON_EN_KILLFOCUS(CDlgPovRayMat::kScaleEdit, &CDlgPovRayMat::OnScaleLeft)
  ON_BN_CLICKED(CDlgPovRayMat::kAttachButton, &CDlgPovRayMat::OnAttach)
  ON_BN_CLICKED(CDlgPovRayMat::kAddButton, &CDlgPovRayMat::OnAdd)
  ON_BN_CLICKED(CDlgPovRayMat::kRemoveButton, &CDlgPovRayMat::OnRemove)
  ON_BN_CLICKED(CDlgPovRayMat::kExportButton, &CDlgPovRayMat::OnExport)
  ON_BN_CLICKED(CDlgPovRayMat::kImportButton, &CDlgPovRayMat::OnImport)
END_MESSAGE_MAP()

bool CDlgPovRayMat::loadLayerTable() {
  TRLV_MATPOV* stored = openPovMaterials();
  if (stored == nullptr) return false;
  // The stored table is copied and closed at once, so the drawing's object is not held open while
  // the dialog runs. OnOK opens it again to write.
  copyLayerTable(m_table, stored->materials());
  stored->close();
  return true;
}

// Only controls are attached here and no values are exchanged; rows and scale are moved by the
// handlers themselves. None of these members may be used before the first exchange, which the base
// OnInitDialog starts.
void CDlgPovRayMat::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_Control(dx, kLayerList, m_layerList);
  DDX_Control(dx, kLayerTree, m_layerTree);
  DDX_Control(dx, kMaterialTree, m_materialTree);
  DDX_Control(dx, kMaterialList, m_materialList);
  DDX_Control(dx, kPreview, m_preview);
  DDX_Control(dx, kScaleEdit, m_scale);
}

BOOL CDlgPovRayMat::OnInitDialog() {
  CDialog::OnInitDialog();
  // Taken before fillLayerList runs, since that may already replace the picture with the preview
  // of the selected layer.
  m_defaultImage = m_preview.GetBitmap();
  m_scale.setDecimals(kScaleDecimals);
  // Both trees come before their lists: the filters they hold decide which rows are listed. The
  // tables were loaded before the dialog was opened.
  m_layerGroups.fill(m_layerTree, kLayerRoot, groupKeysOf(m_table.rows));
  m_materialGroups.fill(m_materialTree, kMaterialRoot, groupKeysOf(m_textures.rows));
  // Needed before fillLayerList, whose preview is looked up in this folder.
  m_supportFolder = povSupportFolder();
  for (int i = 0; i < static_cast<int>(std::size(kColumns)); ++i)
    m_layerList.InsertColumn(i, kColumns[i].heading, LVCFMT_LEFT, kColumns[i].width);
  fillLayerList();
  fillMaterialList();
  return TRUE;
}

// ---- The lists ------------------------------------------------------------------------------

void CDlgPovRayMat::showLayerLine(int line, const PX_LAYERPOV& row) {
  // The row stores the name of its texture; the user sees the description that the texture table
  // gives for it.
  m_layerList.SetItemText(line, kMaterialColumn, textureDescription(m_textures, row.texture).c_str());
  m_layerList.SetItemText(line, kScaleColumn, fixedScale(row.scale).c_str());
}

// The second line is selected: under the root the first is a group title.
void CDlgPovRayMat::fillLayerList() {
  m_layerList.DeleteAllItems();
  // Counts the lines shown, not the table rows. Lines must keep the order of the table, because
  // layerRowOfLine finds a row again by counting the rows that pass the same filter.
  int line = 0;
  for (const PX_LAYERPOV& row : m_table.rows) {
    if (!m_layerGroups.filter().passes(row.group)) continue;
    m_layerList.InsertItem(line, row.layer.c_str());
    showLayerLine(line++, row);
  }
  // With a single line nothing is selected, and showSelectedLayerPreview then leaves the picture
  // as it is.
  if (m_layerList.GetItemCount() > 1) m_layerList.SetItemState(1, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
  showSelectedLayerPreview();
  // Both stay off until a layer row is clicked; Add also comes back when a name is typed while one
  // line is selected.
  enableDlgItem(*this, kAddButton, false);
  enableDlgItem(*this, kRemoveButton, false);
}

// textureRowOfLine counts on these lines standing in table order, so the list box must not sort
// them.
void CDlgPovRayMat::fillMaterialList() {
  m_materialList.ResetContent();
  for (const PX_TEXTUREPOV& row : m_textures.rows) {
    if (m_materialGroups.filter().passes(row.group)) m_materialList.AddString(row.description.c_str());
  }
}

int CDlgPovRayMat::layerRowOfLine(int line) const { return rowOfLine(m_table.rows, m_layerGroups.filter(), line); }

// Accepts -1, so the result of layerRowOfLine can be passed in unchecked. The bounds are otherwise
// the caller's matter.
bool CDlgPovRayMat::isLayerRow(int row) const {
  return row >= 0 && !isMaterialHeader(m_table.rows[static_cast<std::size_t>(row)].layer);
}

int CDlgPovRayMat::textureRowOfLine(int line) const {
  return rowOfLine(m_textures.rows, m_materialGroups.filter(), line);
}

// The pointer leads into m_textures.rows and holds only as long as that table is not reloaded or
// resized.
const PX_TEXTUREPOV* CDlgPovRayMat::selectedTexture() const {
  const int row = textureRowOfLine(m_materialList.GetCurSel());
  if (row < 0 || isMaterialHeader(m_textures.rows[static_cast<std::size_t>(row)].name)) return nullptr;
  return &m_textures.rows[static_cast<std::size_t>(row)];
}

// The row returned may still be a header; callers test it with isLayerRow.
int CDlgPovRayMat::onlySelectedRow() const {
  const std::vector<int> lines = selectedListItems(m_layerList);
  if (lines.size() != 1) {
    warn(kSelectOneRow);
    return -1;
  }
  return layerRowOfLine(lines.front());
}

// The callback gets the row by reference and may change its contents, but must not add or remove
// rows or change its group: the lines still to come are matched to rows by counting through the
// filter.
template <typename Change>
void CDlgPovRayMat::changeSelectedLayers(Change change) {
  for (int line : selectedListItems(m_layerList)) {
    const int row = layerRowOfLine(line);
    if (!isLayerRow(row)) continue;
    change(line, m_table.rows[static_cast<std::size_t>(row)]);
  }
}

CString CDlgPovRayMat::typedName() const {
  CString name;
  GetDlgItemText(kNameEdit, name);
  return name;
}

// ---- The preview ----------------------------------------------------------------------------

void CDlgPovRayMat::showPreview(const std::string& texture) {
  m_shownPreview.showOr(m_preview, loadTexturePreview(m_supportFolder, texture), m_defaultImage);
}

// Only a single layer row has a texture to show; a header row leaves the picture as it is.
void CDlgPovRayMat::showSelectedLayerPreview() {
  const std::vector<int> lines = selectedListItems(m_layerList);
  if (lines.size() != 1) return;
  const int row = layerRowOfLine(lines.front());
  if (isLayerRow(row)) showPreview(m_table.rows[static_cast<std::size_t>(row)].texture);
}

// ---- Selections -----------------------------------------------------------------------------

void CDlgPovRayMat::OnLayerTreeSelection(NMHDR*, LRESULT* result) {
  *result = 0;
  // The filter has to move before the list is filled, since fillLayerList and each later lookup
  // from line to row read it.
  m_layerGroups.followSelection(m_layerTree);
  fillLayerList();
}

void CDlgPovRayMat::OnMaterialTreeSelection(NMHDR*, LRESULT* result) {
  *result = 0;
  m_materialGroups.followSelection(m_materialTree);
  fillMaterialList();
}

// Picking a texture only shows its preview and proposes its scale in the field. No layer row
// changes until Attach, or until the scale field loses the focus.
void CDlgPovRayMat::OnMaterialSelection() {
  const PX_TEXTUREPOV* texture = selectedTexture();
  if (texture == nullptr) return;
  showPreview(texture->name);
  m_scale.setReal(texture->scale);
}

void CDlgPovRayMat::OnLayerListClick(NMHDR*, LRESULT* result) {
  *result = 0;
  const std::vector<int> lines = selectedListItems(m_layerList);
  // Stays -1 for no line or several, so the single row branch below is taken for exactly one layer
  // row.
  const int single = lines.size() == 1 ? layerRowOfLine(lines.front()) : -1;
  // Several rows can only be given a texture together; scale, adding and removing work on one row.
  if (lines.size() > 1) {
    enableDlgItem(*this, kAttachButton, true);
    for (int control : {kScaleEdit, kAddButton, kRemoveButton}) enableDlgItem(*this, control, false);
  } else if (isLayerRow(single)) {
    for (int control : {kAttachButton, kScaleEdit, kRemoveButton}) enableDlgItem(*this, control, true);
    // A row is added only under a name.
    enableDlgItem(*this, kAddButton, !typedName().empty());
    // The field starts from the text in the list; setting it changes no row, as a scale is taken
    // over only in OnScaleLeft.
    m_scale.SetWindowText(m_layerList.GetItemText(lines.front(), kScaleColumn).c_str());
  } else {
    // No line or a header alone. Add and Remove keep their state here, as OnAdd and OnRemove check
    // the selected row themselves.
    enableDlgItem(*this, kAttachButton, false);
    enableDlgItem(*this, kScaleEdit, false);
  }
  showSelectedLayerPreview();
}

void CDlgPovRayMat::OnNameChange() {
  // A selected header counts as one line here too; OnAdd then does nothing.
  enableDlgItem(*this, kAddButton, !typedName().empty() && selectedListItems(m_layerList).size() == 1);
}

// ---- Changing rows --------------------------------------------------------------------------

void CDlgPovRayMat::OnAttach() {
  // Name, mode and scale all come from the texture's row, not from the scale field. Header rows in
  // the selection are passed over by changeSelectedLayers.
  const PX_TEXTUREPOV* texture = selectedTexture();
  if (texture == nullptr) return;
  changeSelectedLayers([&](int line, PX_LAYERPOV& row) {
    row.texture = texture->name;
    row.mode = texture->mode;
    row.scale = texture->scale;
    showLayerLine(line, row);
  });
}

void CDlgPovRayMat::OnScaleLeft() {
  // An entry that does not validate leaves the rows untouched.
  if (!m_scale.validate(false)) return;
  const double scale = m_scale.getValue();
  changeSelectedLayers([&](int line, PX_LAYERPOV& row) {
    row.scale = scale;
    // Shown in the drawing's units for now; the next fillLayerList writes the line again with two
    // decimals.
    m_layerList.SetItemText(line, kScaleColumn, hostScale(scale).c_str());
  });
}

// A comma would split the row when LAYERPOV.DEF is read again.
void CDlgPovRayMat::OnAdd() {
  const std::string name = typedName();
  if (name.empty()) return;
  if (name.find(',') != std::string::npos) return warn(kNameWithComma);
  for (const PX_LAYERPOV& row : m_table.rows) {
    // Case is ignored, so "Walls" is refused when "WALLS" is listed. The whole table is searched,
    // including rows the filter hides.
    if (strcasecmp(row.layer.c_str(), name.c_str()) == 0) return warn(kNameInList);
  }
  // onlySelectedRow has already warned when the selection is not a single line; a header is turned
  // down silently.
  const int row = onlySelectedRow();
  if (!isLayerRow(row)) return;
  // The new row goes in front of the selected one: with row 4 selected it becomes row 4 and the
  // old one moves to 5. Since a header cannot be the selected row here, nothing is put directly
  // above one. Texture, scale and mode stay empty or zero until a texture is attached.
  m_table.rows.insert(m_table.rows.begin() + row, PX_LAYERPOV(m_layerGroups.filter().key(), name, "", 0.0, 0));
  fillLayerList();
}

void CDlgPovRayMat::OnRemove() {
  const int row = onlySelectedRow();
  // Nothing more to say here: the warning about the selection came from onlySelectedRow.
  if (row < 0) return;
  if (!isLayerRow(row)) return warn(kCannotRemoveGroup);
  const std::string group = m_table.rows[static_cast<std::size_t>(row)].group;
  // Counts over the whole table, not just the lines shown. With 1 row under this group key the
  // removal is refused; with 2 it goes ahead and one remains.
  const auto sameGroup = std::count_if(m_table.rows.begin(), m_table.rows.end(),
                                       [&](const PX_LAYERPOV& other) { return other.group == group; });
  if (sameGroup <= 1) return warn(kGroupCannotBeEmpty);
  m_table.rows.erase(m_table.rows.begin() + row);
  // Rows behind the erased one have moved up, so the lines are built anew.
  fillLayerList();
}

// Writes the table as edited so far, including changes not yet confirmed with OK.
void CDlgPovRayMat::OnExport() { ExportLayerMaterials(m_table); }

// The trees stay as they were: the imported rows are listed under the groups shown.
void CDlgPovRayMat::OnImport() {
  // A missing file leaves the table empty, as the file says.
  (void)m_table.load();
  fillLayerList();
}

// The drawing's table is opened just for the copy. The base OnOK is not called: it would only add
// an UpdateData, and DoDataExchange has no values to fetch.
void CDlgPovRayMat::OnOK() {
  if (TRLV_MATPOV* stored = openPovMaterials()) {
    copyLayerTable(stored->materials(), m_table);
    stored->close();
  }
  EndDialog(IDOK);
}

void cmd_POVMAT() {
  CDlgPovRayMat dialog;
  // Both tables must be there before the window exists, because OnInitDialog fills trees and lists
  // from them. If either fails to load, no dialog appears.
  if (!dialog.loadLayerTable() || !dialog.loadTextures()) return;
  // Has to be alive during DoModal, which loads the template by its number; constructing the
  // dialog before it loads nothing.
  ModuleResourceScope resources;
  dialog.DoModal();
}

}  // namespace trlv
