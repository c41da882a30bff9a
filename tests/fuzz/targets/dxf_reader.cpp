// A DXF file from another program: read as a drawing is opened, then written back, since
// whatever was read must also save.
#include "drawing_file_target.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  trlvfuzz::readAndWriteBack("input.dxf", data, size);
  return 0;
}
