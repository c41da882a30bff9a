// Bitmap handles: BMP headers, LoadBitmap, LoadImage, DeleteObject, GetObject.
#include "platform/bitmaps.h"

#include <cstring>
#include <fstream>
#include <set>

#include "platform/host_path.h"
#include "platform/resource_library.h"

namespace trlvhost {

namespace {

// Gives out bitmap handles for BMP files and answers questions about them from the header alone.
// LoadBitmap and LoadImage find a path and pass it to loadBitmapFile, which enters the new handle
// in one shared set. The other functions look a handle up in that set before they read through it,
// so a null, foreign or deleted handle is recognised by its address only. DeleteObject takes the
// handle out and frees it.
std::set<HBITMAP>& liveBitmaps() {
  static std::set<HBITMAP> bitmaps;
  return bitmaps;
}

std::uint32_t readLE(const unsigned char* p, int bytes) {
  std::uint32_t value = 0;
  // Starts at the highest byte: 36 01 gives 0x0136.
  for (int i = bytes - 1; i >= 0; --i) value = (value << 8) | p[i];
  return value;
}

// The 14-byte file header and the first 16 bytes of the info header.
constexpr std::size_t headerBytes = 30;
constexpr std::uint32_t smallestInfoHeader = 12;

}  // namespace

HBITMAP loadBitmapFile(const std::string& path, const std::string& name) {
  std::ifstream in(path, std::ios::binary);
  unsigned char header[headerBytes];
  // A file shorter than 30 bytes is refused here, so the fixed offsets below all lie within data
  // that was read.
  if (!in.read(reinterpret_cast<char*>(header), sizeof header)) return nullptr;
  if (header[0] != 'B' || header[1] != 'M') return nullptr;
  std::uint32_t infoSize = readLE(header + 14, 4);
  if (infoSize < smallestInfoHeader) return nullptr;
  auto bitmap = new HBITMAP__;
  bitmap->name = name;
  bitmap->path = path;
  // The 12-byte header has 16-bit width and height, with the depth at 24; the longer ones have
  // 32-bit sizes, with the depth at 28.
  if (infoSize == smallestInfoHeader) {
    bitmap->width = static_cast<LONG>(readLE(header + 18, 2));
    bitmap->height = static_cast<LONG>(readLE(header + 20, 2));
    bitmap->bitsPerPixel = static_cast<WORD>(readLE(header + 24, 2));
  } else {
    bitmap->width = static_cast<LONG>(readLE(header + 18, 4));
    auto height = static_cast<std::int32_t>(readLE(header + 22, 4));
    // A negative height marks rows stored from the top down; the handle keeps the size without the
    // sign.
    bitmap->height = height < 0 ? -height : height;
    bitmap->bitsPerPixel = static_cast<WORD>(readLE(header + 28, 2));
  }
  bool plausible = bitmap->width > 0 && bitmap->height > 0 && bitmap->bitsPerPixel >= 1 &&
                   bitmap->bitsPerPixel <= 32;
  if (!plausible) {
    // The handle is not in the set yet, so freeing it here is enough.
    delete bitmap;
    return nullptr;
  }
  liveBitmaps().insert(bitmap);
  return bitmap;
}

std::string bitmapName(HBITMAP bitmap) {
  if (bitmap == nullptr) return "none";
  return isBitmap(bitmap) ? bitmap->name : "invalid";
}

bool isBitmap(HBITMAP bitmap) { return liveBitmaps().count(bitmap) > 0; }

}  // namespace trlvhost

HBITMAP LoadBitmap(HINSTANCE resources, const char* name) {
  trlvhost::ResourceLibrary* library = trlvhost::libraryOf(resources);
  if (library == nullptr) return nullptr;
  auto file = library->findBitmapFile(name);
  if (!file) return nullptr;
  // An integer resource is a number carried in the pointer and must not be read as text; resource
  // 101 gets the label "101".
  std::string label = IS_INTRESOURCE(name) ? std::to_string(reinterpret_cast<std::uintptr_t>(name)) : name;
  return trlvhost::loadBitmapFile(*file, label);
}

HANDLE LoadImage(HINSTANCE resources, const char* name, UINT type, int /*cx*/, int /*cy*/, UINT flags) {
  if (type != IMAGE_BITMAP || name == nullptr) return nullptr;
  if ((flags & LR_LOADFROMFILE) == 0) return LoadBitmap(resources, name);
  // As on the platform, a file whose name differs in letter case only is the same file.
  std::string path = trlvhost::existingPathIgnoringCase(trlvhost::toHostPath(name));
  return trlvhost::loadBitmapFile(path, trlvhost::baseName(path));
}

BOOL DeleteObject(HANDLE object) {
  auto bitmap = static_cast<HBITMAP>(object);
  // erase finds nothing for null, an unknown handle or a second delete, so delete runs once per
  // bitmap.
  if (trlvhost::liveBitmaps().erase(bitmap) == 0) return FALSE;
  delete bitmap;
  return TRUE;
}

int GetObject(HANDLE object, int size, void* out) {
  auto bitmap = static_cast<HBITMAP>(object);
  if (!trlvhost::isBitmap(bitmap) || out == nullptr || size < static_cast<int>(sizeof(BITMAP))) return 0;
  BITMAP info{};
  info.bmWidth = bitmap->width;
  info.bmHeight = bitmap->height;
  info.bmPlanes = 1;
  info.bmBitsPixel = bitmap->bitsPerPixel;
  // Rows are padded to whole 4-byte units: 10 pixels of 24 bits are 240 bits, (240 + 31) / 32 = 8
  // units, 32 bytes.
  info.bmWidthBytes = ((bitmap->width * bitmap->bitsPerPixel + 31) / 32) * 4;
  std::memcpy(out, &info, sizeof info);
  return static_cast<int>(sizeof info);
}
