// Keyword matching by abbreviation.
#include "ed/keywords.h"

#include <cctype>

#include "platform/host_text.h"

namespace trlvhost {
namespace {

// Parses a keyword list into parallel local and global names and finds the one that typed text
// answers. The constructor fills both vectors, and match() relies on them having equal length,
// since an index found in one is used in the other. Each candidate goes through fits(), where a
// whole-word match outranks abbreviations and two abbreviation matches make the answer ambiguous.
std::vector<std::string> splitWords(std::string_view list) {
  std::vector<std::string> words;
  std::size_t i = 0;
  while (i < list.size()) {
    while (i < list.size() && list[i] == ' ') ++i;
    std::size_t j = i;
    while (j < list.size() && list[j] != ' ') ++j;
    if (j > i) words.emplace_back(list.substr(i, j - i));
    i = j;
  }
  return words;
}

// Digits count as capitals: "3Dpoly" abbreviates to "3D".
std::string capitals(std::string_view keyword) {
  std::string out;
  for (char c : keyword) {
    if (std::isupper(static_cast<unsigned char>(c)) || std::isdigit(static_cast<unsigned char>(c))) out += c;
  }
  return out;
}

bool hasLowerCase(std::string_view keyword) {
  for (char c : keyword) {
    if (std::islower(static_cast<unsigned char>(c))) return true;
  }
  return false;
}

enum class Fit { None, Partial, Whole };

// How input (upper case) answers one keyword.
Fit fits(const std::string& input, std::string_view keyword) {
  const std::string whole = upperAscii(keyword);
  if (input == whole) return Fit::Whole;
  if (!hasLowerCase(keyword)) return Fit::None;
  const std::string abbreviation = capitals(keyword);
  if (abbreviation.empty()) return Fit::None;
  if (input == abbreviation) return Fit::Partial;
  // A prefix of the keyword that holds the abbreviation, when the capitals lead.
  const bool capitalsLead = whole.compare(0, abbreviation.size(), abbreviation) == 0;
  // For "LType", LTY fits but L does not, being shorter than LT. For "oFf" the capitals do not
  // lead, so OF fits nothing.
  if (capitalsLead && input.size() > abbreviation.size() && input.size() < whole.size() &&
      whole.compare(0, input.size(), input) == 0) {
    return Fit::Partial;
  }
  return Fit::None;
}

}  // namespace

KeywordList::KeywordList(std::string_view list) {
  bool global = false;
  for (std::string& word : splitWords(list)) {
    if (word == "_") {
      global = true;
      continue;
    }
    if (!global && word.front() == '_') {
      global = true;
      word.erase(0, 1);
    }
    (global ? m_global : m_local).push_back(std::move(word));
  }
  // Falls back to the local names when the counts differ, so each index stays valid in both lists.
  if (m_global.size() != m_local.size()) m_global = m_local;
}

KeywordList::Outcome KeywordList::match(std::string_view input, Match& result) const {
  const bool byGlobal = !input.empty() && input.front() == '_';
  if (byGlobal) input.remove_prefix(1);
  const std::string typed = upperAscii(input);
  if (typed.empty()) return Outcome::NoMatch;
  const std::vector<std::string>& names = byGlobal ? m_global : m_local;
  int found = -1;
  int partials = 0;
  for (std::size_t i = 0; i < names.size(); ++i) {
    const Fit fit = fits(typed, names[i]);
    if (fit == Fit::Whole) {
      // Replaces any partial match found earlier, so a keyword typed whole is not ambiguous with
      // longer ones.
      found = static_cast<int>(i);
      partials = 1;
      break;
    }
    if (fit == Fit::Partial) {
      if (partials == 0) found = static_cast<int>(i);
      ++partials;
    }
  }
  if (found < 0) return Outcome::NoMatch;
  if (partials > 1) return Outcome::Ambiguous;
  result.index = found;
  // The global name is returned even when a local one was typed. result is written only on
  // Matched.
  result.global = m_global[static_cast<std::size_t>(found)];
  return Outcome::Matched;
}

}  // namespace trlvhost
