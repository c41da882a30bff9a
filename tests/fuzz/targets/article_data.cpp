// The article data file <SFILEARTICOLI>.STF: the attribute values of a symbol by its name.
#include "fuzz_input.h"
#include "support_scratch.h"
#include "utilities/symbols/article_data.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  trlvfuzz::useScratchAsSupport();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string path = trlvfuzz::writeScratchFile("BART.STF", data, size);
  trlv::ArticleValues values = trlv::defaultArticleValues("IP1");
  (void)trlv::readArticleValues(path, "IP1", values);
  trlvfuzz::forgetTranscript();
  return 0;
}
