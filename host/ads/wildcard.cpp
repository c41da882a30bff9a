// The wildcard matcher: a pattern is split into comma-separated alternatives, each compiled
// into a row of tokens and matched by dynamic programming (no backtracking blow-up).
#include "ads/wildcard.h"

#include <string>
#include <vector>

#include "adsapi.h"

namespace trlvhost {
namespace {

using Text = std::u32string;

// The length of the UTF-8 sequence starting at i and its character; 1 and the byte itself
// when the sequence is not valid.
std::size_t decodeOne(std::string_view s, std::size_t i, char32_t& cp) {
  auto byte = static_cast<unsigned char>(s[i]);
  int extra = byte >= 0xF8 ? -1 : byte >= 0xF0 ? 3 : byte >= 0xE0 ? 2 : byte >= 0xC0 ? 1 : byte >= 0x80 ? -1 : 0;
  cp = byte;
  if (extra <= 0) return 1;
  char32_t value = byte & (0x3F >> extra);
  for (int k = 1; k <= extra; ++k) {
    if (i + k >= s.size()) return 1;
    auto next = static_cast<unsigned char>(s[i + k]);
    if ((next & 0xC0) != 0x80) return 1;
    value = (value << 6) | (next & 0x3F);
  }
  cp = value;
  return 1 + extra;
}

Text decode(std::string_view s) {
  Text out;
  for (std::size_t i = 0; i < s.size();) {
    char32_t cp = 0;
    i += decodeOne(s, i, cp);
    out.push_back(cp);
  }
  return out;
}

// Upper case of ASCII and Latin-1 letters, the letters layer and block names use.
char32_t foldCase(char32_t c) {
  if (c >= U'a' && c <= U'z') return c - 32;
  if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 32;
  return c;
}

bool isDigit(char32_t c) { return c >= U'0' && c <= U'9'; }
// Letters: ASCII ones, and every character past Latin-1's symbols (accented letters...).
bool isLetter(char32_t c) {
  if ((c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z')) return true;
  return c >= 0xC0 && c != 0xD7 && c != 0xF7;
}

enum class Kind { Literal, Digit, Letter, Other, AnyOne, AnyRun, Set };

struct Range {
  char32_t first;
  char32_t last;
};

struct Token {
  Kind kind;
  char32_t literal = 0;
  bool negated = false;
  std::vector<Range> ranges;
};

struct Alternative {
  bool negated = false;
  std::vector<Token> tokens;
};

// Reads a bracket set starting after '['; returns false (nothing consumed) when unclosed.
bool readSet(const Text& p, std::size_t& i, Token& token) {
  std::size_t j = i;
  token.kind = Kind::Set;
  if (j < p.size() && p[j] == U'~') {
    token.negated = true;
    ++j;
  }
  bool first = true;
  while (j < p.size() && (p[j] != U']' || first)) {
    first = false;
    char32_t c = p[j];
    if (c == U'`' && j + 1 < p.size()) c = p[++j];
    char32_t last = c;
    if (j + 2 < p.size() && p[j + 1] == U'-' && p[j + 2] != U']') {
      j += 2;
      last = p[j];
      if (last == U'`' && j + 1 < p.size()) last = p[++j];
    }
    token.ranges.push_back({c, last});
    ++j;
  }
  if (j >= p.size()) return false;
  i = j + 1;
  return true;
}

// The alternatives of a pattern; commas inside brackets or after a backquote do not split.
std::vector<Alternative> compile(const Text& p) {
  std::vector<Alternative> alternatives(1);
  for (std::size_t i = 0; i < p.size();) {
    Alternative& alt = alternatives.back();
    char32_t c = p[i];
    if (c == U',') {
      alternatives.emplace_back();
      ++i;
      continue;
    }
    if (c == U'~' && alt.tokens.empty() && !alt.negated) {
      alt.negated = true;
      ++i;
      continue;
    }
    Token token{Kind::Literal, c, false, {}};
    ++i;
    switch (c) {
      case U'#': token.kind = Kind::Digit; break;
      case U'@': token.kind = Kind::Letter; break;
      case U'.': token.kind = Kind::Other; break;
      case U'?': token.kind = Kind::AnyOne; break;
      case U'*': token.kind = Kind::AnyRun; break;
      case U'`':
        if (i < p.size()) token.literal = p[i++];
        break;
      case U'[': {
        Token set{Kind::Set, 0, false, {}};
        if (readSet(p, i, set)) token = set;
        break;
      }
      default: break;
    }
    alt.tokens.push_back(token);
  }
  return alternatives;
}

bool inSet(const Token& token, char32_t c, bool fold) {
  bool found = false;
  for (const Range& r : token.ranges) {
    char32_t lo = fold ? foldCase(r.first) : r.first;
    char32_t hi = fold ? foldCase(r.last) : r.last;
    if (c >= lo && c <= hi) found = true;
  }
  return found != token.negated;
}

// Whether one token (not *) takes the character c (already folded when fold).
bool takes(const Token& token, char32_t c, bool fold) {
  switch (token.kind) {
    case Kind::Literal: return (fold ? foldCase(token.literal) : token.literal) == c;
    case Kind::Digit: return isDigit(c);
    case Kind::Letter: return isLetter(c);
    case Kind::Other: return !isDigit(c) && !isLetter(c);
    case Kind::AnyOne: return true;
    case Kind::Set: return inSet(token, c, fold);
    case Kind::AnyRun: break;
  }
  return false;
}

// matched[j]: the first i tokens match the first j characters.
bool matchTokens(const std::vector<Token>& tokens, const Text& text, bool fold) {
  std::vector<char> matched(text.size() + 1, 0);
  matched[0] = 1;
  for (const Token& token : tokens) {
    std::vector<char> next(text.size() + 1, 0);
    for (std::size_t j = 0; j <= text.size(); ++j) {
      if (token.kind == Kind::AnyRun) {
        next[j] = matched[j] || (j > 0 && next[j - 1]);
      } else if (j > 0) {
        next[j] = matched[j - 1] && takes(token, text[j - 1], fold);
      }
    }
    matched.swap(next);
  }
  return matched[text.size()] != 0;
}

}  // namespace

bool wildcardMatch(std::string_view text, std::string_view pattern, LetterCase letterCase) {
  bool fold = letterCase == LetterCase::Ignore;
  Text t = decode(text);
  if (fold) {
    for (char32_t& c : t) c = foldCase(c);
  }
  for (const Alternative& alt : compile(decode(pattern))) {
    if (matchTokens(alt.tokens, t, fold) != alt.negated) return true;
  }
  return false;
}

}  // namespace trlvhost

int acutWcMatch(const char* string, const char* pattern) {
  if (string == nullptr || pattern == nullptr) return RTERROR;
  return trlvhost::wildcardMatch(string, pattern, trlvhost::LetterCase::Exact) ? RTNORM : RTERROR;
}
