// A drawing file's bytes mapped for a read: the bytes as written, given-back pages read again,
// and the files that cannot be mapped read whole or refused as a whole read refuses them.
#include <gtest/gtest.h>

#include <unistd.h>

#include <string>

#include "io/atomic_file.h"
#include "io/mapped_file.h"
#include "testing/temp_folder.h"

using namespace trlvhost;

TEST(MappedFile, GivesTheBytesAgainAfterTheirPagesAreGivenBack) {
  trlvhost::test::TempFolder folder;
  std::string content;
  const auto page = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
  for (std::size_t i = 0; content.size() < 3 * page + 17; ++i) content += std::to_string(i) + "\n";
  ASSERT_TRUE(writeFileAtomically(folder.file("big.dxf"), content).ok());
  MappedFile file;
  ASSERT_TRUE(file.open(folder.file("big.dxf")).ok());
  ASSERT_EQ(file.bytes(), content);
  file.releaseBefore(file.bytes().data() + 2 * page + 5);
  file.releaseBefore(file.bytes().data());  // nothing before the start
  EXPECT_EQ(file.bytes(), content);
}

TEST(MappedFile, ReadsWhatCannotBeMappedAndRefusesWhatCannotBeRead) {
  trlvhost::test::TempFolder folder;
  ASSERT_TRUE(writeFileAtomically(folder.file("empty.dxf"), "").ok());
  struct Case {
    const char* name;
    std::string path;
    Acad::ErrorStatus status;
  };
  const Case cases[] = {
      {"empty file", folder.file("empty.dxf"), Acad::eOk},
      {"missing file", folder.file("missing.dxf"), Acad::eFileNotFound},
      {"folder", folder.path(), Acad::eFileAccessErr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MappedFile file;
    IoResult result = file.open(c.path);
    EXPECT_EQ(result.status, c.status) << result.message;
    EXPECT_TRUE(file.bytes().empty());
    file.releaseBefore(file.bytes().data());
  }
}
