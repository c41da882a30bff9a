// A hatch pattern file: every pattern it names read and turned into hatch lines, as HATCH
// does with the user's scale and angle.
#include "cmds/pattern_file.h"
#include "fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string path = trlvfuzz::writeScratchFile("input.pat", data, size);
  for (const std::string& name : trlvhost::patternNames(path)) {
    trlvhost::PatternLookup lookup = trlvhost::readPatternFile(path, name);
    if (lookup.ok()) trlvhost::hatchPatternLines(lookup.pattern, 2.0, 0.5, true);
  }
  trlvfuzz::forgetTranscript();
  return 0;
}
