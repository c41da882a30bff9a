// The dialog that edits the object library's search paths: the shared list editor on its own
// template, refusing a folder already listed in any letter case.
#pragma once

#include "core/controls/string_list_dialog.h"

namespace trlv {

class CDlgLibrerie : public CStringListDialog {
 public:
  static constexpr UINT kTemplateId = 135;
  static constexpr int kPathList = kNameList;
  static constexpr UINT kFolderExistsString = 1048;

  explicit CDlgLibrerie(CWnd* parent = nullptr)
      : CStringListDialog(kTemplateId, kFolderExistsString, parent) {}

  // The paths the dialog starts with.
  void setPaths(const StringArray& paths) { setLayers(paths); }
  // The caller's array emptied, then the dialog's paths appended in order.
  void getPaths(StringArray& paths) const { paths = names(); }
};

}  // namespace trlv
