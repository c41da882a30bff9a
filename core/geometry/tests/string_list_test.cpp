// Name lists: sorted insertion by character code, lookups without regard to case.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/geometry/string_list.h"

namespace trlv {

namespace {
std::vector<std::string> namesOf(const StringNode* head) {
  std::vector<std::string> out;
  for (; head != nullptr; head = head->next) out.emplace_back(head->text.get());
  return out;
}
}  // namespace

TEST(StringLists, SortedInsertionIgnoresNamesAlreadyThereInAnyCase) {
  StringList list(addStringSorted("b", nullptr, 1));
  list.reset(addStringSorted("A", list.release(), 2));
  list.reset(addStringSorted("a", list.release(), 3));
  list.reset(addStringSorted("", list.release(), 4));
  EXPECT_EQ(namesOf(list.get()), (std::vector<std::string>{"A", "b"}));
  list.reset(addStringSorted("B2", list.release(), 5));  // 'B' sorts before 'b' by code
  list.reset(addStringSorted("Z", list.release(), 6));
  EXPECT_EQ(namesOf(list.get()), (std::vector<std::string>{"A", "B2", "Z", "b"}));
}

TEST(StringLists, AppendFindAndLookup) {
  StringList list(appendStringNode("Walls", nullptr, 10));
  list.reset(appendStringNode("", list.release(), 11));
  list.reset(appendStringNode("roofs", list.release(), 12));
  EXPECT_EQ(namesOf(list.get()), (std::vector<std::string>{"Walls", "roofs"}));
  EXPECT_EQ(lookupStringValue("WALLS", list.get()), 10);
  EXPECT_EQ(lookupStringValue("Roofs", list.get()), 12);
  EXPECT_EQ(lookupStringValue("stairs", list.get()), -1);
  EXPECT_EQ(findStringNode("stairs", list.get()), nullptr);
  EXPECT_EQ(freeStringList(list.release()), nullptr);
}

// What the copies promise: their own text, and the old one released (the leak checker of the
// sanitizer build sees a copy that is not), whatever addresses the allocator hands out.
TEST(StringLists, HeapCopies) {
  const char* source = "first";
  HeapString text = duplicateString(source);
  EXPECT_STREQ(text.get(), "first");
  EXPECT_NE(text.get(), source);
  text = replaceString(std::move(text), "second");
  EXPECT_STREQ(text.get(), "second");
  const char* tail = text.get() + 3;  // a part of the text being replaced
  text = replaceString(std::move(text), tail);
  EXPECT_STREQ(text.get(), "ond");
  EXPECT_STREQ(duplicateString(nullptr).get(), "");
}

}  // namespace trlv
