// What the host's own commands leave for code to ask: the menu groups CUILOAD loaded.
#pragma once

// [main thread] True when a menu group of that name (case ignored) was loaded by CUILOAD in
// this session.
bool acedIsMenuGroupLoaded(const char* pszGroupName);
