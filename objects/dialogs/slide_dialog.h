// "Display": one large picture shown by name, for the pictures of the object library and the
// help pictures of dialogs.
#pragma once

#include <string>

#include "uiapi.h"

namespace trlv {

class CDlgSlide : public CDialog {
 public:
  static constexpr UINT kTemplateId = 148;
  static constexpr int kPicture = 1374;
  // Every title the program gives is shorter than this.
  static constexpr std::size_t kTitleCapacity = 50;

  explicit CDlgSlide(CWnd* parent = nullptr) : CDialog(kTemplateId, parent) {}
  ~CDlgSlide() override;

  void setSlideName(const std::string& name) { m_slideName = name; }
  // Empty keeps the template's caption; a longer title is cut to the capacity.
  void setTitle(const std::string& title) { m_title = title.substr(0, kTitleCapacity - 1); }

 protected:
  // The picture "IDB_" + name of the object library, else the file name + ".BMP"; the
  // control stays empty when neither is found.
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;

 private:
  CStatic m_picture;
  std::string m_slideName;
  std::string m_title;
  HBITMAP m_bitmap = nullptr;
};

}  // namespace trlv
