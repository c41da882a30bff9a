// The dialog that edits the object library's search paths: the wall-layer list editor on its
// own template, refusing a folder already listed in any letter case.
#pragma once

#include "core/controls/layer_list_dialog.h"

namespace trlv {

class CDlgLibrerie : public CDlgLstLayer {
 public:
  static constexpr UINT kTemplateId = 135;
  static constexpr UINT kFolderExistsString = 1048;

  explicit CDlgLibrerie(CWnd* parent = nullptr)
      : CDlgLstLayer(kTemplateId, kFolderExistsString, parent) {}

  // The paths the dialog starts with.
  void setPaths(const StringArray& paths) { setLayers(paths); }
  // The caller's array emptied, then the dialog's paths appended in order.
  void getPaths(StringArray& paths) const { paths = names(); }
};

}  // namespace trlv
