// The options sheet: the drawing's settings and floors edited in five pages, opened on the
// page given. Only the pages shown write anything when the sheet applies.
#pragma once

#include "options/sheet/dimensions_page.h"
#include "options/sheet/floors_page.h"
#include "options/sheet/parameters_page.h"
#include "options/sheet/quantities_page.h"
#include "options/sheet/walls_page.h"

namespace trlv {

inline constexpr UINT kOptionsCaptionString = 1016;

class CPreferenze : public CPropertySheet {
 public:
  CPreferenze(UINT captionId, CWnd* parent, UINT startPage);
  // The pages are members: they leave the sheet before they are destroyed.
  ~CPreferenze() override;

 protected:
  // The caption bar's context help, then the default initialisation.
  BOOL OnInitDialog() override;
  // The Help button and the help command of the pages.
  void OnHelp();
  DECLARE_MESSAGE_MAP()

 private:
  CDlgPrefDatiPiano m_floors;
  CDLGPREFM3D m_walls;
  CDlgPrefQuote m_dimensions;
  CDlgPrefParam m_parameters;
  CDlgPrefComputi m_quantities;
};

// [in a command] Runs the sheet on that page with the module's resources.
void runOptionsSheet(int startPage);

}  // namespace trlv
