// Reading and writing drawing files: choosing the format, the fresh database, the atomic write.
#include "io/drawing_files.h"

#include "db/database_events.h"
#include "db/entities/block_nesting.h"
#include "io/atomic_file.h"
#include "io/binary_drawing.h"
#include "io/dxf_drawing_reader.h"
#include "io/dxf_drawing_writer.h"
#include "io/mapped_file.h"
#include "platform/host_path.h"
#include "transcript.h"

namespace trlvhost {
namespace {

IoResult unknownFormat(const std::string& path) {
  return IoResult::failure(Acad::eInvalidInput,
                           "\"" + path + "\" is neither a .dxf nor a .dwg drawing file");
}

// Only a failure is reworded: a message "X" from reading a.dxf becomes cannot read "a.dxf": X,
// while its status stays as it was. A success passes through untouched.
IoResult about(const std::string& doing, const std::string& path, IoResult result) {
  if (!result.ok()) result.message = "cannot " + doing + " \"" + path + "\": " + result.message;
  return result;
}

}  // namespace

std::optional<DrawingFormat> drawingFormatOf(const std::string& fileName) {
  if (hasExtension(fileName, ".dxf")) return DrawingFormat::Dxf;
  if (hasExtension(fileName, ".dwg")) return DrawingFormat::Binary;
  return std::nullopt;
}

IoResult readDrawingFile(AcDbDatabase& target, const std::string& path,
                         std::optional<DrawingFormat> format) {
  // A format given by the caller wins over the extension. With neither, the refusal comes before
  // the file is opened.
  if (!format) format = drawingFormatOf(path);
  if (!format) return unknownFormat(path);
  MappedFile file;
  IoResult result = file.open(path);
  if (!result.ok()) return result;
  // Everything is read into this local database, so each failure before swapContent leaves target
  // untouched.
  AcDbDatabase fresh(false);
  deferExtents(fresh);
  SkipLog skipped;
  // Holds file by reference and is called while the readers run, so file must outlive them. The
  // places passed must point into its mapping.
  auto readUpTo = [&file](const char* place) { file.releaseBefore(place); };
  result = *format == DrawingFormat::Dxf ? readDxfDrawing(file.bytes(), fresh, skipped, readUpTo)
                                         : readBinaryDrawing(file.bytes(), fresh, skipped, readUpTo);
  // What the read made of the zeros past a new end is no drawing of the file.
  if (IoResult whole = file.whole(); !whole.ok()) result = std::move(whole);
  // A failure from whole() has by now replaced whatever the reader returned, even a parse error.
  if (result.ok()) {
    // Ends what deferExtents began, before the content moves into target; a failed read drops
    // fresh unsettled.
    settleExtents(fresh);
    Acad::ErrorStatus es = target.swapContent(fresh);
    if (es != Acad::eOk) {
      result = IoResult::failure(es, "an object of the drawing is open");
    }
  }
  if (!result.ok()) return about("read", path, std::move(result));
  // Set only after the swap, so a failed read keeps the old file name. The search below also needs
  // the new content in target.
  target.setFilename(path);
  // Drawing such a block stops at the reference that would repeat it.
  for (const std::string& name : blocksHoldingThemselves(target)) {
    skipped.skip("reference of block \"" + name + "\" within itself (not followed)");
  }
  if (!skipped.empty()) transcript().write(skipped.note(path));
  return result;
}

// The file name held by db is not changed here.
IoResult writeDrawingFile(const AcDbDatabase& db, const std::string& path,
                          std::optional<DrawingFormat> format) {
  if (!format) format = drawingFormatOf(path);
  if (!format) return unknownFormat(path);
  // The refusals of writeFileAtomically name the file already.
  return writeFileAtomically(path, [&](FileSink& sink) {
    return about("write", path, *format == DrawingFormat::Dxf ? writeDxfDrawing(db, sink)
                                                               : writeBinaryDrawing(db, sink, sink.folder()));
  });
}

}  // namespace trlvhost
