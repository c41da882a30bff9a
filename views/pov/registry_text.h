// Text values of other programs' per-user registry keys (the renderer's, the shell folders).
#pragma once

#include <optional>
#include <string>

namespace trlv {

// [main thread] The text value of the per-user key; none when the key cannot be opened or the
// value is missing or no text.
std::optional<std::string> readRegistryText(const char* key, const char* value);

}  // namespace trlv
