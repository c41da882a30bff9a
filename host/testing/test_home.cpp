// Every test program runs with a home folder of its own in the build tree, however it is
// started (through ctest or by hand): what falls back on the home folder, such as the
// documents folder where the render exports keep their include files, never reaches the
// user's. Compiled into each test program, not the testing library, so that it always links.
#include <stdlib.h>

#include <filesystem>
#include <system_error>

namespace {

const bool kOwnHome = [] {
  std::error_code ec;
  std::filesystem::create_directories(TRLV_TEST_HOME, ec);
  return setenv("HOME", TRLV_TEST_HOME, 1) == 0;
}();

}  // namespace
