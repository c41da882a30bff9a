// Pictures of the object library and of the rendering textures: from the resource libraries
// trlvObjBmp.dll and trlvPovTexture.dll, or from BMP files. The caller owns a bitmap answered
// and frees it with DeleteObject; null when none is found.
#pragma once

#include <string>

#include "platformapi.h"

namespace trlv {

inline constexpr const char* kObjectBitmapLibrary = "trlvObjBmp.dll";
inline constexpr const char* kTextureLibrary = "trlvPovTexture.dll";

// [main thread] The bitmap of that name in the resource library found on the support path;
// null when either is missing.
HBITMAP loadLibraryBitmap(const char* library, const std::string& bitmapName);

// [main thread] The bitmap prefix + name of the object library, else the file
// folder + name + ".BMP" found on the support path.
HBITMAP loadObjectBitmap(const std::string& folder, const std::string& prefix,
                         const std::string& name);

// [main thread] The preview folder/trlvAnteprime/_name.BMP, else the bitmap "IDB_" + name of
// the texture library.
HBITMAP loadTexturePreview(const std::string& folder, const std::string& name);

}  // namespace trlv
