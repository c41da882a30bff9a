// The point sequences of the drafting utilities.
#include "utilities/common/point_sequence.h"

#include <string>

#include "core/geometry/polygon_input.h"

namespace trlv {

// Runs the shared polygon input with an Undo keyword and passes its count through unchanged.
int inputPointSequence(const char* firstPrompt, PointList& points, bool removeDuplicates) {
  std::string keyword;
  PointNode* input = nullptr;
  bool closed = false;
  const int count = inputPolygonPoints("Undo", firstPrompt, "[Undo]Point number", keyword, input, closed, true,
                                        removeDuplicates);
  // The list changes hands whatever the count, so points owns it on cancel too.
  points.reset(input);
  return count;
}

}  // namespace trlv
