// Arrays of texts: copying one into another and finding a text without regard to case.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace trlv {

using StringArray = std::vector<std::string>;

// The destination becomes the source's elements in order.
void copyStringArray(const StringArray& source, StringArray& destination);

// The index of the first element equal to text without regard to case; -1 when absent.
int findStringInArray(const StringArray& array, std::string_view text);

}  // namespace trlv
