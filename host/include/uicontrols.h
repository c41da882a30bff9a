// The simple controls of the dialog toolkit: edit, button (push, check, three-state, radio,
// bitmap), static (text, picture), list box, combo box, scroll bar, spin, slider, progress,
// tab and header controls, bitmaps and image lists.
//
// Each control class handles a window of its kind; its functions read and change the state
// kept in that window. Calling one on an object without a window is a protocol error that
// the host reports in the transcript ("CListBox::AddString: no window"), answering -1/0.
#pragma once

#include <cstdint>

#include "uiwnd.h"

using DWORD_PTR = std::uintptr_t;

class CBitmap {
 public:
  CBitmap() = default;
  ~CBitmap() { DeleteObject(); }
  CBitmap(const CBitmap&) = delete;
  CBitmap& operator=(const CBitmap&) = delete;
  // Loads a bitmap resource of the selected resources. FALSE when missing.
  BOOL LoadBitmap(UINT id);
  BOOL LoadBitmap(LPCTSTR name);
  BOOL Attach(HBITMAP bitmap);
  HBITMAP Detach();
  BOOL DeleteObject();
  int GetBitmap(BITMAP* info) const;
  HBITMAP GetSafeHandle() const { return m_bitmap; }
  operator HBITMAP() const { return m_bitmap; }

 private:
  HBITMAP m_bitmap = nullptr;
};

constexpr UINT ILC_MASK = 0x1;
constexpr UINT ILC_COLOR24 = 0x18;
constexpr UINT ILC_COLOR32 = 0x20;

// A list of same-size images cut from bitmaps; the host keeps only how many there are.
class CImageList {
 public:
  BOOL Create(int cx, int cy, UINT flags, int initial, int grow);
  // The images of bitmap resource id, each cx pixels wide.
  BOOL Create(UINT bitmapId, int cx, int grow, COLORREF mask);
  // Appends the images of the bitmap; the index of the first, -1 when it cannot.
  int Add(CBitmap* bitmap, COLORREF mask);
  int GetImageCount() const { return m_count; }
  BOOL DeleteImageList();
  int imageWidth() const { return m_cx; }

 private:
  int m_cx = 0;
  int m_cy = 0;
  int m_count = 0;
  bool m_created = false;
};

class CEdit : public CWnd {
 public:
  BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
  // Selects characters start to end (end -1: to the end of the text).
  void SetSel(int start, int end, BOOL noScroll = FALSE);
  void GetSel(int& start, int& end) const;
  void ReplaceSel(LPCTSTR text, BOOL canUndo = FALSE);
  BOOL SetReadOnly(BOOL readOnly = TRUE);
  void SetLimitText(UINT maxChars);
  UINT GetLimitText() const;
};

class CButton : public CWnd {
 public:
  BOOL Create(LPCTSTR caption, DWORD style, const RECT& rect, CWnd* parent, UINT id);
  int GetCheck() const;
  void SetCheck(int check);
  UINT GetButtonStyle() const;
  void SetButtonStyle(UINT style, BOOL redraw = TRUE);
  // The bitmap the button shows (BS_BITMAP); the caller keeps owning it.
  HBITMAP SetBitmap(HBITMAP bitmap);
  HBITMAP GetBitmap() const;
};

// An owner-drawn button that shows one bitmap while up and another while pressed.
class CBitmapButton : public CButton {
 public:
  CBitmapButton() = default;
  CBitmapButton(const CBitmapButton&) = delete;
  CBitmapButton& operator=(const CBitmapButton&) = delete;
  // [attached to its window] Loads both bitmap resources and shows the up one; FALSE, with
  // nothing shown, when either is missing. The button owns them.
  BOOL LoadBitmaps(UINT upId, UINT downId);
  HBITMAP upBitmap() const { return m_up.GetSafeHandle(); }
  HBITMAP downBitmap() const { return m_down.GetSafeHandle(); }

 private:
  CBitmap m_up;
  CBitmap m_down;
};

class CStatic : public CWnd {
 public:
  BOOL Create(LPCTSTR text, DWORD style, const RECT& rect, CWnd* parent, UINT id = 0xFFFF);
  // The picture the control shows (SS_BITMAP); returns the one it showed before. The caller
  // keeps owning both.
  HBITMAP SetBitmap(HBITMAP bitmap);
  HBITMAP GetBitmap() const;
};

class CListBox : public CWnd {
 public:
  BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
  // Adds a row (in order with LBS_SORT, else last); its index.
  int AddString(LPCTSTR text);
  int InsertString(int index, LPCTSTR text);
  // Removes a row; the number of rows left, LB_ERR for a bad index.
  int DeleteString(UINT index);
  void ResetContent();
  int GetCount() const;
  // Single selection: the selected row or LB_ERR. Multiple selection: the caret row.
  int GetCurSel() const;
  int SetCurSel(int index);
  // Multiple selection: whether a row is selected; SetSel(-1, ...) sets every row.
  int GetSel(int index) const;
  int SetSel(int index, BOOL select = TRUE);
  int GetSelCount() const;
  int GetSelItems(int maxItems, int* indexes) const;
  int GetText(int index, CString& text) const;
  int GetTextLen(int index) const;
  // First row from start + 1 (wrapping) whose text begins with text / equals it, ignoring
  // case; LB_ERR when none.
  int FindString(int start, LPCTSTR text) const;
  int FindStringExact(int start, LPCTSTR text) const;
  int SelectString(int start, LPCTSTR text);
  int SetItemData(int index, DWORD_PTR data);
  DWORD_PTR GetItemData(int index) const;
  int GetCaretIndex() const;
  int SetCaretIndex(int index, BOOL scroll = TRUE);
  int GetTopIndex() const;
  int SetTopIndex(int index);
  // A key pressed in a list box with LBS_WANTKEYBOARDINPUT, before the default action:
  // return -1 for the default action, -2 when handled, or the row to act on.
  virtual int VKeyToItem(UINT key, UINT caretIndex);
};

class CComboBox : public CWnd {
 public:
  BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
  int AddString(LPCTSTR text);
  int InsertString(int index, LPCTSTR text);
  int DeleteString(UINT index);
  void ResetContent();
  int GetCount() const;
  int GetCurSel() const;
  // Selects a row and shows its text in the edit part (-1: none, empty edit).
  int SetCurSel(int index);
  int GetLBText(int index, CString& text) const;
  int GetLBTextLen(int index) const;
  int FindString(int start, LPCTSTR text) const;
  int FindStringExact(int start, LPCTSTR text) const;
  int SelectString(int start, LPCTSTR text);
  int SetItemData(int index, DWORD_PTR data);
  DWORD_PTR GetItemData(int index) const;
};

class CScrollBar : public CWnd {
 public:
  BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
  void SetScrollRange(int minPos, int maxPos, BOOL redraw = TRUE);
  void GetScrollRange(int* minPos, int* maxPos) const;
  // Sets the position, kept inside the range; returns the old one.
  int SetScrollPos(int pos, BOOL redraw = TRUE);
  int GetScrollPos() const;
  void ShowScrollBar(BOOL show = TRUE);
};

class CSpinButtonCtrl : public CWnd {
 public:
  BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
  void SetRange(short lower, short upper);
  void SetRange32(int lower, int upper);
  void GetRange32(int& lower, int& upper) const;
  int SetPos(int pos);
  int GetPos() const;
  CWnd* SetBuddy(CWnd* buddy);
  CWnd* GetBuddy() const;
};

class CSliderCtrl : public CWnd {
 public:
  BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
  void SetRange(int minPos, int maxPos, BOOL redraw = FALSE);
  int GetRangeMin() const;
  int GetRangeMax() const;
  void SetPos(int pos);
  int GetPos() const;
};

class CProgressCtrl : public CWnd {
 public:
  BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
  void SetRange(short lower, short upper);
  void SetRange32(int lower, int upper);
  void GetRange(int& lower, int& upper) const;
  int SetPos(int pos);
  int GetPos() const;
  int OffsetPos(int delta);
  int SetStep(int step);
  int StepIt();
};

constexpr UINT TCIF_TEXT = 0x1;
constexpr UINT TCIF_PARAM = 0x8;
struct TCITEM {
  UINT mask;
  DWORD dwState;
  DWORD dwStateMask;
  LPTSTR pszText;
  int cchTextMax;
  int iImage;
  LPARAM lParam;
};

class CTabCtrl : public CWnd {
 public:
  BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
  LONG InsertItem(int index, LPCTSTR text);
  BOOL DeleteItem(int index);
  BOOL DeleteAllItems();
  int GetItemCount() const;
  BOOL GetItem(int index, TCITEM* item) const;
  int GetCurSel() const;
  int SetCurSel(int index);
};

constexpr UINT HDI_WIDTH = 0x1;
constexpr UINT HDI_TEXT = 0x2;
constexpr UINT HDI_FORMAT = 0x4;
constexpr UINT HDI_LPARAM = 0x8;
constexpr int HDF_LEFT = 0x0;
constexpr int HDF_RIGHT = 0x1;
constexpr int HDF_CENTER = 0x2;
constexpr int HDF_STRING = 0x4000;
struct HDITEM {
  UINT mask;
  int cxy;
  LPTSTR pszText;
  HBITMAP hbm;
  int cchTextMax;
  int fmt;
  LPARAM lParam;
};
// HDN_TRACK and HDN_ITEMCHANGED carry the item and its new width.
struct NMHEADER {
  NMHDR hdr;
  int iItem;
  int iButton;
  HDITEM* pitem;
};

class CHeaderCtrl : public CWnd {
 public:
  BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
  int InsertItem(int index, HDITEM* item);
  int GetItemCount() const;
  BOOL GetItem(int index, HDITEM* item) const;
  BOOL SetItem(int index, HDITEM* item);
};
