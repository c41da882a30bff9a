// The dialog of one wall type.
#include "walls/types/wall_type_dialog.h"

#include <strings.h>

#include "walls/types/wall_type_strings.h"

namespace trlv {

namespace {

// The colour the host's colour dialog takes as the current layer's.
constexpr int kCurrentLayerColour = 1;

}  // namespace

// The length check must directly follow the transfer of the same field, because a failed check
// returns the focus to the control exchanged last. Forty characters pass, forty-one are refused.
void ddxWallText(CDataExchange* dx, int id, CString& value) {
  DDX_Text(dx, id, value);
  DDV_MaxChars(dx, value, kWallTextLimit);
}

// An empty name passes, which lets a type exist without a file. A colon is enough to refuse a
// name, so "C:oak" fails just as "a/oak" does, while "oak.old" passes.
bool isPlainFileName(const std::string& name) {
  if (name == "." || name == "..") return false;
  return name.find_first_of("/\\:") == std::string::npos;
}

BEGIN_MESSAGE_MAP(CDlgMuro, CDialog)
  ON_STN_CLICKED(CDlgMuro::kColourSwatch, &CDlgMuro::OnColour)
END_MESSAGE_MAP()

CDlgMuro::CDlgMuro(CMuro& type, CListMuri& types, const CMuro* own, const StringArray& wallLayers, CWnd* parent)
    : CDialog(kTemplateId, parent),
      m_type(type),
      m_types(types),
      m_own(own),
      m_wallLayers(wallLayers),
      m_colour(type.colour),
      m_priority(type.priority),
      m_fileName(type.fileName),
      m_description(type.description) {}

void CDlgMuro::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_Control(dx, kWallLayerList, m_layerList);
  DDX_Control(dx, kColourSwatch, m_swatch);
  ddxWallText(dx, kFileNameEdit, m_fileName);
  ddxWallText(dx, kDescriptionEdit, m_description);
  DDX_Text(dx, kPriorityEdit, m_priority);
}

BOOL CDlgMuro::OnInitDialog() {
  // The base call runs the data exchange that attaches m_layerList and m_swatch to their windows,
  // so it must precede every use of them here.
  CDialog::OnInitDialog();
  // The swatch takes the host's colour index dialog, not the RGB one it would open itself.
  m_swatch.setClickable(false);
  m_swatch.setColor(acedGetRGB(m_colour));
  for (const std::string& name : m_wallLayers) m_layerList.AddString(name.c_str());
  int row = m_layerList.FindString(-1, m_type.wallLayer.c_str());
  m_layerList.SetCurSel(row >= 0 ? row : 0);
  return TRUE;
}

void CDlgMuro::OnColour() {
  // The new colour stays in m_colour until OnOK, so cancelling the wall type dialog leaves the
  // type's colour alone.
  if (acedSetColorDialog(m_colour, false, kCurrentLayerColour)) m_swatch.setColor(acedGetRGB(m_colour));
}

// The type's own entry is skipped by address, not by name, so saving under an unchanged name is no
// clash. With a null m_own every entry counts. Case is ignored: "Oak" clashes with "OAK".
bool CDlgMuro::takenByAnother(const std::string& fileName) const {
  for (const CMuro& other : m_types.types()) {
    if (&other != m_own && !other.fileName.empty() && strcasecmp(other.fileName.c_str(), fileName.c_str()) == 0)
      return true;
  }
  return false;
}

bool CDlgMuro::namesAccepted() {
  struct Refusal {
    bool refused;
    UINT message;
    const std::string& name;
    int field;
  };
  const CMuro* sameDescription = m_types.findByDescription(m_description);
  // All three tests are evaluated while the table is built, but only the first refusal in table
  // order is shown, so the order of the rows sets which message wins.
  const Refusal refusals[] = {
      {!isPlainFileName(m_fileName), kBadFileNameString, m_fileName, kFileNameEdit},
      {sameDescription != nullptr && sameDescription != m_own, kWallExistsString, m_description, kDescriptionEdit},
      {!m_fileName.empty() && takenByAnother(m_fileName), kFileNameTakenString, m_fileName, kFileNameEdit},
  };
  for (const Refusal& r : refusals) {
    if (!r.refused) continue;
    showFormattedMessage(r.message, r.name);
    if (CWnd* field = GetDlgItem(r.field)) field->SetFocus();
    return false;
  }
  return true;
}

void CDlgMuro::OnOK() {
  // UpdateData fills the members that namesAccepted then checks. If either fails the dialog stays
  // open, and m_type has not been touched because every assignment comes after this line.
  if (!UpdateData(TRUE) || !namesAccepted()) return;
  m_type.fileName = m_fileName;
  m_type.storedFileName = m_fileName;
  m_type.description = m_description;
  m_type.colour = m_colour;
  m_type.priority = m_priority;
  int row = m_layerList.GetCurSel();
  // With no row selected, as when the list of wall layers is empty, the type keeps the wall layer
  // it had.
  if (row >= 0) {
    CString layer;
    m_layerList.GetText(row, layer);
    m_type.wallLayer = layer;
  }
  EndDialog(IDOK);
}

}  // namespace trlv
