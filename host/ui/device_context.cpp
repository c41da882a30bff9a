// CDC: a device context that records what is painted through it, and the colour scheme.
#include "ui/device_context.h"

#include <cstdio>

namespace trlvhost {

// Records painting in place of drawing: each CDC paint call adds a PaintOp to the list behind its
// handle, and this function turns one such entry into a line of text. Colours and background mode
// live in the handle, not in the CDC, and are copied into a text entry when it is recorded. They
// must therefore be set before the text is drawn, and later changes do not touch earlier entries.
// Without a handle the paint calls record nothing.
std::string describePaintOp(const PaintOp& op) {
  auto colour = [](COLORREF c) {
    // Exactly enough for '#', six hex digits and the closing zero. RGB(0, 120, 215) gives
    // "#0078D7".
    char text[8];
    std::snprintf(text, sizeof text, "#%02X%02X%02X", GetRValue(c), GetGValue(c), GetBValue(c));
    return std::string(text);
  };
  auto rect = [](const CRect& r) {
    return "(" + std::to_string(r.left) + "," + std::to_string(r.top) + ")-(" +
           std::to_string(r.right) + "," + std::to_string(r.bottom) + ")";
  };
  switch (op.kind) {
    case PaintOp::Kind::Fill: return "fill " + rect(op.rect) + " " + colour(op.color);
    case PaintOp::Kind::Rectangle: return "rectangle " + rect(op.rect);
    case PaintOp::Kind::FocusRect: return "focus " + rect(op.rect);
    case PaintOp::Kind::Text:
      // The background colour is named only for opaque text, since transparent text does not paint
      // it.
      return "text " + rect(op.rect) + " " + quotedText(op.text) + " " + colour(op.color) +
             (op.opaque ? " on " + colour(op.background) : "");
  }
  return {};
}

}  // namespace trlvhost

// The CDC lives inside its handle and points back to it. A copied handle would hold a CDC that
// still points to the first one, which is why copying is deleted.
HDC__::HDC__() { dc.m_hDC = this; }

// A fixed colour scheme, so recorded colours do not depend on the machine's settings. An index not
// listed gives black.
COLORREF GetSysColor(int index) {
  switch (index) {
    case COLOR_WINDOW: return RGB(255, 255, 255);
    case COLOR_WINDOWTEXT: return RGB(0, 0, 0);
    case COLOR_HIGHLIGHT: return RGB(0, 120, 215);
    case COLOR_HIGHLIGHTTEXT: return RGB(255, 255, 255);
    case COLOR_BTNFACE: return RGB(240, 240, 240);
    case COLOR_GRAYTEXT: return RGB(109, 109, 109);
    default: return RGB(0, 0, 0);
  }
}

// Returns the CDC embedded in the handle, so the pointer is valid only as long as the handle and
// nobody may delete it.
CDC* CDC::FromHandle(HDC dc) { return dc != nullptr ? &dc->dc : nullptr; }

namespace {

// The one place where entries are added, so `ops` holds them in painting order. A null handle
// drops the entry.
void record(HDC dc, trlvhost::PaintOp op) {
  if (dc != nullptr) dc->ops.push_back(std::move(op));
}

}  // namespace

void CDC::FillSolidRect(LPCRECT rect, COLORREF color) {
  record(m_hDC, {trlvhost::PaintOp::Kind::Fill, CRect(*rect), color, {}, false, 0});
}

void CDC::FillSolidRect(int x, int y, int cx, int cy, COLORREF color) {
  // Turns a size into right and bottom edges: x 10, y 20, cx 30, cy 40 becomes (10,20)-(40,60).
  const CRect rect(x, y, x + cx, y + cy);
  FillSolidRect(&rect, color);
}

BOOL CDC::Rectangle(LPCRECT rect) {
  record(m_hDC, {trlvhost::PaintOp::Kind::Rectangle, CRect(*rect), 0, {}, false, 0});
  return m_hDC != nullptr ? TRUE : FALSE;
}

void CDC::DrawFocusRect(LPCRECT rect) {
  record(m_hDC, {trlvhost::PaintOp::Kind::FocusRect, CRect(*rect), 0, {}, false, 0});
}

// Returns the colour it replaces, so a caller can put it back after painting. SetBkColor and
// SetBkMode work the same way.
COLORREF CDC::SetTextColor(COLORREF color) {
  if (m_hDC == nullptr) return 0;
  COLORREF old = m_hDC->textColor;
  m_hDC->textColor = color;
  return old;
}

COLORREF CDC::GetTextColor() const { return m_hDC != nullptr ? m_hDC->textColor : 0; }

COLORREF CDC::SetBkColor(COLORREF color) {
  if (m_hDC == nullptr) return 0;
  COLORREF old = m_hDC->backColor;
  m_hDC->backColor = color;
  return old;
}

COLORREF CDC::GetBkColor() const { return m_hDC != nullptr ? m_hDC->backColor : 0; }

int CDC::SetBkMode(int mode) {
  if (m_hDC == nullptr) return 0;
  int old = m_hDC->backMode;
  m_hDC->backMode = mode;
  return old;
}

BOOL CDC::TextOut(int x, int y, LPCTSTR text) {
  if (m_hDC == nullptr) return FALSE;
  // The text is not measured, so its rectangle is just the point (x, y) with no width or height.
  record(m_hDC, {trlvhost::PaintOp::Kind::Text, CRect(x, y, x, y), m_hDC->textColor,
                 text != nullptr ? text : "", m_hDC->backMode == OPAQUE, m_hDC->backColor});
  return TRUE;
}

BOOL CDC::TextOut(int x, int y, const CString& text) { return TextOut(x, y, text.GetString()); }

int CDC::DrawText(LPCTSTR text, int count, LPRECT rect, UINT /*format*/) {
  if (m_hDC == nullptr || rect == nullptr) return 0;
  std::string shown = text != nullptr ? text : "";
  // A negative count means the whole text, and a count beyond its end changes nothing. "Hello"
  // with a count of 3 is recorded as "Hel".
  if (count >= 0 && static_cast<std::size_t>(count) < shown.size()) shown.resize(static_cast<std::size_t>(count));
  record(m_hDC, {trlvhost::PaintOp::Kind::Text, CRect(*rect), m_hDC->textColor, shown,
                 m_hDC->backMode == OPAQUE, m_hDC->backColor});
  return 16;  // the height of one line
}

int CDC::DrawText(const CString& text, LPRECT rect, UINT format) {
  return DrawText(text.GetString(), -1, rect, format);
}
