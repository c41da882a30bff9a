// The rows of the command table: what the registrar tells the host of each command.
//
// Both editions register the shared rows, then the full edition the rows of the full edition
// only (core/fullonly/full_command_table.h), then both the menu command "TRALVOMENU" last.
#pragma once

#include <span>

#include "edapi.h"

namespace trlv {

constexpr int kModal = ACRX_CMD_MODAL;
constexpr int kTransparent = ACRX_CMD_TRANSPARENT;
constexpr int kPickSetRedraw = ACRX_CMD_USEPICKSET | ACRX_CMD_REDRAW;

struct CommandRow {
  const char* globalName;  // typed in any language; as a rule "TRLV" and the local name
  const char* localName;
  int flags;
  AcRxFunctionPtr handler;
};

// Positions 1-138 of the table, in order.
std::span<const CommandRow> sharedCommandRows();
// The last row of both editions.
const CommandRow& menuCommandRow();

}  // namespace trlv
