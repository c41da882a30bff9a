// The operator an expression holds between two values, and how a value meets it. The object
// engine's expressions and the wall engine's layer expressions share it.
#pragma once

namespace trlv {

enum class PendingOperator { Assign, Multiply, Divide, ValuePresent };

// Applies value to running as the operator says: Assign sets it, Multiply multiplies it,
// Divide divides it (a divisor whose size is below EPS makes it 0), ValuePresent leaves it.
// The operator is ValuePresent afterwards.
void applyPendingOperator(PendingOperator& op, double& running, double value);

}  // namespace trlv
