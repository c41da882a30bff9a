// Runtime classes, the system registry and application messages of the host.
//
// Every class the host or a module registers has one AcRxClass descriptor, kept in the
// class dictionary (the system registry entry "ClassDictionary") under its class name.
// Text is UTF-8 throughout the host API.
#pragma once

#include <cstdint>
#include <string>

class AcRxClass;
class AcRxDictionary;

namespace AcRx {
// Application messages delivered to a module's acrxEntryPoint.
enum AppMsgCode {
  kNullMsg = 0,
  kInitAppMsg = 1,
  kUnloadAppMsg = 2,
  kLoadDwgMsg = 3,
  kUnloadDwgMsg = 4,
  kInvkSubrMsg = 5,
};
enum AppRetCode { kRetOK = 0, kRetError = 3 };
}  // namespace AcRx

// The base of every runtime object. Ownership of derived objects is the caller's unless an
// API says the host takes it.
class AcRxObject {
 public:
  virtual ~AcRxObject() = default;
  static AcRxClass* desc();
  static AcRxObject* cast(const AcRxObject* inPtr) { return const_cast<AcRxObject*>(inPtr); }
  virtual AcRxClass* isA() const;
  bool isKindOf(const AcRxClass* aClass) const;
};

// Declares desc(), cast() and isA() of a runtime class.
#define ACRX_DECLARE_MEMBERS(CLASS_NAME)                            \
 public:                                                            \
  static AcRxClass* desc();                                         \
  static CLASS_NAME* cast(const AcRxObject* inPtr) {                \
    return (inPtr == nullptr || !inPtr->isKindOf(CLASS_NAME::desc())) \
               ? nullptr                                            \
               : (CLASS_NAME*)inPtr;                                \
  }                                                                 \
  AcRxClass* isA() const override

using AcRxPseudoConstructor = AcRxObject* (*)();

// A class descriptor. [main thread] Owned by the class dictionary from newAcRxClass until
// deleteAcRxClass.
class AcRxClass : public AcRxObject {
 public:
  AcRxClass(std::string name, AcRxClass* parent, int dwgVersion, int maintenanceVersion,
            int proxyFlags, AcRxPseudoConstructor constructor, std::string dxfName,
            std::string appName);
  ~AcRxClass() override;
  static AcRxClass* desc();
  AcRxClass* isA() const override;

  const char* name() const { return m_name.c_str(); }
  const char* dxfName() const { return m_dxfName.c_str(); }
  const char* appName() const { return m_appName.c_str(); }
  AcRxClass* myParent() const { return m_parent; }
  int dwgVersion() const { return m_dwgVersion; }
  int maintenanceVersion() const { return m_maintenanceVersion; }
  int proxyFlags() const { return m_proxyFlags; }
  // A new instance from the pseudo-constructor; null when the class has none. Caller owns it.
  AcRxObject* create() const { return m_constructor ? m_constructor() : nullptr; }
  bool isDerivedFrom(const AcRxClass* other) const;
  // The parent named at registration, resolved by acrxBuildClassHierarchy.
  const std::string& parentName() const { return m_parentName; }
  void setParent(AcRxClass* parent) { m_parent = parent; }
  void setParentName(std::string name) { m_parentName = std::move(name); }

 private:
  std::string m_name;
  std::string m_parentName;
  AcRxClass* m_parent;
  int m_dwgVersion;
  int m_maintenanceVersion;
  int m_proxyFlags;
  AcRxPseudoConstructor m_constructor;
  std::string m_dxfName;
  std::string m_appName;
};

// A dictionary of named runtime objects. The system registry and the class dictionary are
// dictionaries; they do not own what they hold unless said.
class AcRxDictionary : public AcRxObject {
  ACRX_DECLARE_MEMBERS(AcRxDictionary);

  virtual AcRxObject* at(const char* key) const = 0;
  // Stores newValue under key and returns the object it replaced (null when new).
  virtual AcRxObject* atPut(const char* key, AcRxObject* newValue) = 0;
  // Removes key and returns the object it held (null when absent).
  virtual AcRxObject* remove(const char* key) = 0;
  virtual bool has(const char* key) const = 0;
  virtual std::uint32_t numEntries() const = 0;
};

// The loader of modules (the system registry entry "DynamicLinker"). An app id is the packet
// a module gets with its application messages.
class AcRxDynamicLinker : public AcRxObject {
  ACRX_DECLARE_MEMBERS(AcRxDynamicLinker);

  // [main thread] A module is locked when loaded, and may be unloaded only after it unlocked
  // itself with the packet of kInitAppMsg. False when appId is not a loaded module.
  virtual bool unlockApplication(void* appId) = 0;
  virtual bool lockApplication(void* appId) = 0;
  virtual bool isApplicationLocked(const char* moduleName) const = 0;
  virtual bool registerAppMDIAware(void* appId) = 0;
  // [main thread] Loads a module by name from the module folder ("<name>.so") or by a path
  // with a '/', checks its API version and sends kInitAppMsg. Returns false, with the reason
  // in the transcript, when it cannot; printIt also reports success there.
  virtual bool loadModule(const char* moduleName, bool printIt = false) = 0;
  // [main thread, not from the module's own entry point] Sends kUnloadAppMsg and unloads;
  // refused while the module is locked or when it answers with an error.
  virtual bool unloadModule(const char* moduleName, bool printIt = false) = 0;
};

// [main thread] The system registry. The host fills "ClassDictionary" (an AcRxDictionary of
// class descriptors) and "DynamicLinker" (the AcRxDynamicLinker) when it loads; the editor
// puts "ACAD_REGISTERED_COMMANDS" (the command stack) and "AcEditor" (the editor) there with
// acrxSysRegistry()->atPut when it starts. The registry owns none of its objects.
AcRxDictionary* acrxSysRegistry();
#define acrxClassDictionary \
  AcRxDictionary::cast(acrxSysRegistry()->at("ClassDictionary"))
#define acrxDynamicLinker \
  AcRxDynamicLinker::cast(acrxSysRegistry()->at("DynamicLinker"))

// [main thread] Registers a class under className, child of parentClassName (linked now when
// the parent is registered, else by acrxBuildClassHierarchy). When the class dictionary
// already holds className, nothing is made and the descriptor it holds is returned, so the
// caller can tell its own class from another one of the same name. Null without a name. The
// class dictionary owns the new descriptor until deleteAcRxClass.
AcRxClass* newAcRxClass(const char* className, const char* parentClassName, int dwgVersion,
                        int maintenanceVersion, int proxyFlags,
                        AcRxPseudoConstructor pseudoConstructor, const char* dxfName,
                        const char* appName, void* appNameChangeFunc = nullptr);
// [main thread] Removes a descriptor made by newAcRxClass from the class dictionary and deletes
// it; its child classes lose their parent until the next acrxBuildClassHierarchy. Host classes
// and descriptors the dictionary does not hold are refused with a note in the transcript.
void deleteAcRxClass(AcRxClass* pClassObj);
// [main thread] Links every class without a parent to the class its parent name names; a
// parent that is not registered, or that would close a loop, is noted in the transcript.
void acrxBuildClassHierarchy();
// [any time] Prints the text (printf format) to the transcript and to standard error and ends
// the process at once with a non-zero status; no destructor runs.
[[noreturn]] void acrx_abort(const char* format, ...) __attribute__((format(printf, 1, 2)));

// The two exports every module defines.
extern "C" AcRx::AppRetCode acrxEntryPoint(AcRx::AppMsgCode msg, void* appId);
extern "C" int acrxGetApiVersion();
