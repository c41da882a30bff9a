// Applying a value to an expression's running value.
#include "objects/expressions/pending_operator.h"

#include <cmath>

#include "core/geometry/tolerance.h"

namespace trlv {

void applyPendingOperator(PendingOperator& op, double& running, double value) {
  switch (op) {
    case PendingOperator::Assign:
      running = value;
      break;
    case PendingOperator::Multiply:
      running *= value;
      break;
    case PendingOperator::Divide:
      // The test on the size lets negative divisors through: 6 by -2 gives -3, while 6 by 0 gives
      // 0, not infinity.
      running = std::fabs(value) < EPS ? 0.0 : running / value;
      break;
    case PendingOperator::ValuePresent:
      break;
  }
  // Until the caller sets another operator, further values are dropped: Assign with 4, then 5,
  // leaves 4.
  op = PendingOperator::ValuePresent;
}

}  // namespace trlv
