/*
 * Passes the bytes through a scratch file into a fresh database; a failed read skips both saves,
 * but the transcript is cleared either way.
 */
#include "drawing_file_target.h"

#include "dbapi.h"
#include "fuzz_input.h"
#include "io/drawing_files.h"

namespace trlvfuzz {

void readAndWriteBack(std::string_view fileName, const uint8_t* data, size_t size) {
  const std::string path = writeScratchFile(fileName, data, size);
  AcDbDatabase db(false);
  if (trlvhost::readDrawingFile(db, path).ok()) {
    trlvhost::writeDrawingFile(db, scratchFolder() + "/output.dxf");
    trlvhost::writeDrawingFile(db, scratchFolder() + "/output.dwg");
  }
  forgetTranscript();
}

}  // namespace trlvfuzz
