// Drawing files, host side: read a .dxf or .dwg file into a database, write one from it.
// The AcDbDatabase methods (readDwgFile, dxfIn, saveAs, dxfOut) go through these and tell
// failures in the transcript; callers that report elsewhere (the shell) use these directly.
#pragma once

#include <optional>
#include <string>

#include "io/io_result.h"

namespace trlvhost {

enum class DrawingFormat { Dxf, Binary };

// .dxf or .dwg (any case); nullopt for another extension.
std::optional<DrawingFormat> drawingFormatOf(const std::string& fileName);

// [no object of target open] Reads the file into a fresh database and, only when all of it
// was read, moves that content into target (its reactors and the document stay). A failure
// leaves target exactly as it was. What the host skipped is told in one transcript note.
// Without a format, the extension decides.
IoResult readDrawingFile(AcDbDatabase& target, const std::string& path,
                         std::optional<DrawingFormat> format = std::nullopt);

// [no object of db open for write] Writes the whole drawing to a temporary file beside path
// and renames it over path: a failure leaves the old file. Without a format, the extension
// decides. Success makes path the drawing's file name when it is a save (saveAs).
IoResult writeDrawingFile(const AcDbDatabase& db, const std::string& path,
                          std::optional<DrawingFormat> format = std::nullopt);

}  // namespace trlvhost
