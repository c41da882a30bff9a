// The linetype and lineweight pickers.
#include "options/catalogue/line_pickers.h"

#include <strings.h>

#include <fstream>

#include "core/geometry/support_files.h"
#include "core/layers/catalogue_layer.h"
#include "options/catalogue/catalogue_rows.h"

namespace trlv {
namespace {

// Has the form of the rows read from the file, name before the comma, so that takeRow gets
// "Continuous" out of it.
constexpr const char* kContinuousRow = "Continuous, Continua ________________";

}  // namespace

void CListPickerDialog::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  // Each derived dialog passes its own list id to the constructor, so one exchange serves both
  // pickers.
  DDX_Control(dx, m_listId, m_list);
}

void CListPickerDialog::OnOK() {
  const int row = m_list.GetCurSel();
  // GetCurSel gives a negative value when nothing is chosen; takeRow is then not called and the
  // starting value stays.
  if (row >= 0) {
    CString text;
    m_list.GetText(row, text);
    takeRow(text);
  }
  CDialog::OnOK();
}

void CListPickerDialog::selectFirstRow(const std::function<bool(const std::string&)>& accepts) {
  for (int row = 0; row < m_list.GetCount(); ++row) {
    CString text;
    m_list.GetText(row, text);
    if (accepts(text)) {
      m_list.SetCurSel(row);
      return;
    }
  }
}

BOOL CDlgTipoLinea::OnInitDialog() {
  CDialog::OnInitDialog();
  m_list.AddString(kContinuousRow);
  if (const std::optional<std::string> file = findSupportFile(kLinetypeFile)) {
    std::ifstream in(*file);
    std::string line;
    while (std::getline(in, line)) {
      // Lines ending in CR LF would otherwise keep the CR in the row text.
      if (!line.empty() && line.back() == '\r') line.pop_back();
      // Only lines starting with "*" name a linetype: "*DASHED,Dashed __ __" is listed as
      // "DASHED,Dashed __ __". The pattern lines between them are skipped.
      if (!line.empty() && line[0] == '*') m_list.AddString(line.substr(1).c_str());
    }
  }
  selectFirstRow([this](const std::string& text) {
    // Compares only as many characters as the name has, letter case ignored, because the row goes
    // on with a description. An empty name matches at once and selects the Continuous row.
    return strncasecmp(text.c_str(), m_linetype.c_str(), m_linetype.size()) == 0;
  });
  return TRUE;
}

void CDlgTipoLinea::takeRow(const std::string& text) {
  // Without a comma find gives npos and the whole row is taken.
  if (!text.empty()) m_linetype = text.substr(0, text.find(','));
}

BOOL CDlgSpessLinea::OnInitDialog() {
  CDialog::OnInitDialog();
  for (const char* row : kLineweightRows) m_list.AddString(row);
  // A BYLAYER weight (-1) becomes "-0.01 mm", which no row has, so nothing is selected and OK
  // leaves the weight as it was.
  const std::string wanted = lineweightRowText(m_lineweight);
  selectFirstRow([&wanted](const std::string& text) { return text == wanted; });
  return TRUE;
}

void CDlgSpessLinea::takeRow(const std::string& text) {
  if (!text.empty()) m_lineweight = lineweightOfRow(text, m_lineweight);
}

}  // namespace trlv
