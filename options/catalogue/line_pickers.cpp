// The linetype and lineweight pickers.
#include "options/catalogue/line_pickers.h"

#include <strings.h>

#include <fstream>

#include "core/geometry/support_files.h"
#include "core/layers/catalogue_layer.h"
#include "options/catalogue/catalogue_rows.h"

namespace trlv {
namespace {

constexpr const char* kContinuousRow = "Continuous, Continua ________________";

// The selected row's text; empty when none.
std::string selectedText(const CListBox& list) {
  CString text;
  const int row = list.GetCurSel();
  if (row >= 0) list.GetText(row, text);
  return text;
}

}  // namespace

void CDlgTipoLinea::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_Control(dx, kList, m_list);
}

BOOL CDlgTipoLinea::OnInitDialog() {
  CDialog::OnInitDialog();
  m_list.AddString(kContinuousRow);
  if (const std::optional<std::string> file = findSupportFile(kLinetypeFile)) {
    std::ifstream in(*file);
    std::string line;
    while (std::getline(in, line)) {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      if (!line.empty() && line[0] == '*') m_list.AddString(line.substr(1).c_str());
    }
  }
  for (int row = 0; row < m_list.GetCount(); ++row) {
    CString text;
    m_list.GetText(row, text);
    if (strncasecmp(text.c_str(), m_linetype.c_str(), m_linetype.size()) == 0) {
      m_list.SetCurSel(row);
      break;
    }
  }
  return TRUE;
}

void CDlgTipoLinea::OnOK() {
  const std::string text = selectedText(m_list);
  if (!text.empty()) m_linetype = text.substr(0, text.find(','));
  CDialog::OnOK();
}

void CDlgSpessLinea::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_Control(dx, kList, m_list);
}

BOOL CDlgSpessLinea::OnInitDialog() {
  CDialog::OnInitDialog();
  for (const char* row : kLineweightRows) m_list.AddString(row);
  const std::string wanted = lineweightRowText(m_lineweight);
  for (int row = 0; row < m_list.GetCount(); ++row)
    if (wanted == kLineweightRows[static_cast<std::size_t>(row)]) m_list.SetCurSel(row);
  return TRUE;
}

void CDlgSpessLinea::OnOK() {
  const std::string text = selectedText(m_list);
  if (!text.empty()) m_lineweight = lineweightOfRow(text, m_lineweight);
  CDialog::OnOK();
}

}  // namespace trlv
