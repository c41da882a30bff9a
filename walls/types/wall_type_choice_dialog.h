// "Assigning the type of walls in 2D": the wall types in an owner-drawn list (description,
// a swatch of the type's colour, priority) with the picture of the chosen type; Assign and
// Draw close it with OK and a result code, Close cancels. The dialog reopens where it was
// last closed by Assign or Draw while the module is loaded.
#pragma once

#include <string>

#include "uiapi.h"
#include "walls/types/wall_types.h"

namespace trlv {

// The rows: the description, a swatch of the colour index written in the second cell, the
// priority.
class CDefMuriListCtrl : public CListCtrl {
 public:
  void DrawItem(LPDRAWITEMSTRUCT drawItem) override;
};

class CDlgDefMuri : public CDialog {
 public:
  static constexpr UINT kTemplateId = 192;
  static constexpr int kTypeList = 1078;
  static constexpr int kPicture = 1374;
  static constexpr int kAssignButton = 4;
  static constexpr int kDrawButton = 1061;
  enum Result { kClosed = 0, kAssign = 1, kDraw = 2 };

  // The list is not owned; chosen is the selected type's name, in and out.
  CDlgDefMuri(CListMuri& types, std::string& chosen, CWnd* parent = nullptr);
  ~CDlgDefMuri() override;
  CDlgDefMuri(const CDlgDefMuri&) = delete;
  CDlgDefMuri& operator=(const CDlgDefMuri&) = delete;

  int result() const { return m_result; }
  // Forgets the saved placement (the module unloads, or a test starts afresh).
  static void forgetPlacement();

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  void OnItemChanged(NMHDR* header, LRESULT* result);
  void OnAssign();
  void OnDraw();
  DECLARE_MESSAGE_MAP()

 private:
  void close(Result result);
  void showChosen();

  CListMuri& m_types;
  std::string& m_chosen;
  int m_result = kClosed;
  int m_rows = 0;
  CDefMuriListCtrl m_list;
  CStatic m_picture;
  HBITMAP m_shown = nullptr;
};

}  // namespace trlv
