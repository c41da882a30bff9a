// The steps the object commands share: inserting objects of a definition named by the user,
// replacing objects by them, and editing a definition's parameter sets to insert with one.
#pragma once

#include <string>

#include "adsapi.h"

namespace trlv {

// How an insertion of a named definition starts.
struct NamedInsert {
  bool offerModifyReplace = true;
  bool storeAsLast = false;         // the definition file becomes ULTIMO_FMASTER
  const char* setName = nullptr;    // the parameter set to take, or null for the last values
  const ads_name* source = nullptr;  // an object whose stored values are taken over
};

// [in a command] Inserts objects of the definition (mode 0, system parameters loaded, the
// file's defaults): 1000 when the user chose Replace, else 0.
int insertNamedObject(const std::string& name, const NamedInsert& request);

// [in a command] Replaces the objects the user selects by objects of the definition.
void replaceByNamedObject(const std::string& name);

// [in a command] Inserts as the object command does once it has the name: with the values
// asked first when SET_PARINIZIALEOBJ is set, and the replace flow when the user chose it.
void insertAsObjectCommand(const std::string& name, bool storeAsLast);

// [in a command] Runs the parameter sets editor of the definition; when it was closed to
// insert with a set (and the file already had its sets), inserts one object with that set.
void editSetsAndInsert(const std::string& name);

}  // namespace trlv
