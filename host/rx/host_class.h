// Registration of the host's own runtime classes (AcDbObject, AcDbLine, ...).
//
// TRLV_HOST_CLASS(CLASS, PARENT, DXFNAME, CONSTRUCTOR) defines CLASS::desc() and
// CLASS::isA(), and registers the class in the class dictionary when the host library loads,
// so that readers can find every host class by its DXF name before any code touched it.
// DXFNAME is "" for classes that no file names; CONSTRUCTOR is null for abstract classes.
#pragma once

#include "rxapi.h"

namespace trlvhost {

// The descriptor of a host class, made and put in the class dictionary on first call.
AcRxClass* registerHostClass(const char* name, AcRxClass* parent, const char* dxfName,
                             AcRxPseudoConstructor constructor);

// The registered class whose DXF name is dxfName (case-insensitive); null when none.
AcRxClass* findClassByDxfName(const char* dxfName);

template <class T>
AcRxObject* constructHostObject() {
  return new T();
}

}  // namespace trlvhost

#define TRLV_HOST_CLASS(CLASS, PARENT, DXFNAME, CONSTRUCTOR)                          \
  AcRxClass* CLASS::desc() {                                                          \
    static AcRxClass* descriptor =                                                    \
        trlvhost::registerHostClass(#CLASS, PARENT::desc(), DXFNAME, CONSTRUCTOR);    \
    return descriptor;                                                                \
  }                                                                                   \
  AcRxClass* CLASS::isA() const { return CLASS::desc(); }                             \
  namespace {                                                                         \
  [[maybe_unused]] const AcRxClass* const kRegistered##CLASS = CLASS::desc();         \
  }

// A concrete class made by its default constructor.
#define TRLV_HOST_CONCRETE_CLASS(CLASS, PARENT, DXFNAME) \
  TRLV_HOST_CLASS(CLASS, PARENT, DXFNAME, &trlvhost::constructHostObject<CLASS>)
