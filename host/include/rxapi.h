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

// The loader of modules (the system registry entry "DynamicLinker").
class AcRxDynamicLinker : public AcRxObject {
  ACRX_DECLARE_MEMBERS(AcRxDynamicLinker);

  // A module may be unloaded only after it unlocked itself with the packet of kInitAppMsg.
  virtual bool unlockApplication(void* appId) = 0;
  virtual bool lockApplication(void* appId) = 0;
  virtual bool isApplicationLocked(const char* moduleName) const = 0;
  virtual bool registerAppMDIAware(void* appId) = 0;
  // Loads a module by name from the module folder, checks its API version and sends
  // kInitAppMsg. Returns false, with the reason in the transcript, when it cannot.
  virtual bool loadModule(const char* moduleName, bool printIt = false) = 0;
  // Sends kUnloadAppMsg and unloads; refused while the module is locked.
  virtual bool unloadModule(const char* moduleName, bool printIt = false) = 0;
};

AcRxDictionary* acrxSysRegistry();
#define acrxClassDictionary \
  AcRxDictionary::cast(acrxSysRegistry()->at("ClassDictionary"))
#define acrxDynamicLinker \
  AcRxDynamicLinker::cast(acrxSysRegistry()->at("DynamicLinker"))

// Registers a class under className, child of parentClassName (resolved now when known, else
// by acrxBuildClassHierarchy). Returns the existing descriptor when the name is taken.
AcRxClass* newAcRxClass(const char* className, const char* parentClassName, int dwgVersion,
                        int maintenanceVersion, int proxyFlags,
                        AcRxPseudoConstructor pseudoConstructor, const char* dxfName,
                        const char* appName, void* appNameChangeFunc = nullptr);
// Removes a descriptor from the class dictionary and deletes it.
void deleteAcRxClass(AcRxClass* pClassObj);
void acrxBuildClassHierarchy();
// Prints the text to the transcript and ends the process with a non-zero status.
[[noreturn]] void acrx_abort(const char* format, ...);

// The two exports every module defines.
extern "C" AcRx::AppRetCode acrxEntryPoint(AcRx::AppMsgCode msg, void* appId);
extern "C" int acrxGetApiVersion();
