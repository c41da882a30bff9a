// Symbol table names: what a name may hold, and the unique names of anonymous blocks.
#pragma once

#include <string>

class AcDbDatabase;

namespace trlvhost {

// The host's rule for table record names (acdbSNValid): 1 to 255 characters, no control
// character and none of < > / \ " : ; ? * | , = ` (the vertical bar allowed when asked,
// for the names of xref-dependent records).
bool isValidSymbolName(const char* name, bool allowVerticalBar = false);

// A block name "*U<n>" (letter 'U') or "*D<n>" (letter 'D') not used in db's block table.
// Numbers only grow within a database, so a name freed by a purge is not given again.
std::string newAnonymousBlockName(AcDbDatabase* db, char letter);

// True for "*U", "*D" and the like: the name asks for a new anonymous name when added.
bool isAnonymousRequest(const char* name);

}  // namespace trlvhost
