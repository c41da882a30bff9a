// Registration of the module's commands with the host's command stack.
#include "core/commands/command_registrar.h"

#include "core/lifecycle/host_binding.h"

namespace trlv {
namespace {

constexpr int kNoFunctionCode = -1;

void registerRows(AcEdCommandStack& stack, std::span<const CommandRow> rows) {
  for (const CommandRow& row : rows) {
    // A refused name is silent by design: that command is then simply not available.
    (void)stack.addCommand(kCommandGroup, row.globalName, row.localName, row.flags, row.handler,
                           nullptr, kNoFunctionCode, nullptr, nullptr);
  }
}

}  // namespace

void registerCommands(std::span<const CommandRow> fullOnly) {
  AcEdCommandStack* stack = commandStack();
  if (stack == nullptr) return;
  registerRows(*stack, sharedCommandRows());
  registerRows(*stack, fullOnly);
  registerRows(*stack, std::span<const CommandRow>(&menuCommandRow(), 1));
}

void removeCommands() {
  AcEdCommandStack* stack = commandStack();
  // A group that is gone already (nothing was registered) leaves nothing to remove.
  if (stack != nullptr) (void)stack->removeGroup(kCommandGroup);
}

}  // namespace trlv
