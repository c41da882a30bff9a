// acedGetInput answers the latest input: the name of an anonymous block just made by
// acdbEntMake, or a keyword typed after it.
#include <gtest/gtest.h>

#include <string>

#include "adsapi.h"
#include "docapi.h"
#include "edapi.h"
#include "testing/editor_input.h"

namespace {

// Makes an anonymous block of one line; its name is what acedGetInput answers next.
void makeAnonymousBlock() {
  ads_point origin{0, 0, 0}, end{1, 0, 0};
  ResbufPtr block(acutBuildList(RTDXF0, "BLOCK", 2, "*U", 70, 1, 10, origin, 0));
  ResbufPtr line(acutBuildList(RTDXF0, "LINE", 10, origin, 11, end, 0));
  ResbufPtr blockEnd(acutBuildList(RTDXF0, "ENDBLK", 0));
  ASSERT_EQ(acdbEntMake(block.get()), RTNORM);
  ASSERT_EQ(acdbEntMake(line.get()), RTNORM);
  ASSERT_EQ(acdbEntMake(blockEnd.get()), RTNORM);
}

std::string input() {
  char text[64] = "";
  EXPECT_EQ(acedGetInput(text, sizeof text), RTNORM);
  return text;
}

TEST(LatestInput, TheBlockNameOrAKeywordTypedAfterIt) {
  trlvtest::EditorInput queue;
  trlvhost::openDocument();
  makeAnonymousBlock();
  EXPECT_EQ(input().rfind("*U", 0), 0u);
  makeAnonymousBlock();
  acedInitGet(0, "Yes No");
  queue << "N";
  char keyword[16] = "";
  ASSERT_EQ(acedGetKword("\nSure? [Yes/No]: ", keyword, sizeof keyword), RTNORM);
  EXPECT_EQ(input(), "No");
  trlvhost::closeAllDocuments();
}

}  // namespace
