// The two drawing file targets: the input opened as a drawing file of the name's format, and
// a drawing that opened saved again in both formats.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace trlvfuzz {

void readAndWriteBack(std::string_view fileName, const uint8_t* data, size_t size);

}  // namespace trlvfuzz
