// The two pickers of the layer catalogue dialog: a linetype of the host's linetype file and
// a lineweight of the host's list.
#pragma once

#include <cstdint>
#include <string>

#include "uiapi.h"

namespace trlv {

class CDlgTipoLinea : public CDialog {
 public:
  static constexpr UINT kTemplateId = 177;
  static constexpr int kList = 1378;

  explicit CDlgTipoLinea(CWnd* parent = nullptr) : CDialog(kTemplateId, parent) {}

  void setLinetype(const std::string& name) { m_linetype = name; }
  // The chosen row up to its first ",".
  std::string getLinetype() const { return m_linetype; }

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  void OnOK() override;

 private:
  CListBox m_list;
  std::string m_linetype;
};

class CDlgSpessLinea : public CDialog {
 public:
  static constexpr UINT kTemplateId = 180;
  static constexpr int kList = 1379;

  explicit CDlgSpessLinea(CWnd* parent = nullptr) : CDialog(kTemplateId, parent) {}

  void setLineweight(std::int16_t value) { m_lineweight = value; }
  // The chosen lineweight; the starting one when no row was chosen.
  std::int16_t getLineweight() const { return m_lineweight; }

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  void OnOK() override;

 private:
  CListBox m_list;
  std::int16_t m_lineweight = -3;
};

}  // namespace trlv
