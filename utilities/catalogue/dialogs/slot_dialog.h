// "Add or modify block": one slot of the library. It loads the slot on its first opening
// only (the command runs it again after an object selection with its values kept); OK
// checks the values and writes them into the slot. The command reads result.
#pragma once

#include "uiapi.h"
#include "utilities/catalogue/catalogue_state.h"
#include "utilities/catalogue/dialogs/slot_pictures.h"

namespace trlv {

class CDlgcatblocchidef : public CDialog {
 public:
  static constexpr UINT kTemplateId = 216;
  static constexpr int kBlockName = 1128;
  static constexpr int kDescription = 1129;
  static constexpr int kScaleReal = 1117;  // the first of the four scale modes
  static constexpr int kScaleFixed = 1120;
  static constexpr int kScaleX = 1121;
  static constexpr int kScaleY = 1122;
  static constexpr int kScaleZ = 105;
  static constexpr int kRotationFree = 1125;  // the first of the three rotation modes
  static constexpr int kRotationFixed = 1127;
  static constexpr int kAngle = 106;
  static constexpr int kLayerButton = 1124;
  static constexpr int kLayer = 107;
  static constexpr int kCurrentLayer = 1123;
  static constexpr int kCurrentFloor = 1148;
  static constexpr int kExplode = 1110;
  static constexpr int kSelectObjects = 1115;
  static constexpr int kPreview = 1374;

  enum Result { Cancel = 0, Ok = 1, SelectObjects = 2 };
  enum ScaleMode { Real = 0, Symbol = 1, FreeScale = 2, Fixed = 3 };
  enum RotationMode { FreeRotation = 0, Orthogonal = 1, FixedAngle = 2 };

  explicit CDlgcatblocchidef(CWnd* parent = nullptr) : CDialog(kTemplateId, parent) {}

  CatalogueState* state = nullptr;
  CatalogueFolders folders;
  bool firstOpening = false;  // set by the command before the first run
  int result = Cancel;

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  void OnOK() override;
  DECLARE_MESSAGE_MAP()

 private:
  void loadSlot(const CatalogueSlot& slot);
  void enableFields();
  UINT refusal() const;
  void writeSlot(CatalogueSlot& slot) const;

  void OnCurrentLayer();
  void OnModeRange(UINT) { OnCurrentLayer(); }
  void OnLayerButton();
  void OnSelectObjects();

  CString m_name;
  CString m_description;
  int m_explode = 0;
  int m_currentLayer = 0;
  CString m_layer;
  int m_scaleMode = -1;
  int m_rotationMode = -1;
  double m_scaleX = 0.0, m_scaleY = 0.0, m_scaleZ = 0.0, m_angle = 0.0;
  int m_currentFloor = 0;
  CStatic m_preview;
  OwnedBitmap m_previewBitmap;
};

}  // namespace trlv
