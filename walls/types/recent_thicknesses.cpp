// The recent wall thicknesses.
#include "walls/types/recent_thicknesses.h"

#include <algorithm>

namespace trlv {

void PushRecentThickness(TRLV_SPESSMURI& record, double value) {
  auto& recent = record.thicknesses();
  // Exact: the value offered is one of the texts the list was filled from.
  auto match = std::find(recent.rbegin(), recent.rend(), value);
  if (match != recent.rend()) {
    *match = recent.front();
  } else {
    std::copy_backward(recent.begin(), recent.end() - 1, recent.end());
  }
  recent.front() = value;
}

}  // namespace trlv
