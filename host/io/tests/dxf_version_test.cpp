// The release a drawing's DXF file is written at, and how its text is held.
#include <gtest/gtest.h>

#include "io/dxf_version.h"

namespace {

struct Case {
  const char* read;
  const char* written;
  bool utf8;
};

TEST(DxfVersion, TheReleaseReadFromR2000OnAndR2000Before) {
  const Case cases[] = {
      {"AC1009", "AC1015", false},  // R12: the host writes R2000's layout
      {"AC1015", "AC1015", false},  {"AC1018", "AC1018", false}, {"AC1021", "AC1021", true},
      {"AC1032", "AC1032", true},   {" AC1027 ", "AC1027", true},  // as a file's line may hold it
      {"", "AC1015", false},        {"R2018", "AC1015", false},   {"AC10321", "AC1015", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.read);
    const std::string written = trlvhost::versionToWrite(c.read);
    EXPECT_EQ(written, c.written);
    EXPECT_EQ(trlvhost::holdsUtf8Text(written), c.utf8);
  }
}

}  // namespace
