// Evaluating one expression, and all the computed parameters of a list in their order.
#include "edapi.h"
#include "objects/expressions/expressions.h"

namespace trlv {
namespace {

// Parameters 0 to 30 are declarations and system values that no expression recomputes; 20
// alone among them is computed like the others.
constexpr int kLastReservedNumber = 30;
constexpr int kComputedReservedNumber = 20;

bool evaluated(const ParameterRecord& record, const ParameterList* skip) {
  if (record.kind != kComputed) return false;
  if (record.number <= kLastReservedNumber && record.number != kComputedReservedNumber) {
    return false;
  }
  return skip == nullptr || findParameter(record.number, *skip) == nullptr;
}

}  // namespace

int evaluateParameterExpression(bool scaled, double unitFactor, std::string_view expression,
                                double& value, std::string& text, const ParameterList& list,
                                int step) {
  text.clear();
  ExpressionCursor cursor{expression, list, step};
  double result = evaluateExpression(kWholeExpression, text, cursor);
  if (cursor.error) return -1;
  value = scaled ? result * unitFactor : result;
  return 1;
}

int evaluateComputedParameters(ParameterList& list, double unitFactor,
                               const ParameterList* skip) {
  for (ParameterRecord& record : list) {
    if (evaluated(record, skip)) {
      std::string text;
      if (evaluateParameterExpression(record.scaled != 0, unitFactor, record.description,
                                      record.value, text, list, 0) != 1) {
        acutPrintf("\n%s: %s", kInvalidCodeMessage, record.description.c_str());
        return -1;
      }
      if (!text.empty()) {
        record.typeLetter = 'S';
        record.text = text;
      }
    }
    if (record.trace != 0) {
      acutPrintf("\n-%d=%s = %f = %s", record.number, record.description.c_str(), record.value,
                 record.text.c_str());
    }
  }
  return 1;
}

}  // namespace trlv
