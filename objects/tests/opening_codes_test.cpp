// Opening categories between their stored and English names, and the code and category read
// from an opening's data.
#include <gtest/gtest.h>

#include <string>

#include "core/geometry/tests/module_drawing_fixture.h"
#include "objects/records/opening_codes.h"

namespace trlv::test {
namespace {

TEST(OpeningTypeNames, TranslateBothWaysWithoutRegardToCase) {
  struct Case {
    const char* name;
    bool toEnglish;
    int matched;
    const char* out;  // "kept" when out is left as it was
  };
  const Case cases[] = {
      {"APERTURE", true, 1, "OPENINGS"}, {"porte", true, 1, "DOORS"},   {"Finestre", true, 1, "WINDOWS"},
      {"OPENINGS", false, 1, "APERTURE"}, {"doors", false, 1, "PORTE"}, {"WINDOWS", false, 1, "FINESTRE"},
      {"DOORS", true, 0, "kept"},  // already English
      {"PORTA", true, 0, "kept"},         {"", false, 0, "kept"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + (c.toEnglish ? " to English" : " to stored"));
    std::string out = "kept";
    EXPECT_EQ(mapOpeningTypeName(c.name, out, c.toEnglish), c.matched);
    EXPECT_EQ(out, c.out);
  }
}

using OpeningCodeTest = ModuleDrawingTest;

// A line carrying the opening data's first items: the definition, the category, five more
// items and the code (item 8) when given.
ResbufPtr openingLine(const char* category, bool withCode) {
  const ads_point a = {0, 0, 0};
  const ads_point b = {10, 0, 0};
  ResbufPtr list(acutBuildList(RTDXF0, "LINE", 10, a, 11, b, -3, 1001, "TRLV6$_$ABINFISSI_OBJ-", 1000, "DOOR.DEF",
                               1000, category, 1000, "SET", 1000, "room", 1000, "", 1040, 3.0, 1000, "", 0));
  if (withCode) {
    resbuf* last = list.get();
    while (last->rbnext != nullptr) last = last->rbnext;
    last->rbnext = acutNewRb(1070);
    last->rbnext->resval.rint = 14;
  }
  return list;
}

TEST_F(OpeningCodeTest, ReadsTheCodeAndTheEnglishCategory) {
  struct Case {
    const char* name;
    ResbufPtr list;
    int code;
    const char* category;
  };
  const ads_point a = {0, 0, 0};
  Case cases[] = {
      {"a door", openingLine("PORTE", true), 14, "DOORS"},
      {"an unknown category", openingLine("ARCO", true), 14, ""},
      {"data too short for a code", openingLine("FINESTRE", false), 0, "WINDOWS"},
      {"no opening data", ResbufPtr(acutBuildList(RTDXF0, "POINT", 10, a, 0)), 0, ""},
  };
  for (Case& c : cases) {
    SCOPED_TRACE(c.name);
    ads_name name;
    ASSERT_TRUE(makeEntity(c.list, name));
    int code = -1;
    std::string category = "stale";
    readOpeningCode(name, code, category);
    EXPECT_EQ(code, c.code);
    EXPECT_EQ(category, c.category);
  }
}

}  // namespace
}  // namespace trlv::test
