// A colour swatch: a static control that shows a colour and, while clickable, lets the user
// choose another with the colour dialog. The host draws nothing, so the swatch keeps the
// colours for the dialog that owns it and invalidates itself when they change.
#pragma once

#include <cstdint>

#include "uiapi.h"

namespace trlv {

// The platform's colour of button faces, which a new swatch shows.
inline constexpr COLORREF kButtonFaceColour = RGB(240, 240, 240);

class CadvColorStatic : public CStatic {
 public:
  virtual void setClickable(bool clickable) { m_clickable = clickable ? 1 : 0; }
  // Runs the colour dialog on the current colour; a confirmed choice becomes the colour.
  virtual void chooseColor();
  virtual void setColor(COLORREF colour);
  virtual void setTextColor(COLORREF colour);

  COLORREF color() const { return m_colour; }
  COLORREF textColor() const { return m_textColour; }
  bool isClickable() const { return m_clickable != 0; }

  // A click chooses a colour when the swatch is clickable, then gets the default processing.
  void OnLButtonDown(UINT flags, CPoint point) override;

 private:
  COLORREF m_colour = kButtonFaceColour;
  COLORREF m_textColour = 0;
  std::int32_t m_clickable = 1;
};

}  // namespace trlv
