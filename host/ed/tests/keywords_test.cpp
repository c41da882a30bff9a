// Keyword lists: abbreviations by capital letters, global keywords, ambiguity.
#include <gtest/gtest.h>

#include "ed/keywords.h"

namespace {

using trlvhost::KeywordList;

// global and index are compared only when the outcome is a match; the other cases fill them with
// "" and 0.
struct Case {
  const char* name;
  const char* list;
  const char* typed;
  KeywordList::Outcome outcome;
  const char* global;  // what the prompt returns
  int index;
};

TEST(KeywordList, AnswersByAbbreviationWholeWordAndGlobalName) {
  using O = KeywordList::Outcome;
  // The capitals give the shortest abbreviation. "LType" needs LT, so "lty" matches and "L" does
  // not, while in "oFf" the capital stands inside the word, so "F" matches and "OF" does not. "ma"
  // fits both MArk and MAke, but "MAR" fits only the first. A whole word comes first, so "make"
  // picks MAke over MAkeup. The index counts from 0 and is shared by the local and global lists:
  // "_no" gives 1.
  const Case cases[] = {
      {"capital inside the word", "oN oFf", "F", O::Matched, "oFf", 1},
      {"whole word in any case", "oN oFf", "off", O::Matched, "oFf", 1},
      {"letters that are not the abbreviation", "oN oFf", "OF", O::NoMatch, "", 0},
      {"leading capitals", "LType Color", "LT", O::Matched, "LType", 0},
      {"a prefix longer than the capitals", "LType Color", "lty", O::Matched, "LType", 0},
      {"a prefix shorter than the capitals", "LType Color", "L", O::NoMatch, "", 0},
      {"no capitals: whole word only", "yes no", "y", O::NoMatch, "", 0},
      {"no capitals: whole word", "yes no", "YES", O::Matched, "yes", 0},
      {"all capitals", "ON OFF", "ON", O::Matched, "ON", 0},
      {"local keyword returns the global one", "Si No _ Yes No", "s", O::Matched, "Yes", 0},
      {"underscore answers by global name", "Si No _ Yes No", "_Yes", O::Matched, "Yes", 0},
      {"underscore glued to the first global", "Si No _Yes No", "_no", O::Matched, "No", 1},
      {"global name without underscore is not local", "Si No _ Yes No", "Yes", O::NoMatch, "", 0},
      {"underscore with the local list as globals", "BEgin End", "_BEGIN", O::Matched, "BEgin", 0},
      {"two keywords share the abbreviation", "MArk MAke", "ma", O::Ambiguous, "", 0},
      {"a longer prefix settles it", "MArk MAke", "MAR", O::Matched, "MArk", 0},
      {"whole word wins over an abbreviation", "MAke MAkeup", "make", O::Matched, "MAke", 0},
      {"empty answer", "Mark", "", O::NoMatch, "", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    KeywordList list(c.list);
    KeywordList::Match match;
    // Stops on a wrong outcome, because match holds an answer only after a match.
    ASSERT_EQ(list.match(c.typed, match), c.outcome);
    if (c.outcome == O::Matched) {
      EXPECT_EQ(match.global, c.global);
      EXPECT_EQ(match.index, c.index);
    }
  }
}

}  // namespace
