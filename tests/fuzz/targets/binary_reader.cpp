// A binary drawing of this host, damaged or hand-made: read as a drawing is opened, then
// written back.
#include "drawing_file_target.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  trlvfuzz::readAndWriteBack("input.dwg", data, size);
  return 0;
}
