// Copying and searching arrays of texts.
#include "core/geometry/string_arrays.h"

#include <strings.h>

namespace trlv {

// Replaces one list of texts with another and finds a text by linear search.
void copyStringArray(const StringArray& source, StringArray& destination) {
  if (&source == &destination) return;
  destination.assign(source.begin(), source.end());
}

int findStringInArray(const StringArray& array, std::string_view text) {
  for (std::size_t i = 0; i < array.size(); ++i) {
    const std::string& element = array[i];
    // Lengths must match first: comparing text.size() characters alone would accept "Walls" for
    // "wall".
    if (element.size() == text.size() &&
        strncasecmp(element.data(), text.data(), text.size()) == 0)
      return static_cast<int>(i);
  }
  return -1;
}

}  // namespace trlv
