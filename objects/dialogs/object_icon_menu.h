// The icon menu of the object library: a grid of the definitions' pictures, a frame on the
// selected one, and the buttons that say what to do with it.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "uiapi.h"

namespace trlv {

// The picture controls of the cells, in cell order; the dialog owns them.
using CArrayPuntSlide = std::vector<std::unique_ptr<CStatic>>;

class CDlgMenuObj : public CDialog {
 public:
  static constexpr UINT kTemplateId = 105;
  static constexpr int kMaxCells = 20;
  static constexpr int kFrame = 580;
  static constexpr int kParameterSets = 4;
  static constexpr int kParameters = 5;
  static constexpr int kInsert = 6;
  static constexpr int kReplace = 3;
  // The cells' control ids in cell order: 101 to 119, then 121.
  static int cellId(int cell) { return cell < 19 ? 101 + cell : 121; }

  enum Result { kCancelled = 0, kParameterSetsChosen = 1, kParametersChosen = 2,
                kInsertChosen = 3, kReplaceChosen = 4 };

  explicit CDlgMenuObj(CWnd* parent = nullptr) : CDialog(kTemplateId, parent) {}
  ~CDlgMenuObj() override;

  void setup(const std::string& title, int rows, int columns,
             const std::vector<std::string>& names);
  int getResult() const { return m_result; }
  // The name of the selected cell; empty when the selection lies beyond the names.
  std::string getSelectedName() const;

 protected:
  BOOL OnInitDialog() override;
  void onCellClick(UINT id);
  void OnParameterSets() { close(kParameterSetsChosen); }
  void OnParameters() { close(kParametersChosen); }
  void OnInsert() { close(kInsertChosen); }
  void OnReplace() { close(kReplaceChosen); }
  DECLARE_MESSAGE_MAP()

  int m_selected = 0;
  CStatic m_frame;

 private:
  void close(Result result);
  void createCells();
  void sizeWindowAndButtons();
  void moveFrameTo(int cell);

  int m_result = kCancelled;
  std::vector<std::string> m_names;
  std::string m_title;
  int m_rows = 0;
  int m_columns = 0;
  int m_cellWidth = 230;
  int m_cellHeight = 140;
  int m_gapX = 6;
  int m_gapY = 6;
  CArrayPuntSlide m_cells;
  std::array<CRect, kMaxCells> m_cellRects{};
  std::vector<HBITMAP> m_bitmaps;
};

}  // namespace trlv
