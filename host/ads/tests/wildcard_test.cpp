// The wildcard matcher: the platform's syntax, case rules and hostile patterns.
#include <gtest/gtest.h>

#include "ads/wildcard.h"
#include "adsapi.h"

namespace {

// Tables of pattern and text pairs check the wildcard matcher through two entry points.
// acutWcMatch is run with kCases and counts case, answering RTNORM for a match and RTERROR
// otherwise, while wildcardMatch is called directly with LetterCase::Ignore for the folding cases.
// Both take the text first and the pattern second, the reverse of the field order here.
struct Case {
  const char* name;
  const char* pattern;
  const char* text;
  bool matches;
};

// acutWcMatch as the platform has it: case counts.
const Case kCases[] = {
    {"literal", "WALL", "WALL", true},
    {"literal is case-sensitive", "WALL", "wall", false},
    {"star matches a run", "2D*", "2DWALLS", true},
    {"star matches nothing", "2D*", "2D", true},
    {"star in the middle", "TRLV*$300", "TRLV2DWALLS$300", true},
    {"star needs the tail", "TRLV*$300", "TRLV2DWALLS$30", false},
    {"question mark is one character", "A?C", "ABC", true},
    {"question mark is not zero characters", "A?C", "AC", false},
    {"hash is a digit", "L#", "L7", true},
    {"hash is not a letter", "L#", "LA", false},
    {"at is a letter", "@1", "x1", true},
    {"at is not a digit", "@1", "71", false},
    {"dot is neither letter nor digit", "A.B", "A-B", true},
    {"dot refuses a letter", "A.B", "AxB", false},
    {"set takes one of", "[AB]1", "B1", true},
    {"set refuses others", "[AB]1", "C1", false},
    {"range in a set", "[A-C]X", "BX", true},
    {"negated set", "[~AB]1", "C1", true},
    {"negated set refuses", "[~AB]1", "A1", false},
    {"tilde negates the pattern", "~2D*", "3DWALLS", true},
    {"tilde negates the pattern, refusing", "~2D*", "2DWALLS", false},
    {"comma separates alternatives", "DOOR,WINDOW", "WINDOW", true},
    {"comma alternatives all fail", "DOOR,WINDOW", "WALL", false},
    {"backquote takes a star as written", "A`*", "A*", true},
    {"backquote star is not a wildcard", "A`*", "AB", false},
    {"backquote comma is no separator", "A`,B", "A,B", true},
    {"comma inside a set is no separator", "[,;]X", ",X", true},
    {"star alone matches empty text", "*", "", true},
    {"empty pattern matches empty text only", "", "X", false},
    {"unclosed bracket is a literal", "[AB", "[AB", true},
    {"trailing backquote is a literal", "A`", "A`", true},
    {"accented letters are one character", "CAF?", "CAFÉ", true},
    {"accented letters are letters", "@@", "éa", true},
    {"many stars do not blow up", "*a*a*a*a*a*a*a*a*a*a*b",
     "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa", false},
};

TEST(WildcardTable, AcutWcMatchFollowsThePlatformSyntax) {
  // Patterns and texts are decoded from UTF-8 before matching, so É, two bytes long, is one
  // character to a question mark. In the case with many stars the text has no b; matching takes
  // about tokens times characters steps, where trying every split of the text would take far
  // longer.
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(acutWcMatch(c.text, c.pattern), c.matches ? RTNORM : RTERROR);
  }
}

TEST(WildcardTable, FiltersIgnoreCase) {
  const Case cases[] = {
      {"letters", "wall*", "WALLS", true},
      {"sets fold too", "[a-c]X", "bx", true},
      {"latin-1 letters fold", "CAFÉ", "café", true},
      {"digits stay digits", "l#", "LA", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Folding raises the text, literals and range ends to upper case: [a-c]X against bx becomes
    // [A-C]X against BX. A digit token is not affected, so l# still refuses LA.
    EXPECT_EQ(trlvhost::wildcardMatch(c.text, c.pattern, trlvhost::LetterCase::Ignore), c.matches);
  }
}

TEST(WildcardTable, NullArgumentsDoNotMatch) {
  // A star matches even empty text, so RTERROR here comes from the null check made before any
  // matching.
  EXPECT_EQ(acutWcMatch(nullptr, "*"), RTERROR);
  EXPECT_EQ(acutWcMatch("A", nullptr), RTERROR);
}

}  // namespace
