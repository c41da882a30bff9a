// Dialogs of the toolkit: data exchange and validation (DDX_, DDV_), modal and modeless
// dialogs from templates, property sheets and pages.
//
// A dialog's controls are made from its template (resource id, loaded from the selected
// resources when the dialog opens). DoModal runs OnInitDialog, then plays the actions the
// host's dialog driver holds for it (a test's queue, or the '>' lines of the input script),
// then OK when none are left; it returns what the dialog ended with (-1 when the template is
// missing). The transcript shows each dialog as it opens and how it ended.
#pragma once

#include <cstdint>
#include <vector>

#include "uicontrols.h"

using INT_PTR = std::intptr_t;

namespace trlvhost {
class DialogRunner;
class SheetRunner;
}  // namespace trlvhost

// ---------------------------------------------------------------------------------------
// Data exchange. A DDX_ call moves one value between a control of the window and a member:
// into the member when saving (UpdateData(TRUE)), into the control otherwise. A value that
// cannot be read, or a DDV_ rule that fails, shows the platform's message box, gives the
// control the focus and fails the exchange: the calls after it do nothing and UpdateData
// returns FALSE.

class CDataExchange {
 public:
  CDataExchange(CWnd* window, BOOL saveAndValidate)
      : m_bSaveAndValidate(saveAndValidate), m_pDlgWnd(window) {}
  BOOL m_bSaveAndValidate;
  CWnd* m_pDlgWnd;
  // The control of the window with the id, remembered for the messages of DDV_ calls; null
  // (reported) when missing.
  HWND PrepareCtrl(int id);
  HWND PrepareEditCtrl(int id) { return PrepareCtrl(id); }
  // Gives the last prepared control the focus and fails the exchange.
  void Fail();
  bool failed() const { return m_failed; }
  HWND lastControl() const { return m_lastControl; }

 private:
  bool m_failed = false;
  HWND m_lastControl = nullptr;
};

void DDX_Control(CDataExchange* dx, int id, CWnd& control);
void DDX_Text(CDataExchange* dx, int id, CString& value);
void DDX_Text(CDataExchange* dx, int id, int& value);
void DDX_Text(CDataExchange* dx, int id, UINT& value);
void DDX_Text(CDataExchange* dx, int id, long& value);
void DDX_Text(CDataExchange* dx, int id, float& value);
void DDX_Text(CDataExchange* dx, int id, double& value);
// Check boxes: 0, 1, or 2 for the indeterminate state.
void DDX_Check(CDataExchange* dx, int id, int& value);
// A radio group starting at id (WS_GROUP to the next WS_GROUP): the index of the checked
// button, -1 for none.
void DDX_Radio(CDataExchange* dx, int id, int& value);
void DDX_CBIndex(CDataExchange* dx, int id, int& index);
// Editable combo: the edit text; drop list: the selected row's text. Loading selects the
// first row beginning with the value (the edit shows the value itself when none does).
void DDX_CBString(CDataExchange* dx, int id, CString& value);
void DDX_CBStringExact(CDataExchange* dx, int id, CString& value);
void DDX_LBIndex(CDataExchange* dx, int id, int& index);
void DDX_LBString(CDataExchange* dx, int id, CString& value);
void DDX_LBStringExact(CDataExchange* dx, int id, CString& value);
void DDX_Scroll(CDataExchange* dx, int id, int& position);
void DDX_Slider(CDataExchange* dx, int id, int& position);

void DDV_MinMaxInt(CDataExchange* dx, int value, int minVal, int maxVal);
void DDV_MinMaxUInt(CDataExchange* dx, UINT value, UINT minVal, UINT maxVal);
void DDV_MinMaxLong(CDataExchange* dx, long value, long minVal, long maxVal);
void DDV_MinMaxFloat(CDataExchange* dx, float const& value, float minVal, float maxVal);
void DDV_MinMaxDouble(CDataExchange* dx, double const& value, double minVal, double maxVal);
void DDV_MaxChars(CDataExchange* dx, CString const& value, int maxChars);

// ---------------------------------------------------------------------------------------
// Dialogs.

class CDialog : public CWnd {
 public:
  CDialog() = default;
  explicit CDialog(UINT templateId, CWnd* parent = nullptr)
      : m_nIDTemplate(templateId), m_pParentWnd(parent) {}
  ~CDialog() override;

  // [main thread] Runs the dialog modally (see above). -1 when the template is missing.
  virtual INT_PTR DoModal();
  // [main thread] Opens the dialog modeless from its template: OnInitDialog, shown in the
  // transcript; the driver plays '>' lines on it between commands until DestroyWindow.
  // FALSE when the template is missing.
  BOOL Create(UINT templateId, CWnd* parent = nullptr);
  BOOL DestroyWindow() override;
  // Ends the dialog with the result, after the handler that calls it returns. For a
  // modeless dialog it hides the window.
  void EndDialog(int result);

  virtual BOOL OnInitDialog();
  // Default: UpdateData(TRUE), then EndDialog(IDOK) when it succeeded.
  virtual void OnOK();
  // Default: EndDialog(IDCANCEL).
  virtual void OnCancel();
  // Default: OnCancel().
  void OnClose() override;

  // Moves the focus to the next (previous) control with a tab stop, or to the one given.
  void NextDlgCtrl() const;
  void PrevDlgCtrl() const;
  void GotoDlgCtrl(CWnd* control);
  void SetDefID(UINT id);
  DWORD GetDefID() const;
  // Dialog units to pixels with the dialog's font.
  void MapDialogRect(LPRECT rect) const;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

  UINT templateId() const { return m_nIDTemplate; }

 protected:
  UINT m_nIDTemplate = 0;
  CWnd* m_pParentWnd = nullptr;

 private:
  friend class trlvhost::DialogRunner;
  friend class trlvhost::SheetRunner;
  int m_nModalResult = 0;
  bool m_ending = false;
  bool m_modeless = false;
  UINT m_defId = IDOK;
  trlvhost::DialogRunner* m_runner = nullptr;
};

// ---------------------------------------------------------------------------------------
// Property sheets. A page's window is made from its template when the page is first shown
// (OnInitDialog then, and only then); OnSetActive and OnKillActive are called as the user
// moves between pages; OK and Apply send OnApply to the pages that were shown, in page order.

class CPropertySheet;

class CPropertyPage : public CDialog {
 public:
  explicit CPropertyPage(UINT templateId, UINT captionId = 0);

  // Called when the page becomes active; FALSE refuses (the sheet stays where it was).
  virtual BOOL OnSetActive();
  // Called when the page stops being active or the sheet applies; default UpdateData(TRUE).
  // FALSE keeps the page active and refuses the change or the apply.
  virtual BOOL OnKillActive();
  // OK or Apply, for a page that was shown; default OnOK() and TRUE. FALSE refuses and
  // keeps the sheet open on this page.
  virtual BOOL OnApply();
  // Cancel, for a page that was shown; default OnCancel().
  virtual void OnReset();
  // Cancel asked on the active page; FALSE keeps the sheet open.
  virtual BOOL OnQueryCancel();
  // Default: nothing (the page's part of OK is in OnApply).
  void OnOK() override;
  void OnCancel() override;
  // Marks the page changed (the Apply button's state).
  void SetModified(BOOL changed = TRUE);
  BOOL isModified() const { return m_modified; }
  // Sends the query to every other page that was shown until one answers non-zero; that
  // answer, or 0.
  LRESULT QuerySiblings(WPARAM wParam, LPARAM lParam);
  // The answer of this page to a sibling's query; default 0.
  virtual LRESULT OnQuerySiblings(WPARAM wParam, LPARAM lParam);
  void CancelToClose();
  CPropertySheet* sheet() const { return m_sheet; }
  const CString& caption() const { return m_caption; }

 private:
  friend class CPropertySheet;
  friend class trlvhost::SheetRunner;
  CPropertySheet* m_sheet = nullptr;
  CString m_caption;
  UINT m_captionId = 0;
  bool m_modified = false;
};

constexpr DWORD PSH_NOAPPLYNOW = 0x80;
constexpr DWORD PSH_HASHELP = 0x200;

struct PROPSHEETHEADER {
  DWORD dwSize;
  DWORD dwFlags;
};

class CPropertySheet : public CWnd {
 public:
  // Caption from a string resource (loaded when the sheet opens) or as text.
  explicit CPropertySheet(UINT captionId, CWnd* parent = nullptr, UINT selectPage = 0);
  explicit CPropertySheet(LPCTSTR caption, CWnd* parent = nullptr, UINT selectPage = 0);
  ~CPropertySheet() override;

  // The sheet does not own its pages.
  void AddPage(CPropertyPage* page);
  void RemovePage(int index);
  // [main thread] Runs the sheet modally on the start page (as CDialog::DoModal): IDOK or
  // IDCANCEL; -1 when a page template is missing.
  virtual INT_PTR DoModal();
  // Called when the sheet's window is made, before the first page is shown.
  virtual BOOL OnInitDialog();

  int GetPageCount() const { return static_cast<int>(m_pages.size()); }
  CPropertyPage* GetPage(int index) const;
  CPropertyPage* GetActivePage() const;
  int GetActiveIndex() const;
  int GetPageIndex(CPropertyPage* page) const;
  BOOL SetActivePage(int index);
  BOOL SetActivePage(CPropertyPage* page);
  void SetTitle(LPCTSTR title, UINT style = 0);
  void EndDialog(int result);
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

  PROPSHEETHEADER m_psh{sizeof(PROPSHEETHEADER), 0};

 private:
  friend class CPropertyPage;
  friend class trlvhost::SheetRunner;
  std::vector<CPropertyPage*> m_pages;
  std::vector<bool> m_shown;
  CString m_caption;
  UINT m_captionId = 0;
  [[maybe_unused]] CWnd* m_pParentWnd = nullptr;  // kept as the platform's sheet keeps it
  int m_startPage = 0;
  int m_active = -1;
  int m_nModalResult = 0;
  bool m_ending = false;
  trlvhost::SheetRunner* m_runner = nullptr;
};
