// The user's own settings of the rendering export, kept as texts in the per-user registry
// under "Software\QuendaSoftware\Variabili", with built-in defaults for values never written.
#pragma once

#include <string>

namespace trlv {

// Fills the outputs the caller gives (the others may be null): first with the value's
// default when the name is a known one, then with what the registry holds — the text as it
// is, and the real and the integer read from its start when they can be. Every failure
// leaves the defaults and is silent.
void readRegistryVariable(const char* name, int* integer, double* real, std::string* text);

// Stores one value as text: the integer when given ("%d"), else the real ("%f"), else the
// text. A key that cannot be made leaves the value unwritten, silently.
void writeRegistryVariable(const char* name, const int* integer, const double* real,
                           const char* text);

}  // namespace trlv
