// Key names of the dialog driver: a typed character is its own key, never one whose code
// merely equals it (the '.' key is not Delete, '-' is not Insert).
#include <gtest/gtest.h>

#include "ui/key_input.h"

namespace trlvhost {
namespace {

TEST(KeyNames, CharactersAreTypedByTheirOwnKeys) {
  struct Case {
    const char* name;
    UINT virtualKey;
    UINT character;
  };
  const Case cases[] = {
      {".", 0xBE, '.'},     {"-", 0xBD, '-'},       {"a", 'A', 'a'},
      {"7", '7', '7'},      {"Delete", VK_DELETE, 0}, {"Enter", VK_RETURN, 0},
      {"ctrl+v", 'V', 22},  {",", 0xBC, ','},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    KeyPress key;
    ASSERT_TRUE(parseKey(c.name, &key));
    EXPECT_EQ(key.virtualKey, c.virtualKey);
    EXPECT_EQ(key.character, c.character);
  }
}

}  // namespace
}  // namespace trlvhost
