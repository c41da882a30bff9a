// The floor list's rows.
#include "options/sheet/floor_list.h"

#include "core/number_text.h"

namespace trlv {
namespace {

// Works out how a floor row looks and paints it. floorRowLook is a plain function of the row's
// state, texts and column widths, and needs no window; DrawItem gathers those inputs from the list
// control, fills the background and writes the elevation and height texts.
constexpr int kImageHalfWidth = 8;  // the images are 16 pixels wide
constexpr int kTextInset = 2;
constexpr int kMarkingImageBase = 2;

// An image centred in its column, from the row's left edge.
int imageX(const std::array<int, 4>& widths, int column) {
  int x = 0;
  for (int c = 0; c < column; ++c) x += widths[static_cast<std::size_t>(c)];
  // With widths 65, 70, 40 and 80, column 2 starts at 135 and its image at 135 + 20 - 8 = 147;
  // column 3 starts at 175 and its image at 175 + 40 - 8 = 207.
  return x + widths[static_cast<std::size_t>(column)] / 2 - kImageHalfWidth;
}

}  // namespace

FloorRowLook floorRowLook(bool selected, bool current, const std::string& stateText,
                          const std::string& markingText, const std::array<int, 4>& widths) {
  FloorRowLook look;
  // Selection wins over the current floor's colour, for the background and the text alike.
  look.background = selected  ? GetSysColor(COLOR_HIGHLIGHT)
                    : current ? kCurrentFloorColour
                              : GetSysColor(COLOR_WINDOW);
  look.text = selected  ? GetSysColor(COLOR_HIGHLIGHTTEXT)
              : current ? RGB(0, 0, 0)
                        : GetSysColor(COLOR_WINDOWTEXT);
  look.stateImage = stateText == kFloorOff ? 0 : 1;
  // The marking images follow the two state images, so marking 3 uses image 5.
  look.markingImage = textToInt(markingText.c_str()) + kMarkingImageBase;
  look.stateImageX = imageX(widths, 2);
  look.markingImageX = imageX(widths, 3);
  return look;
}

void CImageListCtrl::DrawItem(LPDRAWITEMSTRUCT draw) {
  CDC* dc = CDC::FromHandle(draw->hDC);
  const int row = static_cast<int>(draw->itemID);
  const CString elevation = GetItemText(row, 0);
  const std::array<int, 4> widths{GetColumnWidth(0), GetColumnWidth(1), GetColumnWidth(2),
                                  GetColumnWidth(3)};
  const FloorRowLook look =
      floorRowLook((draw->itemState & ODS_SELECTED) != 0, elevation == currentFloorText,
                   static_cast<const char*>(GetItemText(row, 2)),
                   static_cast<const char*>(GetItemText(row, 3)), widths);
  CRect rect(draw->rcItem);
  dc->FillSolidRect(&rect, look.background);
  if ((draw->itemState & ODS_FOCUS) != 0) dc->DrawFocusRect(&rect);
  dc->SetTextColor(look.text);
  // Without the transparent mode the text would paint its own background over the row colour.
  dc->SetBkMode(TRANSPARENT);
  CRect first(rect.left + kTextInset, rect.top, rect.left + widths[0], rect.bottom);
  dc->DrawText(elevation, &first, DT_LEFT | DT_SINGLELINE);
  CRect second(rect.left + widths[0], rect.top, rect.left + widths[0] + widths[1], rect.bottom);
  dc->DrawText(GetItemText(row, 1), &second, DT_LEFT | DT_SINGLELINE);
}

}  // namespace trlv
