// The system registry: the named host services a module looks up with acrxSysRegistry.
#include "rx/class_dictionary.h"
#include "rx/module_loader.h"

AcRxDictionary* acrxSysRegistry() {
  static trlvhost::NamedObjects registry = [] {
    trlvhost::NamedObjects r;
    r.atPut("ClassDictionary", &trlvhost::classDictionary());
    r.atPut("DynamicLinker", &trlvhost::dynamicLinker());
    return r;
  }();
  return &registry;
}
