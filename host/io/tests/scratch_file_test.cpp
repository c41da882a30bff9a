// Scratch files give back what was put in them, in order, and leave nothing in their folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "io/scratch_file.h"
#include "testing/temp_folder.h"

namespace {

using trlvhost::ScratchFile;

// Checks that a ScratchFile gives back the appended bytes in order and that its folder looks empty
// while it is open and afterwards. The first test runs open, two appends and copyTo over sizes
// around the copy piece; the second opens in a folder that does not exist. Texts come from
// patterned, so lost, repeated or swapped bytes show up in the comparison.
bool folderIsEmpty(const std::string& folder) { return std::filesystem::is_empty(folder); }

// A text of size bytes that tells each place from its neighbours.
std::string patterned(std::size_t size, char seed) {
  std::string text(size, '\0');
  // The step of 7 alone would repeat after 256 bytes; i / 251 shifts the later stretches. With
  // seed 'a' (97), place 0 holds 97 and place 256 holds 98.
  for (std::size_t i = 0; i < size; ++i) text[i] = static_cast<char>(seed + i * 7 + i / 251);
  return text;
}

TEST(ScratchFile, GivesBackItsBytesInOrder) {
  constexpr std::size_t kPiece = 1 << 20;  // what the file copies out at a time
  struct Case {
    const char* name;
    std::size_t first;
    std::size_t second;
  };
  const Case cases[] = {
      {"nothing", 0, 0},
      {"a byte", 1, 0},
      {"two small appends", 17, 4096},
      {"exactly one piece", kPiece, 0},
      {"one byte past a piece", kPiece, 1},
      {"several pieces", 3 * kPiece + 5, kPiece / 2},
  };
  trlvhost::test::TempFolder folder;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string first = patterned(c.first, 'a');
    const std::string second = patterned(c.second, 'k');
    ScratchFile scratch;
    ASSERT_TRUE(scratch.open(folder.path()).ok());
    ASSERT_TRUE(scratch.append(first));
    ASSERT_TRUE(scratch.append(second));
    EXPECT_TRUE(folderIsEmpty(folder.path())) << "a scratch file has no name";
    std::string copied = "head:";
    trlvhost::TextSink sink(copied);
    // 5 is the length of "head:", the text already in the string.
    sink.appendFrom(5);
    ASSERT_TRUE(scratch.copyTo(sink));
    // A plain comparison keeps megabytes of text out of a failure message.
    EXPECT_TRUE(copied == "head:" + first + second);
  }
  EXPECT_TRUE(folderIsEmpty(folder.path()));
}

TEST(ScratchFile, AFolderThatTakesNoFileIsNamed) {
  trlvhost::test::TempFolder folder;
  const std::string missing = folder.file("missing");
  ScratchFile scratch;
  trlvhost::IoResult result = scratch.open(missing);
  EXPECT_FALSE(result.ok());
  EXPECT_EQ(result.status, Acad::eFileAccessErr);
  EXPECT_NE(result.message.find("\"" + missing + "\""), std::string::npos) << result.message;
  // After a failed open, append has to fail too and leave an error code.
  EXPECT_FALSE(scratch.append("bytes"));
  EXPECT_NE(scratch.error(), 0);
}

}  // namespace
