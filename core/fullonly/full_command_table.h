// The rows of the 30 commands of the full edition only (positions 139-168 of the table).
#pragma once

#include <span>

#include "core/commands/command_table.h"

namespace trlv {

std::span<const CommandRow> fullOnlyCommandRows();

}  // namespace trlv
