// The room label dimensions dialog.
#include "rooms/dimensions/dialogs/label_dimensions_dialog.h"

#include "core/records/setup_record.h"
#include "rooms/dimensions/dialogs/dimension_styles.h"
#include "rooms/dimensions/dimension_variables.h"

namespace trlv {

// Carries the symbol options between the drawing's setup variables, the fields and the controls.
// The caller runs load, shows the dialog, and runs store after OK; DoDataExchange links fields and
// controls in between. A picture click goes through choose, which already changes the fields while
// the dialog is open, so calling store after Cancel would save choices the user dropped.
BEGIN_MESSAGE_MAP(CDlgQi, CDialog)
  ON_STN_CLICKED(CDlgQi::kFirstPicture, &CDlgQi::OnPicture1)
  ON_STN_CLICKED(CDlgQi::kFirstPicture + 1, &CDlgQi::OnPicture2)
  ON_STN_CLICKED(CDlgQi::kFirstPicture + 2, &CDlgQi::OnPicture3)
  ON_STN_CLICKED(CDlgQi::kFirstPicture + 3, &CDlgQi::OnPicture4)
END_MESSAGE_MAP()

void CDlgQi::load() {
  m_distance = setupReal(dimvar::kSymbolDistance);
  m_decimals = setupInt(dimvar::kSymbolDecimals);
  m_wholeWalls = setupInt(dimvar::kSymbolWholeWalls);
  m_ignoreFunctional = setupInt(dimvar::kIgnoreFunctional);
  m_style = setupInt(dimvar::kSymbolStyle);
}

void CDlgQi::store() const {
  setSetupReal(dimvar::kSymbolDistance, m_distance);
  setSetupInt(dimvar::kSymbolDecimals, m_decimals);
  setSetupInt(dimvar::kSymbolWholeWalls, m_wholeWalls);
  setSetupInt(dimvar::kIgnoreFunctional, m_ignoreFunctional);
  setSetupInt(dimvar::kSymbolStyle, m_style);
}

void CDlgQi::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_Text(dx, kDistanceEdit, m_distance);
  DDX_Text(dx, kDecimalsEdit, m_decimals);
  // DDX_Radio holds the zero-based position in the button group: 0 is kOpeningsRadio itself, 1 the
  // next button.
  DDX_Radio(dx, kOpeningsRadio, m_wholeWalls);
  DDX_Check(dx, kIgnoreFunctionalCheck, m_ignoreFunctional);
  DDX_Radio(dx, kFirstStyleRadio, m_style);
}

void CDlgQi::choose(int style) { choosePictureOption(*this, m_style, style); }

}  // namespace trlv
