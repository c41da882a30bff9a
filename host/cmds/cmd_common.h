// What the host's commands share: messages on the command line, entities added to the current
// space, selections as object ids, system variables read, drawing files named and replaced,
// numbers written as the command line shows them.
#pragma once

#include <string>
#include <vector>

#include "dbapi.h"

namespace trlvhost {

// Writes a message on the command line (a leading "\n" starts a new line).
void commandMessage(const std::string& text);
// Writes an error on the command line and fails the step: the command could not do its work
// (a file not written, an object not made), so the run of the input fails naming it.
void commandError(const std::string& text);

// [db working] Adds the entity to the current space; the database takes it (it is closed).
// On failure the entity is deleted and the status returned.
Acad::ErrorStatus appendToCurrentSpace(AcDbDatabase& db, AcDbEntity* entity, AcDbObjectId& id);

// Asks for objects ("Select objects:" and the usual modes); false when nothing was selected
// or the user cancelled.
bool selectObjects(std::vector<AcDbObjectId>& ids);

// The system variable's short value; fallback when it is unset or of another type.
int intVar(const char* name, int fallback);

// A drawing file name: ".dwg" added when it has no extension.
std::string drawingPath(std::string name);
// False when the drawing file exists and the user keeps it; EXPERT 2 and above replace it
// without asking. A folder is never replaced: false, and the step fails saying so.
bool mayReplaceDrawing(const std::string& path);
// A folder, or a name ending in a separator: no drawing can be written there.
bool isFolderTarget(const std::string& path);
// Says that nothing is written into that folder; the step fails.
void refuseFolderTarget(const std::string& path);

// A number as default prompts show it: "%.4f" ("1.0000").
std::string promptNumber(double value);
// An angle in radians as degrees, as prompts show it ("0", "45").
std::string promptDegrees(double radians);

}  // namespace trlvhost
