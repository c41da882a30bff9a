// The VRML materials dialog: the owner-drawn rows, the sliders and the colour button acting on
// the selected layer rows, and OK writing the headlight switch and LAYERVRML.DEF.
#include "views/vrml/vrml_materials_dialog.h"

#include <cstdint>
#include <cstdlib>
#include <string>

#include "dbapi.h"
#include "cmcolor.h"
#include "core/commands/command_handlers.h"
#include "core/controls/dialog_items.h"
#include "core/controls/owner_drawn_row.h"
#include "core/geometry/resource_strings.h"
#include "core/records/setup_record.h"
#include "edapi.h"

namespace trlv {
namespace {

// Edits the dialog's own copy of the layer table, which loadTable must fill before the dialog
// runs. Each table row becomes the list item of the same index, and the code relies on that match
// throughout. Slider moves and colour picks change the selected rows in the table and then refresh
// their text in the list; the file and the headlight setting are touched only in OnOK.
constexpr int kHeadlightEntry = 312;  // SETVRML_LOSS
constexpr int kTenths = 10;
constexpr int kColourColumn = 1;
constexpr int kFirstNumberColumn = 2;
constexpr int kTextInset = 2;

struct Column {
  const char* heading;
  int width;
};
// The order is fixed by the code: the colour at kColourColumn, then from kFirstNumberColumn the
// three numbers in the order of the sliders.
constexpr Column kColumns[] = {
    {"Layer", 80}, {"Specular color", 65}, {"Ambient Int.", 50}, {"Shininess", 50}, {"Transparency", 50}};

bool isHeader(const std::string& name) { return !name.empty() && name[0] == '*'; }

// Shows the stored whole number, so 3 stands for 0.3.
std::string tenths(int value) { return std::to_string(value); }

// The host's colour value as the red, green and blue it stands for.
COLORREF colourOf(std::uint32_t value) {
  AcCmColor colour;
  colour.setColor(value);
  return RGB(colour.red(), colour.green(), colour.blue());
}

}  // namespace

void CVrmlMatListCtrl::DrawItem(LPDRAWITEMSTRUCT draw) {
  CDC* dc = paintRowGround(*draw);
  const int row = static_cast<int>(draw->itemID);
  CRect rect(draw->rcItem);
  const CString name = GetItemText(row, 0);
  int left = rect.left;
  for (int column = 0; column < GetColumnCount(); ++column) {
    const int width = GetColumnWidth(column);
    CRect cell(left, rect.top, left + width, rect.bottom);
    left += width;
    if (column == 0) {
      cell.left += kTextInset;
      dc->DrawText(name, &cell, DT_LEFT | DT_SINGLELINE);
      // A header has no values to show, so the remaining cells keep the plain row ground.
      if (isHeader(name.c_str())) return;
    } else if (column == kColourColumn) {
      // The swatch drawn next is one pixel smaller on each side, which leaves this black as its
      // frame.
      dc->FillSolidRect(&cell, RGB(0, 0, 0));
      CRect swatch(cell.left + 1, cell.top + 1, cell.right - 1, cell.bottom - 1);
      // The cell's text carries the colour as a decimal number, put there by showRow, so drawing
      // needs no access to the table. Values such as 3254845184 exceed a signed 32-bit number,
      // hence the unsigned conversion.
      const auto value = static_cast<std::uint32_t>(std::strtoul(GetItemText(row, column).c_str(), nullptr, 10));
      dc->FillSolidRect(&swatch, colourOf(value));
    } else {
      dc->DrawText(GetItemText(row, column), &cell, DT_CENTER | DT_SINGLELINE);
    }
  }
}

BEGIN_MESSAGE_MAP(CDlgVrmlMat, CDialog)
  ON_NOTIFY(NM_CLICK, CDlgVrmlMat::kList, &CDlgVrmlMat::OnListClick)
  ON_BN_CLICKED(CDlgVrmlMat::kColourButton, &CDlgVrmlMat::OnColour)
END_MESSAGE_MAP()

int& CDlgVrmlMat::sliderValue(PX_LAYERVRML& row, int slider) {
  if (slider == 0) return row.ambient;
  return slider == 1 ? row.shininess : row.transparency;
}

void CDlgVrmlMat::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_Control(dx, kList, m_list);
  const int sliders[] = {kAmbientSlider, kShininessSlider, kTransparencySlider};
  for (int i = 0; i < 3; ++i) DDX_Control(dx, sliders[i], m_sliders[i]);
  DDX_Check(dx, kHeadlightCheck, m_headlight);
}

BOOL CDlgVrmlMat::OnInitDialog() {
  // Must come before the base call, which runs the data exchange that sets the check box from
  // m_headlight. That exchange also attaches the list and sliders, so they can be filled only
  // after it.
  getSetupInt(kHeadlightEntry, m_headlight);
  CDialog::OnInitDialog();
  for (int i = 0; i < static_cast<int>(std::size(kColumns)); ++i)
    m_list.InsertColumn(i, kColumns[i].heading, LVCFMT_LEFT, kColumns[i].width);
  for (std::size_t i = 0; i < m_table.rows.size(); ++i) {
    m_list.InsertItem(static_cast<int>(i), m_table.rows[i].name.c_str());
    showRow(static_cast<int>(i));
  }
  // The range comes before showSelection places the sliders, because a slider holds its position
  // within its range.
  for (CSliderCtrl& slider : m_sliders) slider.SetRange(0, kTenths);
  if (!m_table.rows.empty()) m_list.SetItemState(0, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
  showSelection();
  return TRUE;
}

void CDlgVrmlMat::showRow(int item) {
  PX_LAYERVRML& row = m_table.rows[static_cast<std::size_t>(item)];
  m_list.SetItemText(item, kColourColumn, std::to_string(row.colour).c_str());
  for (int i = 0; i < 3; ++i) m_list.SetItemText(item, kFirstNumberColumn + i, tenths(sliderValue(row, i)).c_str());
}

// The sliders stand at the first selected row's values; without a selection they and the
// colour button are off.
void CDlgVrmlMat::showSelection() {
  const int first = m_list.GetNextItem(-1, LVNI_SELECTED);
  enableDlgItem(*this, kColourButton, first >= 0);
  for (int i = 0; i < 3; ++i) {
    enableDlgItem(*this, m_sliders[i].GetDlgCtrlID(), first >= 0);
    // Without a selection the last positions stay. Storing the position that SetPos receives keeps
    // OnHScroll from taking this placement for a move by the user.
    if (first >= 0) m_positions[i] = sliderValue(m_table.rows[static_cast<std::size_t>(first)], i);
    m_sliders[i].SetPos(m_positions[i]);
  }
}

void CDlgVrmlMat::OnListClick(NMHDR*, LRESULT* result) {
  showSelection();
  *result = 0;
}

// Defined here and not in the header, so its callers must be in this file.
template <typename Change>
void CDlgVrmlMat::changeSelectedLayers(Change change) {
  for (int item : selectedListItems(m_list)) {
    PX_LAYERVRML& row = m_table.rows[static_cast<std::size_t>(item)];
    // Header rows may be part of a selection but keep their zeros.
    if (isHeader(row.name)) continue;
    change(row);
    showRow(item);
  }
}

// The host names no scroll bar for a slider: the slider that moved is the one that no longer
// stands where it was put.
void CDlgVrmlMat::OnHScroll(UINT code, UINT position, CScrollBar* scrollBar) {
  CDialog::OnHScroll(code, position, scrollBar);
  for (int i = 0; i < 3; ++i) {
    const int at = m_sliders[i].GetPos();
    // The recorded position is what tells the sliders apart. When ambient goes from 3 to 6, only
    // that slider differs, and every selected layer row gets 6, whatever value it had before.
    if (at == m_positions[i]) continue;
    m_positions[i] = at;
    changeSelectedLayers([&](PX_LAYERVRML& row) { sliderValue(row, i) = at; });
  }
}

void CDlgVrmlMat::OnColour() {
  const int first = m_list.GetNextItem(-1, LVNI_SELECTED);
  if (first < 0) return;
  AcCmColor colour;
  // The colour dialog opens with the first selected row's colour; the choice then goes to all
  // selected layer rows. Leaving the dialog without a choice changes nothing.
  colour.setColor(m_table.rows[static_cast<std::size_t>(first)].colour);
  if (!acedSetColorDialogTrueColor(colour, false, colour, kTrueColorTab)) return;
  changeSelectedLayers([&](PX_LAYERVRML& row) { row.colour = colour.color(); });
}

void CDlgVrmlMat::OnOK() {
  // Brings the check box into m_headlight before it is stored; if the exchange fails, the dialog
  // stays open and nothing is saved.
  if (!UpdateData(TRUE)) return;
  setSetupInt(kHeadlightEntry, m_headlight);
  m_table.save();
  EndDialog(IDOK);
}

void cmd_WRLMAT() {
  CDlgVrmlMat dialog;
  // Without LAYERVRML.DEF on the support path there is nothing to edit and no dialog appears.
  if (!dialog.loadTable()) return;
  ModuleResourceScope resources;
  dialog.DoModal();
}

}  // namespace trlv
