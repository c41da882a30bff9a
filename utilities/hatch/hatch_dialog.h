// The hatch pattern picker "Hatch pattern": the pattern names in a list and, beside it, a
// page of 20 preview pictures (four a row, five rows) with Previous and Next. Every dialog
// that asks for a hatch pattern opens it: construct, setPattern, DoModal, on IDOK getPattern.
#pragma once

#include <array>
#include <string>

#include "core/geometry/string_arrays.h"
#include "uiapi.h"

namespace trlv {

class CDlgHatch : public CDialog {
 public:
  static constexpr UINT kTemplateId = 102;
  static constexpr int kPatternList = 1001;
  static constexpr int kPreviousButton = 3;
  static constexpr int kNextButton = 4;
  static constexpr int kFirstCell = 1394;  // cell j of the page is kFirstCell + j
  static constexpr int kCellsPerPage = 20;

  explicit CDlgHatch(CWnd* parent = nullptr) : CDialog(kTemplateId, parent) {}
  ~CDlgHatch() override;
  CDlgHatch(const CDlgHatch&) = delete;
  CDlgHatch& operator=(const CDlgHatch&) = delete;

  // Presets the selection; a name the list lacks selects its first name.
  void setPattern(std::string pattern) { m_pattern = std::move(pattern); }
  // The chosen name; meaningful after IDOK (empty when the list was empty).
  void getPattern(std::string& out) const { out = m_pattern; }

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  DECLARE_MESSAGE_MAP()

 private:
  enum class Picture { Normal, Selected };

  void OnPrevious();
  void OnNext();
  void OnCell(UINT id);
  void OnListChange();

  void enablePaging();
  void drawPage();
  void selectCell(int cell);
  void showPattern(int cell, Picture picture);
  void showBitmap(int cell, HBITMAP bitmap);

  CListBox m_list;
  std::array<CStatic, kCellsPerPage> m_cells;
  CString m_pattern;
  StringArray m_names;
  int m_count = 0;
  int m_page = 0;               // the first index of the page shown, a multiple of 20
  int m_selectedCell = -1;      // on the page m_selectionPage
  int m_selectionPage = -1;
  std::array<HBITMAP, kCellsPerPage> m_shown{};  // the bitmaps the cells show, owned here
};

}  // namespace trlv
