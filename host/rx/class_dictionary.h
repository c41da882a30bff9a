// The class dictionary on the host side: the dictionary itself and the clean-up of the
// classes a module registered.
#pragma once

#include <string>
#include <vector>

#include "rx/named_objects.h"

namespace trlvhost {

// [main thread] The dictionary behind the system registry entry "ClassDictionary". It holds
// every descriptor under its class name and owns the descriptors made by newAcRxClass.
NamedObjects& classDictionary();

// [main thread] Removes and deletes the classes that the module appId registered (through
// newAcRxClass while its acrxEntryPoint ran) and still holds; returns their names. The loader
// calls it after kUnloadAppMsg so that no descriptor keeps a pseudo-constructor of an
// unloaded module.
std::vector<std::string> removeModuleClasses(void* appId);

}  // namespace trlvhost
