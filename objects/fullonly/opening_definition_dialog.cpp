// The opening definition dialog.
#include "objects/fullonly/opening_definition_dialog.h"

#include <filesystem>

#include "adsapi.h"
#include "core/controls/dialog_items.h"
#include "core/geometry/resource_strings.h"
#include "core/records/setup_record.h"
#include "core/support_save.h"
#include "edapi.h"
#include "objects/fullonly/opening_definition.h"
#include "objects/fullonly/user_library.h"

namespace trlv {
namespace {

// Asks for the kind, the file name and the options of an opening definition and keeps the answers
// in the drawing variables. The constructor loads the fields from them; OnOK reads the controls,
// runs checkValues and only then storeValues, so a refusal changes no variable and leaves the
// dialog open. The caller of defineOpening learns only whether the dialog was saved and finds the
// answers in the variables.
constexpr const char* kInvalidKind = "The kind of opening have invalid value";
constexpr const char* kExtensionGiven = "Don't append the file extension (.TXT) to the name";
constexpr const char* kNameLeavesFolder =
    "The file name must not hold a folder, a drive or \"..\": the file is saved in USERLIB";
constexpr const char* kNoUserLib = "The USERLIB directory is missing and cannot be created";
constexpr const char* kOverwrite = "File already exist, are you sure to overwrite it?";

// Brings a stored number to the two states of a check box: 2 becomes 1, and -1 becomes 0.
int checked(int index) { return setupInt(index) > 0 ? 1 : 0; }

}  // namespace

CDIAG_DEFINFISSI::CDIAG_DEFINFISSI(CWnd* parent)
    : CDialog(kTemplateId, parent),
      m_kind(setupText(openingvar::kKindOfOpening).c_str()),
      m_fileName(setupText(openingvar::kFileName).c_str()),
      m_plan2D(checked(openingvar::kPlan2D)),
      m_doorstone(checked(openingvar::kDoorstone)),
      m_relative(checked(openingvar::kRelativeToInside)),
      m_lighting(checked(openingvar::kLighting)) {}

BOOL CDIAG_DEFINFISSI::OnInitDialog() {
  CDialog::OnInitDialog();
  // The base call above runs the data exchange that ties m_kinds to its control, so the list can
  // be filled only after it.
  fillComboShowing(m_kinds, {"OPENINGS", "WINDOWS", "DOORS"}, m_kind);
  return TRUE;
}

void CDIAG_DEFINFISSI::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_Control(dx, kKindCombo, m_kinds);
  DDX_Text(dx, kFileNameEdit, m_fileName);
  DDX_Check(dx, kPlan2DCheck, m_plan2D);
  DDX_Check(dx, kDoorstoneCheck, m_doorstone);
  DDX_Check(dx, kRelativeCheck, m_relative);
  DDX_Check(dx, kLightingCheck, m_lighting);
}

bool CDIAG_DEFINFISSI::checkValues() {
  // The checks see the cut text because that is what storeValues keeps.
  const std::string name = keptText(m_fileName);
  // The refusals are tried in this order and only the first one that applies is shown.
  for (const auto& [refused, message] : {std::pair{acdbSNValid(keptText(m_kind).c_str(), 0) != RTNORM, kInvalidKind},
                                         std::pair{holdsDefinitionExtension(name), kExtensionGiven},
                                         std::pair{leavesFolder(name), kNameLeavesFolder}}) {
    if (refused) {
      (void)AfxMessageBox(message, MB_OK);  // OK is the only answer
      return false;
    }
  }
  std::string folder, path;
  if (!userLibFolder(folder) || !makeSupportFolder(folder)) {
    (void)acedAlert(kNoUserLib);  // the alert only informs
    return false;
  }
  std::error_code error;
  // The overwrite question comes last, once nothing else refuses the values. With the error code
  // argument, exists does not throw.
  return !userLibPath(name, kDefinitionExtension, path) || !std::filesystem::exists(path, error) ||
         AfxMessageBox(kOverwrite, MB_YESNO) == IDYES;
}

void CDIAG_DEFINFISSI::storeValues() {
  setSetupText(openingvar::kKindOfOpening, keptText(m_kind));
  setSetupText(openingvar::kFileName, keptText(m_fileName));
  setSetupInt(openingvar::kPlan2D, m_plan2D);
  setSetupInt(openingvar::kDoorstone, m_doorstone);
  setSetupInt(openingvar::kRelativeToInside, m_relative);
  setSetupInt(openingvar::kLighting, m_lighting);
}

void CDIAG_DEFINFISSI::OnOK() {
  if (!UpdateData(TRUE)) return;
  // DoDataExchange ties the combo box but does not move its text, so the kind is fetched by hand
  // before the checks.
  m_kinds.GetWindowText(m_kind);
  if (!checkValues()) return;
  storeValues();
  EndDialog(IDOK);
}

bool defineOpening() {
  CDIAG_DEFINFISSI dialog;
  // This must live until DoModal returns, since the dialog template is loaded during that call.
  ModuleResourceScope resources;
  return dialog.DoModal() == IDOK;
}

}  // namespace trlv
