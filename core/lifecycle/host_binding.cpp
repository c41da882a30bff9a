// The binding of the host's command stack, editor and reactor base classes by release.
#include "core/lifecycle/host_binding.h"

namespace trlv {
namespace {

// Null when there is no dictionary, no entry of that name, or an entry that is not a class
// descriptor; the isKindOf test is what makes the cast valid.
AcRxClass* classByName(const char* name) {
  AcRxDictionary* classes = acrxClassDictionary;
  AcRxObject* entry = classes == nullptr ? nullptr : classes->at(name);
  return entry != nullptr && entry->isKindOf(AcRxClass::desc()) ? static_cast<AcRxClass*>(entry)
                                                                 : nullptr;
}

// The values are matched to the members of HostClasses by position, and all have the same type, so
// a swapped pair would still compile.
HostClasses classesFromLibrary() {
  return {AcEdCommandStack::desc(), AcEditor::desc(), AcEditorReactor::desc(),
          AcApDocManagerReactor::desc(), AcDbDatabaseReactor::desc()};
}

// Same order as classesFromLibrary. A name the host does not know leaves a null member, which
// firstMissing then reports.
HostClasses classesFromDictionary() {
  return {classByName("AcEdCommandStack"), classByName("AcEditor"),
          classByName("AcEditorReactor"), classByName("AcApDocManagerReactor"),
          classByName("AcDbDatabaseReactor")};
}

// The name of the first class left unbound, in the order of HostClasses.
std::string firstMissing(const HostClasses& c) {
  struct Slot {
    const AcRxClass* bound;
    const char* name;
  };
  // This order decides which name is reported: with editor and databaseReactor both null the
  // answer is "AcEditor".
  const Slot slots[] = {{c.commandStack, "AcEdCommandStack"},
                        {c.editor, "AcEditor"},
                        {c.editorReactor, "AcEditorReactor"},
                        {c.docManagerReactor, "AcApDocManagerReactor"},
                        {c.databaseReactor, "AcDbDatabaseReactor"}};
  for (const Slot& slot : slots) {
    if (slot.bound == nullptr) return slot.name;
  }
  // The empty name is what HostBinding::ok() takes as success.
  return {};
}

// Built on first use. Until setHostBinding runs its classes are null, so commandStack() and
// hostEditor() answer null.
HostBinding& current() {
  static HostBinding binding;
  return binding;
}

// A null class rejects the object as well, so an unbound class never lets an unchecked pointer
// through to the casts below.
AcRxObject* registryObjectOf(const char* key, const AcRxClass* bound) {
  AcRxObject* object = acrxSysRegistry()->at(key);
  return object != nullptr && bound != nullptr && object->isKindOf(bound) ? object : nullptr;
}

}  // namespace

// Only builds the binding; the accessors below see it once it is passed to setHostBinding.
HostBinding bindHost(int hostRelease) {
  HostBinding binding;
  binding.classes = hostRelease >= 19 ? classesFromLibrary() : classesFromDictionary();
  binding.missing = firstMissing(binding.classes);
  return binding;
}

const HostBinding& hostBinding() { return current(); }
void setHostBinding(const HostBinding& binding) { current() = binding; }

AcEdCommandStack* commandStack() {
  return static_cast<AcEdCommandStack*>(
      registryObjectOf("ACAD_REGISTERED_COMMANDS", current().classes.commandStack));
}

AcEditor* hostEditor() {
  return static_cast<AcEditor*>(registryObjectOf("AcEditor", current().classes.editor));
}

}  // namespace trlv
