// The object parameter dialog: the user-assigned parameters of one object seven rows at a
// time, each with the value its set gives and an editable new value, the set to start from,
// and the buttons that hand a value to the command line or end the request.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "objects/parameters/parameter_rows.h"
#include "uiapi.h"

namespace trlv {

class CDlgParObj;

// A control of a row's new value: it tells the dialog when it takes and loses the focus.
template <class Control>
class CParameterRowControl : public Control {
 public:
  void attach(std::int32_t rowNumber, CDlgParObj* dialog) {
    row = rowNumber;
    owner = dialog;
  }
  void OnSetFocus(CWnd* oldWnd) override;
  void OnKillFocus(CWnd* newWnd) override;

  std::int32_t row = -1;
  CDlgParObj* owner = nullptr;
};

class CButtonParametri : public CParameterRowControl<CButton> {};

class CEditParametri : public CParameterRowControl<CEdit> {
 public:
  // Tab, Down and Up move between the rows, scrolling at either end; Enter stays here.
  BOOL PreTranslateMessage(MSG* message) override;
};

class CDlgParObj : public CDialog {
 public:
  static constexpr UINT kTemplateId = 150;
  static constexpr int kFromDrawing = 3;
  static constexpr int kFromObject = 4;
  static constexpr int kAll = 5;
  static constexpr int kSelect = 6;
  static constexpr int kApply = 7;
  static constexpr int kFrame = 1070;
  static constexpr int kSetCombo = 1025;
  static constexpr int kOnlyImportant = 1024;
  static constexpr int kPicture = 1374;
  static constexpr int kFirstDescription = 101;
  static constexpr int kFirstCurrentValue = 108;
  static constexpr int kFirstNewValue = 115;
  static constexpr int kFirstCurrentCheck = 122;
  static constexpr int kFirstNewCheck = 129;
  static constexpr int kScrollBar = 136;
  static constexpr int kHeader = 137;
  static constexpr int kShownRows = 7;
  static constexpr std::size_t kTitleCapacity = 261;

  // How the dialog ended.
  enum Choice : std::int32_t {
    kNoChoice = 0,
    kChoseOk = 1,
    kChoseSelect = 2,
    kChoseAll = 3,
    kChoseApply = 4,
    kChoseFromDrawing = 5,
    kChoseFromObject = 6,
  };

  explicit CDlgParObj(CWnd* parent = nullptr) : CDialog(kTemplateId, parent) {}
  ~CDlgParObj() override;

  void setInsertMode(bool insert) { insertMode = insert ? 1 : 0; }
  // The sets of the context ("Last insert parameters" first), the one the context names
  // chosen, the title, and drawing variable 115 for the important rows.
  void setupFromContext(const ObjectContext& context, int focusedRow);
  std::int32_t getChoice() const { return choice; }
  // [working drawing] The new values of the listed rows into the context; the set name kept
  // only when no value changed; the defaults written back in insert mode (0) and mode 5
  // when a value changed. Always true.
  bool applyToContext(ObjectContext& context) const;
  // The number of the parameter whose value last had the focus; its row (from the first
  // shown) into focusedRow and remembered for the next opening. 0 when there is none.
  int focusedParameter(int& focusedRow);

  // Called by the row controls.
  void onValueFocus(int row);
  void saveRow(int row);
  void moveFocus(int row, bool down);

  std::string objectName;   // names the picture
  std::int32_t firstRow = 0;  // the listed row shown first; kept across openings

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;
  void OnOK() override;
  void OnDestroy() override;
  void OnVScroll(UINT code, UINT position, CScrollBar* scrollBar) override;
  void OnSelect();
  void OnAll();
  void OnApply();
  void OnFromDrawing();
  void OnFromObject();
  void OnOnlyImportant();
  void OnSetChanged();
  void OnHeaderTrack(NMHDR* header, LRESULT* result);
  DECLARE_MESSAGE_MAP()

 private:
  struct RowControls {
    CEdit description;
    CEdit currentValue;
    CButton currentCheck;
    CEditParametri newValue;
    CButtonParametri newCheck;
  };

  void endWith(Choice ended);
  void loadSelectedSet();
  int leadingImportantRows(int among) const;
  void createRowControls(const CRect& frame);
  void createHeader(const CRect& frame);
  void placeButtons();
  void showRows(int from);
  void saveRows();
  void setScrollRange();
  void scrollTo(int position);
  void focusRowControl(int row);
  CWnd& newValueControl(int row);

  std::int32_t rowCount = 0;
  std::int32_t onlyImportant = 1;
  std::int32_t focusedIndex = 0;
  std::int32_t chosenSet = 0;
  std::int32_t choice = kNoChoice;
  std::int32_t insertMode = 0;
  std::int32_t focusRow = 0;
  CArrayTipologie sets;
  CArrayInfoParametri rows;
  std::string title;

  CComboBox m_setCombo;
  CStatic m_picture;
  CHeaderCtrl m_header;
  std::array<int, 3> m_headerWidths{};  // as the rows were last laid out
  CScrollBar m_scrollBar;
  std::array<RowControls, kShownRows> m_rows;
  HBITMAP m_bitmap = nullptr;
};

}  // namespace trlv
