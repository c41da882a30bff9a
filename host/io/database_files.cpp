// The drawing file methods of AcDbDatabase: .dxf and the host's binary .dwg, by extension.
#include "io/drawing_files.h"

#include "transcript.h"

namespace {

// Failures are told in the transcript, as the platform prints them on its command line.
Acad::ErrorStatus reported(const trlvhost::IoResult& result) {
  if (!result.ok()) trlvhost::transcript().write("\n" + result.message);
  return result.status;
}

}  // namespace

Acad::ErrorStatus AcDbDatabase::readDwgFile(const char* fileName) {
  return reported(trlvhost::readDrawingFile(*this, fileName ? fileName : ""));
}

Acad::ErrorStatus AcDbDatabase::dxfIn(const char* fileName) {
  return reported(
      trlvhost::readDrawingFile(*this, fileName ? fileName : "", trlvhost::DrawingFormat::Dxf));
}

Acad::ErrorStatus AcDbDatabase::saveAs(const char* fileName) {
  std::string path = fileName ? fileName : "";
  Acad::ErrorStatus es = reported(trlvhost::writeDrawingFile(*this, path));
  if (es == Acad::eOk) setFilename(path);
  return es;
}

Acad::ErrorStatus AcDbDatabase::dxfOut(const char* fileName) const {
  return reported(
      trlvhost::writeDrawingFile(*this, fileName ? fileName : "", trlvhost::DrawingFormat::Dxf));
}
