// The device context of the dialog toolkit. Nothing is drawn: a device context records what
// a window paints (fills, rectangles, texts, focus rectangles, with their colours), so that
// the transcript and tests can show it. Owner-drawn controls paint through it.
#pragma once

#include <string>
#include <vector>

#include "uicontrols.h"
#include "uiwnd.h"

// The colours of the host's (fixed) colour scheme.
constexpr int COLOR_WINDOW = 5;
constexpr int COLOR_WINDOWTEXT = 8;
constexpr int COLOR_HIGHLIGHT = 13;
constexpr int COLOR_HIGHLIGHTTEXT = 14;
constexpr int COLOR_BTNFACE = 15;
constexpr int COLOR_GRAYTEXT = 17;
// The colour of a system element; black for an index the scheme does not hold.
COLORREF GetSysColor(int index);

constexpr int TRANSPARENT = 1;
constexpr int OPAQUE = 2;
constexpr UINT DT_LEFT = 0x0;
constexpr UINT DT_CENTER = 0x1;
constexpr UINT DT_RIGHT = 0x2;
constexpr UINT DT_VCENTER = 0x4;
constexpr UINT DT_SINGLELINE = 0x20;
constexpr UINT DT_NOPREFIX = 0x800;
constexpr UINT DT_END_ELLIPSIS = 0x8000;

namespace trlvhost {

// One thing a window painted. Texts carry the text colour, and the background colour when
// the background mode is opaque.
struct PaintOp {
  enum class Kind { Fill, Rectangle, FocusRect, Text };
  Kind kind = Kind::Fill;
  CRect rect;  // a text's rectangle; TextOut's has its position as top left and no size
  COLORREF color = 0;
  std::string text;
  bool opaque = false;
  COLORREF background = 0;
};
// "fill (0,20)-(230,36) #FFFFFF", "text (2,20)-(167,36) "Wall" #000000" ...
std::string describePaintOp(const PaintOp& op);

}  // namespace trlvhost

struct HDC__;
using HDC = HDC__*;

class CDC {
 public:
  CDC() = default;
  CDC(const CDC&) = delete;
  CDC& operator=(const CDC&) = delete;
  // The device context object of a handle (owned by the handle).
  static CDC* FromHandle(HDC dc);
  HDC GetSafeHdc() const { return m_hDC; }
  HDC m_hDC = nullptr;

  void FillSolidRect(LPCRECT rect, COLORREF color);
  void FillSolidRect(int x, int y, int cx, int cy, COLORREF color);
  // The outline of the rectangle (the current pen; nothing is drawn).
  BOOL Rectangle(LPCRECT rect);
  void DrawFocusRect(LPCRECT rect);
  COLORREF SetTextColor(COLORREF color);
  COLORREF GetTextColor() const;
  COLORREF SetBkColor(COLORREF color);
  COLORREF GetBkColor() const;
  int SetBkMode(int mode);
  BOOL TextOut(int x, int y, LPCTSTR text);
  BOOL TextOut(int x, int y, const CString& text);
  int DrawText(LPCTSTR text, int count, LPRECT rect, UINT format);
  int DrawText(const CString& text, LPRECT rect, UINT format);
};

constexpr UINT ODT_LISTVIEW = 102;
constexpr UINT ODA_DRAWENTIRE = 0x1;
constexpr UINT ODS_SELECTED = 0x1;
constexpr UINT ODS_FOCUS = 0x10;

struct DRAWITEMSTRUCT {
  UINT CtlType;
  UINT CtlID;
  UINT itemID;
  UINT itemAction;
  UINT itemState;
  HWND hwndItem;
  HDC hDC;
  RECT rcItem;
  DWORD_PTR itemData;
};
using LPDRAWITEMSTRUCT = DRAWITEMSTRUCT*;
