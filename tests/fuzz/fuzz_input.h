// What every fuzz target shares: one scratch folder per process, where the input is written
// under the file name its reader looks for, and the transcript kept from growing.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace trlvfuzz {

// [main thread] A folder of its own for this process, made on first use and removed at
// exit: every target writes the same few names into it again and again.
const std::string& scratchFolder();

// Writes the input as the file name in the scratch folder and gives its full path.
std::string writeScratchFile(std::string_view name, const uint8_t* data, size_t size);

// The input as text, bytes as they are (readers of text files get what a file would give).
inline std::string_view asText(const uint8_t* data, size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

// Forgets what the readers told the transcript, so that a long run does not grow with it.
void forgetTranscript();

}  // namespace trlvfuzz
