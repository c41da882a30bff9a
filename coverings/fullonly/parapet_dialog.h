// "Parapet": the parapet's layer, thickness and flags, and the base and height of each path
// segment at both ends, shown in the order of the walk one segment at a time.
#pragma once

#include "core/controls/num_edit.h"
#include "coverings/fullonly/parapet.h"
#include "uiapi.h"

namespace trlv {

class CDlgParapetto : public CDialog {
 public:
  static constexpr UINT kTemplateId = 149;
  enum Control : int {
    kLayer = 1039, kThickness = 1030, kDraw2D = 1040, kOnFloor = 1041, kAlignLeft = 1042,
    kSmoothSides = 1034, kHeightStart = 1036, kHeightEnd = 1035, kBaseStart = 1038,
    kBaseEnd = 1037, kNext = 5, kSave = 1187, kCreate = 3, kHelp = 4,
  };

  CDlgParapetto(CParapetto& parapet, CWnd* parent = nullptr)
      : CDialog(kTemplateId, parent), m_parapet(parapet) {}

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;
  void OnCancel() override;
  void OnNext();
  void OnSave();
  void OnCreate();
  void OnHelp();
  DECLARE_MESSAGE_MAP()

 private:
  // The current segment's values into the controls, and back.
  void showSegment();
  bool storeSegment();
  void close(ParapetAction action);

  CParapetto& m_parapet;
  PathSegment* m_current = nullptr;
  CadvNumEdit m_heightEndEdit, m_heightStartEdit, m_baseEndEdit, m_baseStartEdit, m_thicknessEdit;
  CString m_layer;
  int m_smoothSides = 0, m_draw2D = 0, m_onFloor = 0, m_alignLeft = 0;
  double m_heightStart = 0, m_heightEnd = 0, m_baseStart = 0, m_baseEnd = 0, m_thickness = 0;
};

// [in a command] Shows the dialog on the parapet with the module's resources; the way it was
// closed is left in parapet.action.
void runParapetDialog(CParapetto& parapet);

}  // namespace trlv
