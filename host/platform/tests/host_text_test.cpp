// The host's text helpers: trimming at each end, suffixes in any case, copies into callers'
// buffers cut to their size.
#include <gtest/gtest.h>

#include <string>

#include "platform/host_path.h"
#include "platform/host_text.h"

namespace trlvhost {
namespace {

TEST(HostText, TrimsOnlyTheGivenCharactersAtTheGivenEnds) {
  struct Case {
    const char* name;
    std::string_view text, start, end, both;
  };
  const Case cases[] = {
      {"blanks both sides", " \ta b\t ", "a b\t ", " \ta b", "a b"},
      {"nothing to trim", "a", "a", "a", "a"},
      {"all blanks", " \t ", "", "", ""},
      {"empty", "", "", "", ""},
      {"inner blanks kept", "a  b", "a  b", "a  b", "a  b"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(trimStart(c.text, " \t"), c.start);
    EXPECT_EQ(trimEnd(c.text, " \t"), c.end);
    EXPECT_EQ(trimmedOf(c.text, " \t"), c.both);
  }
  EXPECT_EQ(trimmedOf("\r\nline\r\n", "\r\n"), "line");
  EXPECT_EQ(trimBlanks(" \t\r\n 12 \r\n"), "12");
  // Blanks inside stay; a text of blanks only, or none, trims to nothing.
  EXPECT_EQ(trimBlanks("\ta b\n"), "a b");
  EXPECT_EQ(trimBlanks("x"), "x");
  EXPECT_EQ(trimBlanks(" \r\n\t"), "");
  EXPECT_EQ(trimBlanks(""), "");
}

TEST(HostText, CaseChangesOnlyAsciiLetters) {
  EXPECT_EQ(upperAscii("Line_2d-x"), "LINE_2D-X");
  EXPECT_EQ(lowerAscii("Line_2D-X"), "line_2d-x");
  // Bytes of a UTF-8 name stay as they are.
  EXPECT_EQ(upperAscii("w\xc3\xa4nde"), "W\xc3\xa4NDE");
  EXPECT_EQ(upperAscii(""), "");
}

TEST(HostText, SuffixesAndExtensionsMatchInAnyCase) {
  EXPECT_TRUE(endsWithIgnoringCase("trlvObjBmp.DLL", ".dll"));
  EXPECT_TRUE(endsWithIgnoringCase(".dll", ".dll"));
  EXPECT_FALSE(endsWithIgnoringCase("dll", ".dll"));
  EXPECT_FALSE(endsWithIgnoringCase("a.dl", ".dll"));
  // An extension alone names no file of that kind.
  EXPECT_TRUE(hasExtension("Plan.DXF", ".dxf"));
  EXPECT_FALSE(hasExtension(".dxf", ".dxf"));
  EXPECT_FALSE(hasExtension("plan.dxf.bak", ".dxf"));
}

TEST(HostText, CopiesCutToTheBufferAndAlwaysEndWithANull) {
  struct Case {
    const char* name;
    int size;
    int copied;
    const char* expected;
  };
  const Case cases[] = {
      {"room to spare", 8, 5, "walls"},
      {"exactly the text and its null", 6, 5, "walls"},
      {"cut", 4, 3, "wal"},
      {"room for the null only", 1, 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string buffer(8, 'x');
    EXPECT_EQ(copyToBuffer("walls", buffer.data(), c.size), c.copied);
    EXPECT_STREQ(buffer.c_str(), c.expected);
  }
  char untouched[2] = {'x', 'x'};
  EXPECT_EQ(copyToBuffer("walls", untouched, 0), 0);
  EXPECT_EQ(untouched[0], 'x');
  EXPECT_EQ(copyToBuffer("walls", nullptr, 8), 0);
}

}  // namespace
}  // namespace trlvhost
