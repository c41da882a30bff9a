// The pictures of the library's slots.
#include "utilities/catalogue/dialogs/slot_pictures.h"

namespace trlv {

// Chooses a slot's picture in steps, from the block's own preview to the program's shared
// pictures, and keeps what is shown alive for its control. Each load makes a new handle that the
// caller has to free, which the dialogs do by handing it to an OwnedBitmap.
HBITMAP loadBitmapFile(const std::string& path) {
  return static_cast<HBITMAP>(LoadImage(nullptr, path.c_str(), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE));
}

HBITMAP slotPreview(const CatalogueFolders& folders, const std::string& name) {
  if (HBITMAP own = loadBitmapFile(catalogueReadPath(folders.catalogue, name + ".bmp"))) return own;
  return loadBitmapFile(folders.programData + kNoPreviewPicture);
}

HBITMAP slotBitmap(const CatalogueFolders& folders, const CatalogueSlot& slot) {
  if (slot.drawingPresent) return slotPreview(folders, slot.name);
  return loadBitmapFile(folders.programData + kEmptySlotPicture);
}

void OwnedBitmap::show(CStatic& control, HBITMAP bitmap) {
  if (bitmap == nullptr) return;
  // The control gets the new bitmap before reset deletes the old one, so it is not left with a
  // deleted handle.
  control.SetBitmap(bitmap);
  reset(bitmap);
}

void OwnedBitmap::showOr(CStatic& control, HBITMAP bitmap, HBITMAP fallback) {
  control.SetBitmap(bitmap != nullptr ? bitmap : fallback);
  // Only bitmap is taken over; when it is null, the old one is still freed and the fallback stays
  // with its owner.
  reset(bitmap);
}

void OwnedBitmap::reset(HBITMAP bitmap) {
  // The bitmap passed in must not be the one already held, which is deleted here.
  if (m_bitmap != nullptr) DeleteObject(m_bitmap);
  m_bitmap = bitmap;
}

}  // namespace trlv
