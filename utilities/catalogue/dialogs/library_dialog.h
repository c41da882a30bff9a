// "User block library": the groups in a list, the 20 slots of the current group as pictures
// with a frame on the current one, what the current slot is, and what to do next. The
// command sets the library, state and folders, runs it and reads result.
#pragma once

#include <array>
#include <memory>

#include "uiapi.h"
#include "utilities/catalogue/catalogue_state.h"
#include "utilities/catalogue/dialogs/slot_pictures.h"

namespace trlv {

class CDlgCatblocchiSel : public CDialog {
 public:
  static constexpr UINT kTemplateId = 214;
  static constexpr int kGroupList = 1107;
  static constexpr int kGroupName = 1114;
  static constexpr int kAddGroup = 1108;
  static constexpr int kRenameGroup = 1109;
  static constexpr int kExplode = 1110;
  static constexpr int kRedefine = 1111;
  static constexpr int kLayerButton = 1112;
  static constexpr int kLayer = 1041;
  static constexpr int kNameLabel = 1113;
  static constexpr int kRotationLabel = 1116;
  static constexpr int kScaleLabel = 1046;
  static constexpr int kDescriptionLabel = 1093;
  static constexpr int kAddModify = 1115;
  static constexpr int kInsert = 6;
  static constexpr int kMultiple = 1118;
  static constexpr int kFrame = 580;

  enum Result { Close = 0, AddModify = 1, Insert = 2, Multiple = 3 };

  explicit CDlgCatblocchiSel(CWnd* parent = nullptr) : CDialog(kTemplateId, parent) {}

  CatalogueGroup* library = nullptr;  // the first group; "&Add" appends to it
  CatalogueState* state = nullptr;
  CatalogueFolders folders;
  int result = Close;

  // The control of slot index (0-19): 1020-1035, then 1037-1040.
  static int slotControl(int slot) { return slot < 16 ? 1020 + slot : 1021 + slot; }

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  void OnCancel() override;
  DECLARE_MESSAGE_MAP()

 private:
  void refreshSlot();
  void placeSlotMarker();
  void showLabels(const CatalogueSlot& slot);
  bool groupNameAccepted();
  void close(Result chosen);

  void OnSlot(UINT id);
  void OnGroupChange();
  void OnAddGroup();
  void OnRenameGroup();
  void OnLayer();
  void OnInsert() { OnInsertOrMultiple(Insert); }
  void OnMultiple() { OnInsertOrMultiple(Multiple); }
  void OnAddModify() { close(AddModify); }
  void OnInsertOrMultiple(Result chosen);

  CListBox m_groups;
  CString m_groupName;
  CString m_layer;
  int m_explode = 0;
  int m_redefine = 0;
  std::array<CStatic, kCatalogueSlots> m_slots;
  std::array<OwnedBitmap, kCatalogueSlots> m_slotBitmaps;
  CStatic m_frame;
  OwnedBitmap m_frameBitmap;
};

}  // namespace trlv
