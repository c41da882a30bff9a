// The pictures of the library's slots, loaded from BMP files: a slot's own preview beside
// its drawing, else the program's pictures for a slot without preview or without drawing.
#pragma once

#include <string>

#include "uiapi.h"
#include "utilities/catalogue/catalogue_state.h"

namespace trlv {

inline constexpr const char* kSelectionFramePicture = "trvcatsel.bmp";
inline constexpr const char* kNoPreviewPicture = "trvcatnos.bmp";
inline constexpr const char* kEmptySlotPicture = "trvcatlib.bmp";

// [main thread] The BMP file at the path; null when missing or unreadable. Caller frees.
HBITMAP loadBitmapFile(const std::string& path);
// [main thread] The preview name.bmp of the catalogue folder, else trvcatnos.bmp.
HBITMAP slotPreview(const CatalogueFolders& folders, const std::string& name);
// [main thread] The preview of a slot with drawing, trvcatlib.bmp for one without.
HBITMAP slotBitmap(const CatalogueFolders& folders, const CatalogueSlot& slot);

// A picture control's bitmap, owned here and freed when replaced or at the end.
class OwnedBitmap {
 public:
  OwnedBitmap() = default;
  ~OwnedBitmap() { reset(nullptr); }
  OwnedBitmap(const OwnedBitmap&) = delete;
  OwnedBitmap& operator=(const OwnedBitmap&) = delete;
  // Shows the bitmap in the control (nothing changes for null).
  void show(CStatic& control, HBITMAP bitmap);
  // Shows the bitmap, owned from then on, or fallback (owned elsewhere) when it is null.
  void showOr(CStatic& control, HBITMAP bitmap, HBITMAP fallback);

 private:
  void reset(HBITMAP bitmap);
  HBITMAP m_bitmap = nullptr;
};

}  // namespace trlv
