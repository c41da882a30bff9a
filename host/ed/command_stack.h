// The host's command stack: every command the host and the modules registered, by group.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "edapi.h"

namespace trlvhost {

class RegisteredCommand : public AcEdCommand {
 public:
  RegisteredCommand(std::string group, std::string global, std::string local, int flags,
                    AcRxFunctionPtr function, int code, void* module)
      : m_group(std::move(group)), m_global(std::move(global)), m_local(std::move(local)),
        m_flags(flags), m_function(function), m_code(code), m_module(module) {}
  const char* globalName() const override { return m_global.c_str(); }
  const char* localName() const override { return m_local.c_str(); }
  const char* groupName() const override { return m_group.c_str(); }
  int commandFlags() const override { return m_flags; }
  AcRxFunctionPtr functionAddr() const override { return m_function; }
  int functionCode() const override { return m_code; }
  // The module that registered the command (null: the host or a test).
  void* module() const { return m_module; }

 private:
  std::string m_group, m_global, m_local;
  int m_flags;
  AcRxFunctionPtr m_function;
  int m_code;
  void* m_module;
};

class CommandStack : public AcEdCommandStack {
 public:
  Acad::ErrorStatus addCommand(const char* cmdGroupName, const char* cmdGlobalName,
                               const char* cmdLocalName, int commandFlags,
                               AcRxFunctionPtr functionAddr, AcEdUIContext* UIContext,
                               int fcode, void* hResourceHandle,
                               AcEdCommand** cmdPtrRet) override;
  AcEdCommand* lookupGlobalCmd(const char* cmdName) const override;
  AcEdCommand* lookupLocalCmd(const char* cmdName) const override;
  AcEdCommand* lookupCmd(const char* cmdName, bool globalFlag) const override;
  Acad::ErrorStatus removeCmd(const char* cmdGroupName, const char* cmdGlobalName) override;
  Acad::ErrorStatus removeGroup(const char* groupName) override;

  // Removes every group but the host's own (tests).
  void removeModuleGroups();

 private:
  std::vector<std::unique_ptr<RegisteredCommand>> m_commands;
};

// The group of the host's own commands.
inline constexpr const char* kHostCommandGroup = "ACAD";

// The stack, also reachable as the system registry entry "ACAD_REGISTERED_COMMANDS".
CommandStack& commandStack();

// What the user typed at the Command: prompt, without its prefixes: "'" transparent, "_" the
// global name, "." the host's own command ("._LINE", "_.LINE").
struct CommandWord {
  std::string name;
  bool transparent = false;
  bool globalOnly = false;
};
CommandWord splitCommandWord(std::string_view typed);
// The command for a typed word: the global name, "_" + global name, the local name.
AcEdCommand* findCommand(const CommandWord& word);

}  // namespace trlvhost
