// What a command whose feature is not built yet does: it says so on the command line.
#pragma once

namespace trlv {

// Prints "<what> is not available yet." on a line of its own.
void reportNotAvailable(const char* what);

}  // namespace trlv

// Defines the handler cmd_LOCAL of the command GLOBAL as not available yet.
#define TRLV_PENDING_COMMAND(LOCAL, GLOBAL) \
  void cmd_##LOCAL() { ::trlv::reportNotAvailable(GLOBAL); }
