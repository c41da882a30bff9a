// The library dialog of the block catalogue.
#include "utilities/catalogue/dialogs/library_dialog.h"

#include <cstdio>

#include "adsapi.h"
#include "core/geometry/resource_strings.h"
#include "core/geometry/sysvar_helpers.h"
#include "core/layers/floor_layer_names.h"
#include "core/records/setup_record.h"
#include "utilities/catalogue/catalogue_strings.h"
#include "utilities/catalogue/dialogs/catalogue_layer_dialog.h"

namespace trlv {
namespace {

// Runs the library dialog on data the command owns: the linked list of groups and the shared
// state, both of which must be set, with a current group, before it opens. A new choice of group
// or slot goes into the state first, and refreshSlot then rebuilds the pictures, frame, labels and
// fields from it. Adding and renaming change the groups in place. Insert and Multiple check the
// layer and copy the edited fields into the state before they close, while Add/Modify and Cancel
// only set the result.
constexpr int kFirstSlotControl = 1020;
constexpr int kLastSlotControl = 1040;
constexpr int kGapControl = 1036;  // between slot 15 and slot 16: no slot
// The frame's top-left corner on each column and row, in client pixels.
constexpr int kFrameX[] = {11, 115, 218, 322, 425};
constexpr int kFrameY[] = {130, 202, 273, 345};
constexpr int kFrameWidth = 96;
constexpr int kFrameHeight = 70;

// The inverse of slotControl: 1035 gives slot 15, and 1037 gives 1037 - 1020 - 1 = 16. The gap
// control would also come out as 15, so OnSlot drops it before calling this.
int slotOfControl(int id) { return id < kGapControl ? id - kFirstSlotControl : id - kFirstSlotControl - 1; }

}  // namespace

// One range entry serves the slot pictures, so it takes in the gap control's id as well.
BEGIN_MESSAGE_MAP(CDlgCatblocchiSel, CDialog)
ON_CONTROL_RANGE(STN_CLICKED, kFirstSlotControl, kLastSlotControl, &CDlgCatblocchiSel::OnSlot)
ON_LBN_SELCHANGE(kGroupList, &CDlgCatblocchiSel::OnGroupChange)
ON_BN_CLICKED(kAddGroup, &CDlgCatblocchiSel::OnAddGroup)
ON_BN_CLICKED(kRenameGroup, &CDlgCatblocchiSel::OnRenameGroup)
ON_BN_CLICKED(kLayerButton, &CDlgCatblocchiSel::OnLayer)
ON_BN_CLICKED(kInsert, &CDlgCatblocchiSel::OnInsert)
ON_BN_CLICKED(kMultiple, &CDlgCatblocchiSel::OnMultiple)
ON_BN_CLICKED(kAddModify, &CDlgCatblocchiSel::OnAddModify)
END_MESSAGE_MAP()

void CDlgCatblocchiSel::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_Control(dx, kGroupList, m_groups);
  for (int slot = 0; slot < kCatalogueSlots; ++slot) DDX_Control(dx, slotControl(slot), m_slots[slot]);
  DDX_Text(dx, kGroupName, m_groupName);
  DDX_Text(dx, kLayer, m_layer);
  DDX_Check(dx, kExplode, m_explode);
  DDX_Check(dx, kRedefine, m_redefine);
}

BOOL CDlgCatblocchiSel::OnInitDialog() {
  // The base call runs DoDataExchange, which attaches m_groups and m_slots to their controls; the
  // lines below need them attached.
  CDialog::OnInitDialog();
  result = Close;
  for (const CatalogueGroup* group = library; group != nullptr; group = group->next.get())
    m_groups.AddString(group->name.c_str());
  m_groupName = state->group->name;
  // The row is looked up by name from the start of the list, so it need not match the group's
  // place in the linked list.
  m_groups.SetCurSel(m_groups.FindStringExact(-1, m_groupName.c_str()));
  state->slot = clampSlot(state->slot);
  const RECT frame = {0, 0, kFrameWidth, kFrameHeight};
  // The frame is created in the corner at its full size; refreshSlot below moves it onto the
  // current slot.
  m_frame.Create("", WS_CHILD | WS_VISIBLE | SS_BITMAP, frame, this, kFrame);
  m_frameBitmap.show(m_frame, loadBitmapFile(folders.programData + kSelectionFramePicture));
  refreshSlot();
  return TRUE;
}

void CDlgCatblocchiSel::OnCancel() {
  result = Close;
  CDialog::OnCancel();
}

// Each choice made here ends the dialog with IDOK, so the caller has to tell them apart by result.
void CDlgCatblocchiSel::close(Result chosen) {
  result = chosen;
  EndDialog(IDOK);
}

void CDlgCatblocchiSel::placeSlotMarker() {
  // Five slots make a row: slot 7 is column 7 % 5 = 2 and row 7 / 5 = 1, so its frame goes to
  // (218, 202).
  m_frame.MoveWindow(kFrameX[state->slot % 5], kFrameY[state->slot / 5], kFrameWidth, kFrameHeight);
}

// Explode and layer are taken from the slot, but redefine from the state, as it belongs to the
// next insertion and not to a slot. The final UpdateData replaces whatever stands in the edits and
// checks with the members, so a handler that wants to keep typed values must read them first.
void CDlgCatblocchiSel::refreshSlot() {
  state->slot = clampSlot(state->slot);
  for (int slot = 0; slot < kCatalogueSlots; ++slot)
    m_slotBitmaps[slot].show(m_slots[slot], slotBitmap(folders, state->group->slots[slot]));
  placeSlotMarker();
  const CatalogueSlot& slot = state->currentSlot();
  showLabels(slot);
  m_explode = slot.explode == kExplodeYes;
  m_redefine = state->redefine;
  state->layer = slot.layer == kAnyLayer ? "" : slot.layer;
  // The floor's layer name is worked out in state->layer from the current elevation, while the
  // slot keeps its plain name; the same slot can therefore give another layer on another floor.
  if (slot.currentFloor) {
    double elevation = 0.0;
    (void)getSetupReal(kFloorElevationIndex, elevation);
    floorLayerName(state->layer, elevation);
  }
  m_layer = state->layer;
  // A slot without a drawing can be selected but not inserted; Add/Modify stays enabled so that it
  // can be filled.
  GetDlgItem(kInsert)->EnableWindow(slot.drawingPresent);
  GetDlgItem(kMultiple)->EnableWindow(slot.drawingPresent);
  UpdateData(FALSE);
}

void CDlgCatblocchiSel::showLabels(const CatalogueSlot& slot) {
  SetDlgItemText(kDescriptionLabel, ("Description:" + slot.description).c_str());
  SetDlgItemText(kNameLabel, ("Name:" + slot.name).c_str());
  SetDlgItemText(kRotationLabel, ("Rotation:" + rotationWord(slot.rotation)).c_str());
  SetDlgItemText(kScaleLabel, scaleLabel(slot).c_str());
}

void CDlgCatblocchiSel::OnSlot(UINT id) {
  if (static_cast<int>(id) == kGapControl) return;
  state->slot = slotOfControl(static_cast<int>(id));
  refreshSlot();
}

void CDlgCatblocchiSel::OnGroupChange() {
  UpdateData(TRUE);
  const int index = m_groups.GetCurSel();
  if (index == LB_ERR) return;
  // The row's text also goes into the name edit's member, so refreshSlot shows the chosen group's
  // name there.
  m_groups.GetText(index, m_groupName);
  CatalogueGroup* group = findCatalogueGroup(library, m_groupName);
  if (group == nullptr) return;
  state->group = group;
  state->slot = 0;
  refreshSlot();
}

// The group edit's name may become a group: not empty, a valid name, not yet used.
bool CDlgCatblocchiSel::groupNameAccepted() {
  // The first rule broken gives the one message shown. A rename to the group's present name counts
  // as used, because the search goes through the current group too.
  UINT refusal = 0;
  if (m_groupName.empty()) {
    refusal = kGroupNameEmptyString;
  } else if (!isValidCatalogueName(m_groupName)) {
    refusal = kGroupNameInvalidString;
  } else if (findCatalogueGroup(library, m_groupName) != nullptr) {
    refusal = kGroupNameUsedString;
  }
  if (refusal != 0) (void)resMessageBox(refusal, MB_OK, 0);  // OK is the only answer
  return refusal == 0;
}

void CDlgCatblocchiSel::OnAddGroup() {
  UpdateData(TRUE);
  if (!groupNameAccepted()) return;
  m_groups.SetCurSel(m_groups.AddString(m_groupName.c_str()));
  // Walks to the tail, so library must not be null. Each group owns the one after it through next,
  // and the state only borrows the pointer, which is why it is taken after the new group has been
  // linked in.
  CatalogueGroup* last = library;
  while (last->next) last = last->next.get();
  last->next = newCatalogueGroup(m_groupName);
  state->group = last->next.get();
  state->slot = 0;
  refreshSlot();
}

void CDlgCatblocchiSel::OnRenameGroup() {
  UpdateData(TRUE);
  if (!groupNameAccepted()) return;
  const int index = m_groups.GetCurSel();
  if (index == LB_ERR) return;
  // A list box cannot change a row's text, so the row is deleted and added again, and the
  // selection follows the index AddString returns.
  m_groups.DeleteString(index);
  m_groups.SetCurSel(m_groups.AddString(m_groupName.c_str()));
  // Only the group's name changes: its slots keep their names, and with them their drawing and
  // preview files.
  state->group->name = m_groupName;
}

void CDlgCatblocchiSel::OnLayer() {
  std::string layer;
  if (!chooseDrawingLayer(this, layer)) return;
  // Reads the controls before m_layer is set, because UpdateData(FALSE) writes all the members
  // back and would otherwise undo ticks and text entered since the last read.
  UpdateData(TRUE);
  state->layer = layer;
  m_layer = layer;
  UpdateData(FALSE);
}

void CDlgCatblocchiSel::OnInsertOrMultiple(Result chosen) {
  UpdateData(TRUE);
  // An empty layer is allowed here. A refused one leaves the dialog open, with the state not yet
  // touched.
  if (!m_layer.empty() && acdbSNValid(m_layer.c_str(), 0) != RTNORM) {
    (void)resMessageBox(kLayerInvalidString, MB_OK, 0);  // OK is the only answer
    return;
  }
  state->explode = m_explode != 0;
  state->layer = m_layer;
  // An empty edit stands for the current layer, so its name is taken from CLAYER for the
  // insertion.
  if (state->layer.empty()) {
    std::string current;
    (void)swapStringSysVar("CLAYER", "", current);
    state->layer = current;
  }
  state->redefine = m_redefine != 0;
  close(chosen);
}

}  // namespace trlv
