// Choosing and keeping the colour of a swatch.
#include "core/controls/color_static.h"

namespace trlv {

// A click on a clickable swatch runs the modal colour dialog before the static control's own
// handling. A confirmed colour goes through setColor, which stores it and asks for a repaint;
// Cancel skips both.
void CadvColorStatic::chooseColor() {
  CColorDialog dialog(m_colour, CC_RGBINIT, GetParent());
  if (dialog.DoModal() == IDOK) setColor(dialog.GetColor());
}

void CadvColorStatic::setColor(COLORREF colour) {
  m_colour = colour;
  Invalidate(TRUE);
}

void CadvColorStatic::setTextColor(COLORREF colour) {
  m_textColour = colour;
  Invalidate(TRUE);
}

void CadvColorStatic::OnLButtonDown(UINT flags, CPoint point) {
  if (m_clickable != 0) chooseColor();
  CStatic::OnLButtonDown(flags, point);
}

}  // namespace trlv
