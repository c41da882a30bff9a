// The materials definition dialog: the group tree and its list, the values of the selected
// user material, Save, Remove and Add on the two lists, and the preview.
#include "views/fullonly/material_definition_dialog.h"

#include <algorithm>
#include <cstdio>

#include "core/controls/dialog_items.h"
#include "core/fullonly/full_command_handlers.h"
#include "core/geometry/bitmaps.h"
#include "core/geometry/resource_strings.h"
#include "uicommon.h"
#include "views/fullonly/material_identifier.h"
#include "views/fullonly/material_preview.h"

namespace trlv {
namespace {

constexpr const char* kRootName = "All materials";
constexpr const char* kBullet = "\xE2\x80\xA2";  // U+2022, before the description of a user material
constexpr int kScaleDecimals = 10;
constexpr int kDefaultIsFolder = 16;  // the file dialog opens in the folder given
constexpr const char* kNameChanged = "You have changed the name, use Add to define a new material";
constexpr const char* kImageMissing = "You have to specify an image file if you define a texture material";

// A finish slider: its control, its label, its scale and the value it sets.
struct FinishSlider {
  int id;
  int label;
  FinishScale scale;
  // A pointer to member, so that one loop can read and write whichever field the row names through
  // m_values.*slider.value.
  double PX_MATERIALIPOV::*value;
};

// The row index also addresses m_sliders and m_positions, so both arrays must have as many entries
// as this table has rows.
constexpr FinishSlider kFinishSliders[] = {
    {1417, 1427, FinishScale::Linear, &PX_MATERIALIPOV::ambient},
    {1419, 1428, FinishScale::Linear, &PX_MATERIALIPOV::diffuse},
    {1418, 1426, FinishScale::Linear, &PX_MATERIALIPOV::specular},
    {1420, 1429, FinishScale::Roughness, &PX_MATERIALIPOV::roughness},
    {1421, 1430, FinishScale::Linear, &PX_MATERIALIPOV::reflection},
};

// Every message of the dialog is a box with an OK button, its only answer.
void tell(const char* message) { (void)AfxMessageBox(message, MB_OK); }

bool beginsWithAsterisk(const std::string& text) { return !text.empty() && text.front() == '*'; }

}  // namespace

BEGIN_MESSAGE_MAP(DEFMATPOVRAY, CDialog)
  ON_BN_CLICKED(DEFMATPOVRAY::kColourRadio, &DEFMATPOVRAY::OnKind)
  ON_BN_CLICKED(DEFMATPOVRAY::kTextureRadio, &DEFMATPOVRAY::OnKind)
  ON_BN_CLICKED(DEFMATPOVRAY::kColourButton, &DEFMATPOVRAY::OnSelectColour)
  ON_BN_CLICKED(DEFMATPOVRAY::kImageButton, &DEFMATPOVRAY::OnSelectImage)
  ON_NOTIFY(TVN_SELCHANGED, DEFMATPOVRAY::kTree, &DEFMATPOVRAY::OnTreeSelection)
  ON_LBN_SELCHANGE(DEFMATPOVRAY::kList, &DEFMATPOVRAY::OnListSelection)
  ON_BN_CLICKED(DEFMATPOVRAY::kSaveButton, &DEFMATPOVRAY::OnSave)
  ON_BN_CLICKED(DEFMATPOVRAY::kRemoveButton, &DEFMATPOVRAY::OnRemove)
  ON_BN_CLICKED(DEFMATPOVRAY::kAddButton, &DEFMATPOVRAY::OnAdd)
  ON_BN_CLICKED(DEFMATPOVRAY::kPreviewButton, &DEFMATPOVRAY::PreviewMaterial)
END_MESSAGE_MAP()

DEFMATPOVRAY::DEFMATPOVRAY(CWnd* parent) : CDialog(kTemplateId, parent) {}

// Stops at the first list that fails, and showMaterialDefinitionDialog then does not open the
// dialog.
bool DEFMATPOVRAY::load() { return m_materials.load() && m_textures.load(); }

void DEFMATPOVRAY::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_Control(dx, kTree, m_tree);
  DDX_Control(dx, kList, m_list);
  DDX_Control(dx, kSwatch, m_swatch);
  DDX_Control(dx, kScaleEdit, m_scale);
  DDX_Control(dx, kPicture, m_picture);
  for (std::size_t i = 0; i < std::size(kFinishSliders); ++i) DDX_Control(dx, kFinishSliders[i].id, m_sliders[i]);
  // The radio index within its group: 0 for colour, 1 for texture. takeValues and showValues
  // convert it to and from m_values.isTexture.
  DDX_Radio(dx, kColourRadio, m_kind);
  // The scale goes straight into m_values. Colour, image file and finish values do not pass
  // through this exchange; their handlers write them to m_values at once.
  DDX_Text(dx, kScaleEdit, m_values.scale);
  DDX_Text(dx, kNameEdit, m_name);
}

BOOL DEFMATPOVRAY::OnInitDialog() {
  // The base call runs DoDataExchange, which attaches the control members; none of them can be
  // used before it.
  CDialog::OnInitDialog();
  m_groups.fill(m_tree, kRootName, groupKeysOf(m_textures.rows));
  m_scale.setDecimals(kScaleDecimals);
  m_scale.setRules(SignRule::NotNegative, 0);
  for (CSliderCtrl& slider : m_sliders) slider.SetRange(0, kFinishPositions);
  m_swatch.setClickable(false);
  // Taken before any preview replaces the picture, so that showPreview can return to it.
  m_defaultImage = m_picture.GetBitmap();
  fillList(-1);
  showValues();
  return TRUE;
}

// Translates the list line to a table row through m_lineRows, as the group filter makes the two
// differ. Null when nothing is selected. The pointer goes stale once a row is inserted or erased.
PX_TEXTUREPOV* DEFMATPOVRAY::selectedRow() {
  const int line = m_list.GetCurSel();
  if (line < 0 || static_cast<std::size_t>(line) >= m_lineRows.size()) return nullptr;
  return &m_textures.rows[m_lineRows[static_cast<std::size_t>(line)]];
}

// Finds the user material that shares the row's name; null marks a row that has none, which can be
// looked at but not saved, removed or previewed through the buttons.
PX_MATERIALIPOV* DEFMATPOVRAY::userMaterial(const PX_TEXTUREPOV& row) {
  const int index = m_materials.findByName(row.name);
  return index < 0 ? nullptr : &m_materials.materials[static_cast<std::size_t>(index)];
}

// Reads the controls into m_values and m_name. False when an entry fails the exchange, and the
// callers then give up with nothing changed.
bool DEFMATPOVRAY::takeValues() {
  if (!UpdateData(TRUE)) return false;
  m_values.isTexture = m_kind == 1;
  return true;
}

void DEFMATPOVRAY::showValues() {
  m_kind = m_values.isTexture ? 1 : 0;
  // Overwrites the edit fields from the members, so text typed but not yet taken is lost; a caller
  // must run takeValues or replace m_values first.
  UpdateData(FALSE);
  enableDlgItem(*this, kColourButton, !m_values.isTexture);
  enableDlgItem(*this, kImageButton, m_values.isTexture);
  enableDlgItem(*this, kScaleEdit, m_values.isTexture);
  SetDlgItemText(kImageEdit, m_values.imageFile.c_str());
  showColour();
  for (std::size_t i = 0; i < std::size(kFinishSliders); ++i) {
    const FinishSlider& slider = kFinishSliders[i];
    const double value = m_values.*slider.value;
    // The slider goes to the nearest position while the label and m_values keep the exact value: a
    // linear 0.52 stands at position 10 (0.50) and still reads 0.52.
    m_positions[i] = finishPosition(slider.scale, value);
    m_sliders[i].SetPos(m_positions[i]);
    SetDlgItemText(slider.label, finishLabel(slider.scale, value).c_str());
  }
}

void DEFMATPOVRAY::showColour() {
  m_swatch.setColor(RGB(m_values.red, m_values.green, m_values.blue));
  char text[48];
  std::snprintf(text, sizeof text, "%d,%d,%d", m_values.red, m_values.green, m_values.blue);
  SetDlgItemText(kRgbText, text);
}

void DEFMATPOVRAY::fillList(int line) {
  m_list.ResetContent();
  m_lineRows.clear();
  const GroupFilter& filter = m_groups.filter();
  for (std::size_t i = 0; i < m_textures.rows.size(); ++i) {
    const PX_TEXTUREPOV& row = m_textures.rows[i];
    if (!filter.passes(row.group)) continue;
    // Pushed in step with AddString, so the list box must keep its lines in insertion order for
    // selectedRow to find the right row.
    m_lineRows.push_back(i);
    const std::string text = (userMaterial(row) != nullptr ? kBullet : "") + row.description;
    m_list.AddString(text.c_str());
  }
  if (line >= 0 && static_cast<std::size_t>(line) < m_lineRows.size()) {
    m_list.SetCurSel(line);
    showSelection();
    return;
  }
  // The values stay for a material to be added; what acts on a line waits for one.
  for (int button : {kSaveButton, kRemoveButton, kPreviewButton}) enableDlgItem(*this, button, false);
}

void DEFMATPOVRAY::showSelection() {
  const PX_TEXTUREPOV* row = selectedRow();
  const PX_MATERIALIPOV* material = row != nullptr ? userMaterial(*row) : nullptr;
  // A row without a user material resets the values to their defaults and empties the name, though
  // its preview is still looked up below.
  m_values = material != nullptr ? *material : PX_MATERIALIPOV{};
  m_name = material != nullptr ? row->description : std::string();
  for (int button : {kSaveButton, kRemoveButton, kPreviewButton}) enableDlgItem(*this, button, material != nullptr);
  showValues();
  showPreview(row != nullptr ? row->name : std::string());
}

void DEFMATPOVRAY::showPreview(const std::string& name) {
  m_preview.showOr(m_picture, name.empty() ? nullptr : loadTexturePreview(m_materials.supportFolder, name),
                   m_defaultImage);
}

// Compares the name last read by UpdateData, so takeValues must come first. It tells the user
// itself, and the caller has only to stop.
bool DEFMATPOVRAY::nameChanged(const PX_TEXTUREPOV& row) {
  if (std::string(m_name) == row.description) return false;
  tell(kNameChanged);
  return true;
}

bool DEFMATPOVRAY::lacksImage() {
  if (!m_values.isTexture || !m_values.imageFile.empty()) return false;
  tell(kImageMissing);
  return true;
}

void DEFMATPOVRAY::OnHScroll(UINT code, UINT position, CScrollBar* scrollBar) {
  CDialog::OnHScroll(code, position, scrollBar);
  // The slider that moved is the one no longer where its value stands.
  for (std::size_t i = 0; i < std::size(kFinishSliders); ++i) {
    const int at = m_sliders[i].GetPos();
    if (at == m_positions[i]) continue;
    const FinishSlider& slider = kFinishSliders[i];
    // Recording the position keeps the next scroll from taking this slider as moved again. The
    // others are skipped, so their values between two steps are not rounded: the 0.52 at position
    // 10 stays 0.52 until that slider moves.
    m_positions[i] = at;
    m_values.*slider.value = finishValue(slider.scale, at);
    SetDlgItemText(slider.label, finishLabel(slider.scale, m_values.*slider.value).c_str());
  }
}

void DEFMATPOVRAY::OnKind() {
  // Typed text is taken first, since showValues would put the old values back over it.
  if (takeValues()) showValues();
}

void DEFMATPOVRAY::OnSelectColour() {
  COLORREF colour = RGB(m_values.red, m_values.green, m_values.blue);
  if (!chooseTrueColour(colour)) return;
  m_values.red = GetRValue(colour);
  m_values.green = GetGValue(colour);
  m_values.blue = GetBValue(colour);
  // Refreshes the colour alone; a full showValues would wipe a name or scale being typed.
  showColour();
}

void DEFMATPOVRAY::OnSelectImage() {
  const std::string path =
      browseFileName("Image file", m_materials.supportFolder, "bmp;*.gif;*.png;*.jpg", kDefaultIsFolder);
  if (path.empty()) return;
  // The name is written between double quotes in the include file every scene reads.
  if (path.find('"') != std::string::npos) {
    tell("The name of the image file cannot contain a double quote");
    return;
  }
  m_values.imageFile = path;
  SetDlgItemText(kImageEdit, path.c_str());
}

void DEFMATPOVRAY::OnTreeSelection(NMHDR* /*header*/, LRESULT* result) {
  *result = 0;
  // The filter must follow the tree before fillList reads it.
  m_groups.followSelection(m_tree);
  fillList(-1);
}

void DEFMATPOVRAY::OnListSelection() { showSelection(); }

void DEFMATPOVRAY::OnSave() {
  PX_TEXTUREPOV* row = selectedRow();
  // The order counts: takeValues refreshes the name and values that the two checks after it read,
  // and a null row must stop the chain before it is dereferenced.
  if (row == nullptr || !takeValues() || nameChanged(*row) || lacksImage()) return;
  PX_MATERIALIPOV* material = userMaterial(*row);
  if (material == nullptr) return;
  // The assignment replaces the whole record, so the identifier that ties the material to its row
  // is set aside and put back.
  const std::string name = material->name;
  *material = m_values;
  material->name = name;
  row->mode = m_values.isTexture ? 2 : 1;
}

void DEFMATPOVRAY::OnRemove() {
  const int line = m_list.GetCurSel();
  const PX_TEXTUREPOV* row = selectedRow();
  if (row == nullptr) return;
  if (beginsWithAsterisk(row->name)) {
    tell("You cannot remove the group name");
    return;
  }
  // Counts over the whole table, the row itself included, so 1 means it is the last of its group.
  const auto sameGroup = std::count_if(m_textures.rows.begin(), m_textures.rows.end(),
                                       [&](const PX_TEXTUREPOV& other) { return other.group == row->group; });
  if (sameGroup <= 1) {
    tell("You cannot remove all materials. The group cannot be empty");
    return;
  }
  const int material = m_materials.findByName(row->name);
  // The material goes first: once the row is erased from the table, the row pointer no longer
  // refers to it.
  if (material >= 0) m_materials.materials.erase(m_materials.materials.begin() + material);
  m_textures.rows.erase(m_textures.rows.begin() + static_cast<std::ptrdiff_t>(m_lineRows[static_cast<std::size_t>(line)]));
  // The same line now holds the row that followed the removed one, which becomes the selection.
  fillList(line);
}

void DEFMATPOVRAY::OnAdd() {
  if (!takeValues()) return;
  const int line = m_list.GetCurSel();
  const PX_TEXTUREPOV* row = selectedRow();
  if (row == nullptr) {
    tell("Select a material in the list on top of which to insert the new material");
    return;
  }
  if (beginsWithAsterisk(row->description)) {
    tell("You have selected a group name. Please select an existing material");
    return;
  }
  const std::string typed = m_name;
  const std::string identifier = materialIdentifier(typed);
  // An empty identifier is reported before the other name rules are tried; a null problem means
  // the name is accepted.
  const char* problem = identifier.empty() ? "The material name cannot be empty" : materialNameProblem(typed);
  if (problem != nullptr) {
    tell(problem);
    GotoDlgCtrl(GetDlgItem(kNameEdit));
    return;
  }
  // The identifier must be new in both lists, since rows and materials are matched by it, and the
  // typed text must differ from each description shown.
  const bool taken = m_materials.findByName(identifier) >= 0 ||
                     std::any_of(m_textures.rows.begin(), m_textures.rows.end(), [&](const PX_TEXTUREPOV& other) {
                       return other.description == typed || other.name == identifier;
                     });
  if (taken) {
    tell("A material with this name already exists. Impossible to add it");
    return;
  }
  if (lacksImage()) return;
  // The new row takes the key of the row it is put before, which is the key the texture
  // list gives it when read again.
  const std::size_t at = m_lineRows[static_cast<std::size_t>(line)];
  // Built while row still points into the table; the insertion below may move the rows and leave
  // it dangling.
  const PX_TEXTUREPOV added(row->group, identifier, typed, m_values.scale, m_values.isTexture ? 2 : 1);
  m_textures.rows.insert(m_textures.rows.begin() + static_cast<std::ptrdiff_t>(at), added);
  PX_MATERIALIPOV material = m_values;
  material.name = identifier;
  m_materials.materials.push_back(material);
  // The new row stands at the index of the old one and shares its group, so the same line selects
  // it. Its material must already be in the list for showSelection to find it.
  fillList(line);
}

void DEFMATPOVRAY::PreviewMaterial() {
  const PX_TEXTUREPOV* row = selectedRow();
  // The line must still carry its own name, because the picture is rendered and shown under the
  // name of the selected row.
  if (row == nullptr || !takeValues() || nameChanged(*row) || userMaterial(*row) == nullptr) return;
  // An image map without its image cannot render: the picture would go on showing the last one.
  if (lacksImage()) return;
  // A copy, so that the edited values can be tried without saving them to the user material.
  PX_MATERIALIPOV material = m_values;
  material.name = row->name;
  if (renderMaterialPreview(m_materials.supportFolder, material)) showPreview(material.name);
}

// Save, Add and Remove change the lists in memory, and the files are written here, so Cancel
// leaves them alone. The controls are not read again: edits not confirmed with Save or Add are
// dropped.
void DEFMATPOVRAY::OnOK() {
  m_textures.save();
  m_materials.save();
  EndDialog(IDOK);
}

void showMaterialDefinitionDialog() {
  DEFMATPOVRAY dialog;
  // Must precede DoModal, as OnInitDialog fills the tree and the list from the loaded rows.
  if (!dialog.load()) return;
  // Has to outlive DoModal, which looks up the dialog template.
  ModuleResourceScope resources;
  dialog.DoModal();
}

void cmd_DEFMATPOV() { showMaterialDefinitionDialog(); }

}  // namespace trlv
