// The command stack.
#include "ed/command_stack.h"

#include <strings.h>

#include <algorithm>

#include "rx/module_loader.h"

namespace trlvhost {
namespace {

// Keeps the registered commands in one vector, in order of registration, and finds them by
// scanning it without regard to case. A typed word passes through splitCommandWord, and
// findCommand looks the result up by global name and, unless an underscore was typed, by local
// name. The stack owns its commands, so a pointer handed out by addCommand or a lookup dangles
// once removeCmd, removeGroup or removeModuleGroups erases that command.
bool sameName(const std::string& a, const char* b) { return strcasecmp(a.c_str(), b) == 0; }

bool isEmpty(const char* text) { return text == nullptr || *text == '\0'; }

// Registers the stack under its system registry name when the host library loads.
[[maybe_unused]] const bool kRegistered = [] {
  // commandStack() builds the stack on first use, so its address is valid here whatever order the
  // static initializers of the program run in.
  acrxSysRegistry()->atPut("ACAD_REGISTERED_COMMANDS", &commandStack());
  return true;
}();

}  // namespace

Acad::ErrorStatus CommandStack::addCommand(const char* cmdGroupName, const char* cmdGlobalName,
                                           const char* cmdLocalName, int commandFlags,
                                           AcRxFunctionPtr functionAddr,
                                           AcEdUIContext* /*UIContext*/, int fcode,
                                           void* /*hResourceHandle*/, AcEdCommand** cmdPtrRet) {
  // Cleared before the checks, so that a caller who ignores the status finds null after a refusal
  // and not a stale pointer.
  if (cmdPtrRet != nullptr) *cmdPtrRet = nullptr;
  if (isEmpty(cmdGroupName) || isEmpty(cmdGlobalName) || functionAddr == nullptr) {
    return Acad::eInvalidInput;
  }
  const char* local = isEmpty(cmdLocalName) ? cmdGlobalName : cmdLocalName;
  for (const auto& held : m_commands) {
    // Global and local names share one space across the groups. With LINE/LINIE registered, a new
    // command called "linie" in either role is refused, even in another group; otherwise one typed
    // word could name two commands.
    const bool clash = sameName(std::string(held->globalName()), cmdGlobalName) ||
                       sameName(std::string(held->globalName()), local) ||
                       sameName(std::string(held->localName()), cmdGlobalName) ||
                       sameName(std::string(held->localName()), local);
    if (clash) return Acad::eDuplicateKey;
  }
  m_commands.push_back(std::make_unique<RegisteredCommand>(
      cmdGroupName, cmdGlobalName, local, commandFlags, functionAddr, fcode, activeModule()));
  // The pointer survives later registrations: when the vector grows it moves the unique_ptrs, not
  // the commands they own.
  if (cmdPtrRet != nullptr) *cmdPtrRet = m_commands.back().get();
  return Acad::eOk;
}

AcEdCommand* CommandStack::lookupGlobalCmd(const char* cmdName) const {
  if (isEmpty(cmdName)) return nullptr;
  for (const auto& held : m_commands) {
    if (strcasecmp(held->globalName(), cmdName) == 0) return held.get();
  }
  return nullptr;
}

AcEdCommand* CommandStack::lookupLocalCmd(const char* cmdName) const {
  if (isEmpty(cmdName)) return nullptr;
  for (const auto& held : m_commands) {
    if (strcasecmp(held->localName(), cmdName) == 0) return held.get();
  }
  return nullptr;
}

AcEdCommand* CommandStack::lookupCmd(const char* cmdName, bool globalFlag) const {
  AcEdCommand* found = lookupGlobalCmd(cmdName);
  // addCommand refuses clashing names, so no word can match one command's global name and
  // another's local name; the order of the two scans does not change the result.
  if (found == nullptr && !globalFlag) found = lookupLocalCmd(cmdName);
  return found;
}

Acad::ErrorStatus CommandStack::removeCmd(const char* cmdGroupName, const char* cmdGlobalName) {
  if (isEmpty(cmdGroupName) || isEmpty(cmdGlobalName)) return Acad::eKeyNotFound;
  // Both names must match, so a command asked for under the wrong group stays registered and the
  // caller gets eKeyNotFound.
  auto it = std::find_if(m_commands.begin(), m_commands.end(), [&](const auto& held) {
    return strcasecmp(held->groupName(), cmdGroupName) == 0 &&
           strcasecmp(held->globalName(), cmdGlobalName) == 0;
  });
  if (it == m_commands.end()) return Acad::eKeyNotFound;
  m_commands.erase(it);
  return Acad::eOk;
}

Acad::ErrorStatus CommandStack::removeGroup(const char* groupName) {
  if (isEmpty(groupName)) return Acad::eKeyNotFound;
  const auto before = m_commands.size();
  std::erase_if(m_commands, [&](const auto& held) {
    return strcasecmp(held->groupName(), groupName) == 0;
  });
  // An unchanged size means the group had no commands, which is reported in the same way as an
  // empty group name.
  return m_commands.size() == before ? Acad::eKeyNotFound : Acad::eOk;
}

void CommandStack::removeModuleGroups() {
  std::erase_if(m_commands, [](const auto& held) {
    return strcasecmp(held->groupName(), kHostCommandGroup) != 0;
  });
}

CommandStack& commandStack() {
  static CommandStack stack;
  return stack;
}

CommandWord splitCommandWord(std::string_view typed) {
  CommandWord word;
  // Strips the prefixes in whatever order and number they come: "'_.LINE" gives LINE with both
  // flags set. A dot leaves no flag behind, and a word made of prefixes alone gives an empty name,
  // which the lookups answer with null.
  while (!typed.empty() && (typed.front() == '\'' || typed.front() == '_' || typed.front() == '.')) {
    if (typed.front() == '\'') word.transparent = true;
    if (typed.front() == '_') word.globalOnly = true;
    typed.remove_prefix(1);
  }
  word.name = std::string(typed);
  return word;
}

AcEdCommand* findCommand(const CommandWord& word) {
  return commandStack().lookupCmd(word.name.c_str(), word.globalOnly);
}

}  // namespace trlvhost

#include "rx/host_class.h"
TRLV_HOST_CLASS(AcEdCommand, AcRxObject, "", nullptr)
TRLV_HOST_CLASS(AcEdCommandStack, AcRxObject, "", nullptr)
