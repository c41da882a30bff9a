// "Wall definition": one wall type, its file name, description, wall layer, colour and
// priority, edited in place and checked against the other types of its list.
#pragma once

#include <string>

#include "core/controls/color_static.h"
#include "core/geometry/string_arrays.h"
#include "uiapi.h"
#include "walls/types/wall_types.h"

namespace trlv {

// The longest text the wall type dialogs take.
inline constexpr int kWallTextLimit = 40;

// The text of an edit, refused on saving when longer than kWallTextLimit.
void ddxWallText(CDataExchange* dx, int id, CString& value);

// True when the name can be a type's file name: one name in the configuration folder, with no
// folder separator, drive or "." / ".." of its own.
bool isPlainFileName(const std::string& name);

class CDlgMuro : public CDialog {
 public:
  static constexpr UINT kTemplateId = 153;
  static constexpr int kFileNameEdit = 1001;
  static constexpr int kDescriptionEdit = 1005;
  static constexpr int kWallLayerList = 1051;
  static constexpr int kColourSwatch = 1009;
  static constexpr int kPriorityEdit = 1091;

  // own: the type's place in the list, null for a type that is not in it yet.
  CDlgMuro(CMuro& type, CListMuri& types, const CMuro* own, const StringArray& wallLayers, CWnd* parent = nullptr);

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnColour();
  DECLARE_MESSAGE_MAP()

 private:
  // The first refusal of the typed names, shown with its field focused; false when refused.
  bool namesAccepted();
  bool takenByAnother(const std::string& fileName) const;

  CMuro& m_type;
  CListMuri& m_types;
  const CMuro* m_own;
  const StringArray& m_wallLayers;
  int m_colour;
  int m_priority;
  CString m_fileName;
  CString m_description;
  CListBox m_layerList;
  CadvColorStatic m_swatch;
};

}  // namespace trlv
