// The system variables the editor reads and keeps (LASTPOINT, ANGBASE, ANGDIR, PICKBOX,
// ELEVATION, CMDECHO, ERRNO, MODEMACRO, LIMCHECK, LIMMIN, LIMMAX), read through the host's
// variable table with neutral values (0, the origin, "") for a variable it lacks.
#pragma once

#include <string>

#include "geapi.h"

namespace trlvhost {

double editorReal(const char* name);
int editorInt(const char* name);
AcGePoint3d editorPoint(const char* name);
std::string editorString(const char* name);
// The host's own settings (LASTPOINT, ERRNO), set without notifications.
void setEditorInt(const char* name, int value);
void setEditorPoint(const char* name, const AcGePoint3d& value);

}  // namespace trlvhost
