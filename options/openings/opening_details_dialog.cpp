// The opening details dialog.
#include "options/openings/opening_details_dialog.h"

#include "core/records/setup_record.h"
#include "objects/records/drawing_values.h"

namespace trlv {
namespace {

// Bits of the flag word that other settings own.
constexpr int kKeptBits = 0x21;

// Translates between five check boxes and two forms of the same settings: bits of the stored flag
// word and 0.0 or 1.0 values for rebuilding selected openings. One table drives both directions,
// including the boxes whose meaning is inverted. OK writes the word, Apply only collects the
// values, and Both does the two in turn.
struct DetailBox {
  int control;
  int bit;
  bool tickedWhenSet;  // else the box is ticked while the bit is clear
};

// In the order of parameters 10001 to 10005.
constexpr DetailBox kDetailBoxes[] = {
    {CopzAper::kDimensionTextCheck, 0x2, false}, {CopzAper::kSillElevationCheck, 0x4, true},
    {CopzAper::kCodeTagCheck, 0x8, false},       {CopzAper::kEncumbranceCheck, 0x10, false},
    {CopzAper::kMidlineCheck, 0x40, false},
};

}  // namespace

BEGIN_MESSAGE_MAP(CopzAper, CDialog)
ON_BN_CLICKED(CopzAper::kApplyButton, &CopzAper::OnApply)
ON_BN_CLICKED(CopzAper::kBothButton, &CopzAper::OnBoth)
ON_BN_CLICKED(CopzAper::kDimensionTextCheck, &CopzAper::OnDimensionText)
ON_BN_CLICKED(CopzAper::kSillElevationCheck, &CopzAper::OnSillElevation)
END_MESSAGE_MAP()

BOOL CopzAper::OnInitDialog() {
  CDialog::OnInitDialog();
  const int word = setupInt(setupvar::kSectionFlags);
  for (const DetailBox& box : kDetailBoxes) {
    const bool set = (word & box.bit) != 0;
    // Equality handles both polarities: with bit 0x2 set the dimension text box is unticked, with
    // bit 0x4 set the sill elevation box is ticked.
    CheckDlgButton(box.control, set == box.tickedWhenSet ? BST_CHECKED : BST_UNCHECKED);
  }
  return TRUE;
}

// The sill elevation is written under the dimension text: never one without the other.
void CopzAper::OnDimensionText() {
  if (IsDlgButtonChecked(kDimensionTextCheck) != BST_CHECKED) {
    // CheckDlgButton sends no click notification, so the two handlers do not call each other.
    CheckDlgButton(kSillElevationCheck, BST_UNCHECKED);
  }
}

void CopzAper::OnSillElevation() {
  if (IsDlgButtonChecked(kSillElevationCheck) == BST_CHECKED) {
    CheckDlgButton(kDimensionTextCheck, BST_CHECKED);
  }
}

void CopzAper::takeStates() {
  for (std::size_t i = 0; i < std::size(kDetailBoxes); ++i) {
    const DetailBox& box = kDetailBoxes[i];
    const bool ticked = IsDlgButtonChecked(box.control) == BST_CHECKED;
    // The value is 1.0 exactly when the matching bit would be set, so a ticked dimension text box
    // gives 0.0. The index i ties each table row to its parameter, so rows must not be reordered.
    m_states.values[i] = ticked == box.tickedWhenSet ? 1.0 : 0.0;
  }
}

void CopzAper::setOpeningDetailFlags() {
  TRLV_SETUP* setup = openSetup(false);
  if (setup == nullptr) return;
  SetupVariable& entry = setup->entry(setupvar::kSectionFlags);
  // Starting from the kept bits alone clears the detail bits, so the loop only has to set them.
  // With every box ticked only 0x4 is added; with none ticked, 0x2, 0x8, 0x10 and 0x40 are, which
  // makes 0x5A.
  int word = entry.shortValue & kKeptBits;
  for (const DetailBox& box : kDetailBoxes) {
    const bool ticked = IsDlgButtonChecked(box.control) == BST_CHECKED;
    if (ticked == box.tickedWhenSet) word |= box.bit;
  }
  entry.shortValue = static_cast<std::int16_t>(word);
  setup->close();
}

void CopzAper::OnOK() {
  setOpeningDetailFlags();
  CDialog::OnOK();
}

void CopzAper::OnApply() {
  takeStates();
  m_apply = true;
  // Ends the dialog directly instead of through OnOK(), which would store the preference too.
  EndDialog(IDOK);
}

void CopzAper::OnBoth() {
  takeStates();
  m_apply = true;
  OnOK();
}

}  // namespace trlv
