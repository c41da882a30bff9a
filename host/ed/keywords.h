// Keyword lists of acedInitGet and AcEdJig::setKeywordList.
//
// "Line Reference" are local keywords; capital letters are the abbreviation, so "oFf" is
// answered by F or OFF, and "LType" by LT, LTY ... LTYPE (a prefix that holds the capitals).
// A keyword without capitals must be typed whole. A "_" token, or a "_" glued to a word,
// starts the global keywords, one per local keyword in the same order; without them the
// global keywords are the local ones. "_" + a global keyword answers by its global name.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace trlvhost {

class KeywordList {
 public:
  KeywordList() = default;
  explicit KeywordList(std::string_view list);
  bool empty() const { return m_local.empty(); }

  struct Match {
    int index = 0;          // position in the list, from 0
    std::string global;     // what the prompt returns
  };
  enum class Outcome { Matched, NoMatch, Ambiguous };
  // Matches a typed answer (any case).
  Outcome match(std::string_view input, Match& result) const;

 private:
  std::vector<std::string> m_local;
  std::vector<std::string> m_global;
};

}  // namespace trlvhost
