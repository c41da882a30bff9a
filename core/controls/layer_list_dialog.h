// The dialog that edits the list of the layers allowed for walls: names are added from an
// edit field (a name already listed, in any case, is refused) and removed with Delete.
#pragma once

#include "core/controls/string_list_dialog.h"

namespace trlv {

class CDlgLstLayer : public CStringListDialog {
 public:
  static constexpr UINT kTemplateId = 176;
  static constexpr int kLayerList = kNameList;
  static constexpr UINT kLayerExistsString = 1047;

  explicit CDlgLstLayer(CWnd* parent = nullptr)
      : CStringListDialog(kTemplateId, kLayerExistsString, parent) {}

  // The caller's array becomes the dialog's names in order, each exact repeat left out.
  void getLayers(StringArray& names) const;
};

}  // namespace trlv
