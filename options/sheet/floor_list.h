// The floor list of the floors page: one row per floor with the floor's own numbers kept
// beside the texts shown, and how the owner-drawn rows look.
#pragma once

#include <array>
#include <string>

#include "uiapi.h"

namespace trlv {

inline constexpr const char* kFloorOn = "ON";
inline constexpr const char* kFloorOff = "OFF";
inline constexpr COLORREF kCurrentFloorColour = RGB(15, 240, 0);

// A floor as the page holds it: the numbers the drawing gave or the user set, never read
// back from the texts the list shows.
struct FloorRow {
  double elevation = 0.0;
  double height = 0.0;
  bool visible = true;
  int marking = 0;  // the border option, 0 to 3
};

// How one row is painted: colours, and which image each picture column shows where.
struct FloorRowLook {
  COLORREF background = 0;
  COLORREF text = 0;
  int stateImage = 0;    // 0 off, 1 on
  int markingImage = 2;  // marking + 2
  int stateImageX = 0;   // from the row's left edge
  int markingImageX = 0;
};

// The look of a row from its state, the texts of its state and marking columns and the
// widths of the four columns.
FloorRowLook floorRowLook(bool selected, bool current, const std::string& stateText,
                          const std::string& markingText, const std::array<int, 4>& widths);

class CImageListCtrl : public CListCtrl {
 public:
  // The column-0 text of the current floor; its row is painted in the current colour.
  CString currentFloorText;
  void DrawItem(LPDRAWITEMSTRUCT drawItem) override;
};

}  // namespace trlv
