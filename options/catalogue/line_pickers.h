// The two pickers of the layer catalogue dialog: a linetype of the host's linetype file and
// a lineweight of the host's list.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "uiapi.h"

namespace trlv {

// A dialog that offers one list of rows and keeps what the chosen row stands for on OK;
// without a chosen row the starting value stays.
class CListPickerDialog : public CDialog {
 protected:
  CListPickerDialog(UINT templateId, int listId, CWnd* parent)
      : CDialog(templateId, parent), m_listId(listId) {}

  void DoDataExchange(CDataExchange* dx) override;
  void OnOK() override;

  // Takes the value of the chosen row's text.
  virtual void takeRow(const std::string& text) = 0;
  // Chooses the first row the test accepts; none when no row does.
  void selectFirstRow(const std::function<bool(const std::string&)>& accepts);

  CListBox m_list;

 private:
  int m_listId;
};

class CDlgTipoLinea : public CListPickerDialog {
 public:
  static constexpr UINT kTemplateId = 177;
  static constexpr int kList = 1378;

  explicit CDlgTipoLinea(CWnd* parent = nullptr) : CListPickerDialog(kTemplateId, kList, parent) {}

  void setLinetype(const std::string& name) { m_linetype = name; }
  // The chosen row up to its first ",".
  std::string getLinetype() const { return m_linetype; }

 protected:
  BOOL OnInitDialog() override;
  void takeRow(const std::string& text) override;

 private:
  std::string m_linetype;
};

class CDlgSpessLinea : public CListPickerDialog {
 public:
  static constexpr UINT kTemplateId = 180;
  static constexpr int kList = 1379;

  explicit CDlgSpessLinea(CWnd* parent = nullptr) : CListPickerDialog(kTemplateId, kList, parent) {}

  void setLineweight(std::int16_t value) { m_lineweight = value; }
  // The chosen lineweight; the starting one when no row was chosen.
  std::int16_t getLineweight() const { return m_lineweight; }

 protected:
  BOOL OnInitDialog() override;
  void takeRow(const std::string& text) override;

 private:
  std::int16_t m_lineweight = -3;
};

}  // namespace trlv
