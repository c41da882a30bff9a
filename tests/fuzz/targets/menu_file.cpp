// A menu file as CUILOAD reads it.
#include "cmds/menu_file.h"
#include "fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  trlvhost::parseMenuText(std::string(trlvfuzz::asText(data, size)));
  return 0;
}
