// The slot dialog of the block catalogue.
#include "utilities/catalogue/dialogs/slot_dialog.h"

#include <cmath>
#include <cstdio>

#include "adsapi.h"
#include "core/geometry/resource_strings.h"
#include "core/number_text.h"
#include "utilities/catalogue/catalogue_strings.h"
#include "utilities/catalogue/dialogs/catalogue_layer_dialog.h"

namespace trlv {
namespace {

// A scale factor must be above the single-precision epsilon.
constexpr double kMinScale = 1.1920928955078125e-7;

// Finite and above the least scale (NaN is not).
bool aboveMinScale(double scale) { return scale > kMinScale && std::isfinite(scale); }

// Gives six decimals, the form numbers have in the catalogue file: 2.5 becomes "2.500000".
std::string number(double value) {
  char text[64];
  std::snprintf(text, sizeof text, "%f", value);
  return text;
}

}  // namespace

// The two ranges cover the scale and rotation buttons, whose ids must stay consecutive. The
// current-floor check has no entry, as no other field depends on it.
BEGIN_MESSAGE_MAP(CDlgcatblocchidef, CDialog)
ON_BN_CLICKED(kCurrentLayer, &CDlgcatblocchidef::OnCurrentLayer)
ON_CONTROL_RANGE(BN_CLICKED, kScaleReal, kScaleFixed, &CDlgcatblocchidef::OnModeRange)
ON_CONTROL_RANGE(BN_CLICKED, kRotationFree, kRotationFixed, &CDlgcatblocchidef::OnModeRange)
ON_BN_CLICKED(kLayerButton, &CDlgcatblocchidef::OnLayerButton)
ON_BN_CLICKED(kSelectObjects, &CDlgcatblocchidef::OnSelectObjects)
END_MESSAGE_MAP()

void CDlgcatblocchidef::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_Control(dx, kPreview, m_preview);
  DDX_Text(dx, kBlockName, m_name);
  DDX_Text(dx, kDescription, m_description);
  // DDX_Radio stores the button's position in its group, so the enum values must follow the button
  // order: 1117 to 1120 give 0 to 3, and Fixed is 3. The rotation modes work the same way from
  // 1125.
  DDX_Radio(dx, kScaleReal, m_scaleMode);
  DDX_Text(dx, kScaleX, m_scaleX);
  DDX_Text(dx, kScaleY, m_scaleY);
  DDX_Text(dx, kScaleZ, m_scaleZ);
  DDX_Radio(dx, kRotationFree, m_rotationMode);
  DDX_Text(dx, kAngle, m_angle);
  DDX_Text(dx, kLayer, m_layer);
  DDX_Check(dx, kCurrentLayer, m_currentLayer);
  DDX_Check(dx, kCurrentFloor, m_currentFloor);
  DDX_Check(dx, kExplode, m_explode);
}

BOOL CDlgcatblocchidef::OnInitDialog() {
  CDialog::OnInitDialog();
  // Cancel has no handler of its own, so this value is what the caller reads after it.
  result = Cancel;
  if (firstOpening) loadSlot(state->currentSlot());
  firstOpening = false;
  enableFields();
  m_previewBitmap.show(m_preview, slotPreview(folders, m_name));
  // The base call has already filled the controls, but from the members as they were before
  // loadSlot, so they are sent again.
  UpdateData(FALSE);
  return TRUE;
}

// Fills only the members, so the caller must pass them on to the controls. A slot on the current
// layer shows an empty layer edit, since its stored layer is just a marker.
void CDlgcatblocchidef::loadSlot(const CatalogueSlot& slot) {
  m_currentFloor = slot.currentFloor;
  m_description = slot.description;
  m_name = slot.name;
  m_explode = slot.explode == kExplodeYes;
  m_currentLayer = slot.layer == kAnyLayer;
  m_layer = m_currentLayer ? "" : slot.layer;
  // In the modes without numbers the factors stand at 1, so a switch to Fixed starts from values
  // that refusal accepts.
  m_scaleX = m_scaleY = m_scaleZ = 1.0;
  if (slot.scaleX == kFreeValue) {
    m_scaleMode = FreeScale;
  } else if (slot.scaleX == kRealScale) {
    m_scaleMode = Real;
  } else if (slot.scaleX == kSymbolScale) {
    m_scaleMode = Symbol;
  } else {
    m_scaleMode = Fixed;
    // A factor that falls back to 0.0 does not pass refusal, so OK asks for a new one while the
    // mode is Fixed.
    m_scaleX = finiteRealOr(slot.scaleX, 0.0);
    m_scaleY = finiteRealOr(slot.scaleY, 0.0);
    m_scaleZ = finiteRealOr(slot.scaleZ, 0.0);
  }
  if (slot.rotation == kOrthogonal) {
    m_rotationMode = Orthogonal;
  } else if (slot.rotation == kFreeValue) {
    m_rotationMode = FreeRotation;
  } else {
    m_rotationMode = FixedAngle;
    m_angle = finiteRealOr(slot.rotation, 0.0);
  }
}

// Works from the members and not from the controls, so after a click UpdateData(TRUE) has to come
// first. The current-floor check goes with the layer edit, because a floor layer is built from the
// slot's own layer name.
void CDlgcatblocchidef::enableFields() {
  const bool ownLayer = m_currentLayer == 0;
  for (int id : {kLayer, kLayerButton, kCurrentFloor}) GetDlgItem(id)->EnableWindow(ownLayer);
  for (int id : {kScaleX, kScaleY, kScaleZ}) GetDlgItem(id)->EnableWindow(m_scaleMode == Fixed);
  GetDlgItem(kAngle)->EnableWindow(m_rotationMode == FixedAngle);
}

// Every check and mode enables its fields again from the values it leaves.
void CDlgcatblocchidef::OnCurrentLayer() {
  UpdateData(TRUE);
  enableFields();
}

void CDlgcatblocchidef::OnLayerButton() {
  std::string layer;
  if (!chooseDrawingLayer(this, layer)) return;
  // The other edits are read before the picked name is set; in the reverse order the old text of
  // the layer edit would overwrite it.
  UpdateData(TRUE);
  m_layer = layer;
  UpdateData(FALSE);
}

// Closes without checking or writing the slot: the values stay in the members for the next
// opening, and refusal looks at them when OK is pressed.
void CDlgcatblocchidef::OnSelectObjects() {
  UpdateData(TRUE);
  result = SelectObjects;
  EndDialog(IDOK);
}

// The first reason the values cannot be written, 0 when none. Names become file names and
// slot keys, and a description sits between quotes: each is checked before it is written.
UINT CDlgcatblocchidef::refusal() const {
  // The factors count only in Fixed mode. Zero and negative factors are refused, so a mirrored
  // block cannot be asked for with -1.
  if (m_scaleMode == Fixed && !(aboveMinScale(m_scaleX) && aboveMinScale(m_scaleY) && aboveMinScale(m_scaleZ)))
    return kScaleNotPositiveString;
  if (m_currentLayer == 0 && acdbSNValid(m_layer.c_str(), 0) != RTNORM) return kLayerInvalidString;
  if (!isValidCatalogueName(m_name)) return kBlockNameInvalidString;
  if (!isValidCatalogueDescription(m_description)) return kDescriptionInvalidString;
  return 0;
}

// Expects values that refusal has passed. It changes no member of the dialog, only the slot and
// the layer in the shared state.
void CDlgcatblocchidef::writeSlot(CatalogueSlot& slot) const {
  // In Fixed mode this comes out as kFreeValue too, but the branch for numbers does not use it.
  const char* word = m_scaleMode == Real ? kRealScale : m_scaleMode == Symbol ? kSymbolScale : kFreeValue;
  if (m_scaleMode == Fixed) {
    slot.scaleX = number(m_scaleX);
    slot.scaleY = number(m_scaleY);
    slot.scaleZ = number(m_scaleZ);
  } else {
    // The same marker goes into all three factors, because loadSlot and scaleLabel look at scaleX
    // alone.
    slot.scaleX = slot.scaleY = slot.scaleZ = word;
  }
  slot.name = m_name;
  slot.description = m_description;
  slot.explode = m_explode != 0 ? kExplodeYes : kExplodeNo;
  slot.layer = m_currentLayer != 0 ? std::string(kAnyLayer) : std::string(m_layer);
  if (m_currentLayer == 0) state->layer = m_layer;
  slot.rotation = m_rotationMode == FreeRotation ? kFreeValue
                  : m_rotationMode == Orthogonal ? kOrthogonal
                                                 : number(m_angle);
  // With the current layer chosen, the floor check is disabled but may still be ticked, so the
  // mark is dropped here.
  slot.currentFloor = m_currentLayer == 0 && m_currentFloor != 0;
}

void CDlgcatblocchidef::OnOK() {
  // UpdateData fails when a number edit cannot be read; the dialog then stays open and the slot
  // keeps its old values.
  if (!UpdateData(TRUE)) return;
  if (const UINT why = refusal()) {
    (void)resMessageBox(why, MB_OK, 0);  // OK is the only answer
    return;
  }
  writeSlot(state->currentSlot());
  result = Ok;
  EndDialog(IDOK);
}

}  // namespace trlv
