// The system variables the editor reads and keeps (LASTPOINT, ANGBASE, ANGDIR, PICKBOX,
// ELEVATION, CMDECHO, CMDNAMES, ERRNO, MODEMACRO, LIMCHECK, LIMMIN, LIMMAX), reached through
// these few functions so that the editor does not depend on how the variables are stored.
#pragma once

#include <string>

#include "geapi.h"

namespace trlvhost {

double editorReal(const char* name);
int editorInt(const char* name);
AcGePoint3d editorPoint(const char* name);
std::string editorString(const char* name);
void setEditorInt(const char* name, int value);
void setEditorPoint(const char* name, const AcGePoint3d& value);
// Host-kept variables the user cannot set (CMDNAMES).
void setEditorString(const char* name, const std::string& value);
// Back to the start values (tests).
void resetEditorVars();

}  // namespace trlvhost

struct resbuf;
namespace trlvhost {
// The variable's value (a string result points into the store until the next set); false
// when the name is unknown.
bool editorVarGet(const char* name, resbuf& value);
// RTNORM, or RTERROR for an unknown name or a value of the wrong type.
int editorVarSet(const char* name, const resbuf& value);
}  // namespace trlvhost
