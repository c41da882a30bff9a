// The expression of a computed parameter as a definition file gives it, evaluated in an open
// drawing over parameters of both kinds (values and texts), at an array step.
#include "docapi.h"
#include "fuzz_input.h"
#include "objects/expressions/expressions.h"

namespace {

trlv::ParameterList fuzzParameters() {
  trlv::ParameterList list;
  for (int number = 1; number <= 12; ++number) {
    trlv::ParameterRecord record;
    record.number = number;
    record.value = number * 0.5 - 2.0;
    if (number % 3 == 0) {
      record.typeLetter = 'S';
      record.text = number == 9 ? "" : "Standard";
    }
    trlv::setParameter(record, list);
  }
  return list;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const trlv::ParameterList parameters = fuzzParameters();
  trlvhost::openDocument();
  double value = 0.0;
  std::string text;
  trlv::evaluateParameterExpression(true, 10.0, trlvfuzz::asText(data, size), value, text,
                                    parameters, 2);
  trlvhost::closeAllDocuments();
  trlvfuzz::forgetTranscript();
  return 0;
}
