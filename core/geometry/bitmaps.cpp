// Loading bitmaps from the resource libraries and from files.
#include "core/geometry/bitmaps.h"

#include <optional>

#include "core/geometry/support_files.h"

namespace trlv {
namespace {

HBITMAP fileBitmap(const std::string& path) {
  return static_cast<HBITMAP>(LoadImage(nullptr, path.c_str(), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE));
}

}  // namespace

HBITMAP loadLibraryBitmap(const char* library, const std::string& bitmapName) {
  std::optional<std::string> path = findSupportFile(library);
  if (!path) return nullptr;
  HINSTANCE resources = AfxLoadLibrary(path->c_str());
  if (resources == nullptr) return nullptr;
  HBITMAP bitmap = LoadBitmap(resources, bitmapName.c_str());
  // The bitmap outlives its library; a failed free leaves the library loaded, nothing worse.
  (void)AfxFreeLibrary(resources);
  return bitmap;
}

HBITMAP loadObjectBitmap(const std::string& folder, const std::string& prefix,
                         const std::string& name) {
  if (HBITMAP bitmap = loadLibraryBitmap(kObjectBitmapLibrary, prefix + name)) return bitmap;
  std::optional<std::string> path = findSupportFile((folder + name + ".BMP").c_str());
  return path ? fileBitmap(*path) : nullptr;
}

HBITMAP loadTexturePreview(const std::string& folder, const std::string& name) {
  if (HBITMAP bitmap = fileBitmap(folder + "/trlvAnteprime/_" + name + ".BMP")) return bitmap;
  return loadLibraryBitmap(kTextureLibrary, "IDB_" + name);
}

}  // namespace trlv
