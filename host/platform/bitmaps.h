// Bitmaps: the handles the host gives out for BMP files (their size and depth are read;
// nothing is drawn) and what a handle shows in the transcript.
#pragma once

#include <string>

#include "platformapi.h"

namespace trlvhost {

// [main thread] A new bitmap of the BMP file; null when it is missing or not a BMP the host
// reads (uncompressed or RLE, 1 to 32 bits). The caller frees it with DeleteObject.
HBITMAP loadBitmapFile(const std::string& path, const std::string& name);
// [main thread] The name the bitmap was loaded by (resource name, or file name); "none" for
// null, "invalid" for a handle that is not a live bitmap.
std::string bitmapName(HBITMAP bitmap);
// [main thread] True for a live bitmap handle.
bool isBitmap(HBITMAP bitmap);

}  // namespace trlvhost

struct HBITMAP__ {
  std::string name;
  std::string path;
  LONG width = 0;
  LONG height = 0;
  WORD bitsPerPixel = 0;
};
