// The options sheet.
#include "options/sheet/options_sheet.h"

#include "core/geometry/resource_strings.h"
#include "options/sheet/help_file.h"

namespace trlv {

// Builds the property sheet from its five member pages and runs it modally. The order of the
// AddPage calls fixes the page numbers, so the start page and the remembered page index both
// depend on it.
BEGIN_MESSAGE_MAP(CPreferenze, CPropertySheet)
  ON_COMMAND(ID_HELP, &CPreferenze::OnHelp)
END_MESSAGE_MAP()

CPreferenze::CPreferenze(UINT captionId, CWnd* parent, UINT startPage)
    : CPropertySheet(captionId, parent, startPage) {
  AddPage(&m_floors);
  AddPage(&m_walls);
  AddPage(&m_dimensions);
  AddPage(&m_parameters);
  AddPage(&m_quantities);
}

CPreferenze::~CPreferenze() {
  while (GetPageCount() > 0) RemovePage(GetPageCount() - 1);
}

BOOL CPreferenze::OnInitDialog() {
  ModifyStyleEx(0, WS_EX_CONTEXTHELP);
  return CPropertySheet::OnInitDialog();
}

void CPreferenze::OnHelp() { showHelpFile(); }

void runOptionsSheet(int startPage) {
  // Declared before the sheet, so it is destroyed after it.
  ModuleResourceScope resources;
  CPreferenze sheet(kOptionsCaptionString, nullptr, static_cast<UINT>(startPage));
  sheet.DoModal();
}

}  // namespace trlv
