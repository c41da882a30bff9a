// A set of indices as bits.
#include "core/geometry/index_bits.h"

#include <bit>

namespace trlv {

namespace {

// Keeps a set of indices in two levels of 64-bit words, where the upper level marks the lower
// words that are not zero. insert and erase keep both levels in step, and first relies on that.
// Indices are not range-checked.
constexpr int kBits = 64;

std::vector<std::uint64_t> allSet(int n) {
  std::vector<std::uint64_t> words((n + kBits - 1) / kBits, ~std::uint64_t{0});
  // Bits past the end stay clear, or first could return an index of n or more: 70 indices take two
  // words, the second with 6 bits set.
  if (n % kBits != 0) words.back() = (std::uint64_t{1} << (n % kBits)) - 1;
  return words;
}

}  // namespace

IndexBits::IndexBits(int n)
    : m_words(allSet(n)), m_summary(allSet(static_cast<int>(m_words.size()))) {}

void IndexBits::insert(int i) {
  m_words[i / kBits] |= std::uint64_t{1} << (i % kBits);
  m_summary[i / kBits / kBits] |= std::uint64_t{1} << (i / kBits % kBits);
}

void IndexBits::erase(int i) {
  std::uint64_t& word = m_words[i / kBits];
  word &= ~(std::uint64_t{1} << (i % kBits));
  if (word == 0) m_summary[i / kBits / kBits] &= ~(std::uint64_t{1} << (i / kBits % kBits));
}

int IndexBits::first() const {
  for (std::size_t s = 0; s < m_summary.size(); ++s) {
    if (m_summary[s] == 0) continue;
    std::size_t w = s * kBits + static_cast<std::size_t>(std::countr_zero(m_summary[s]));
    // A set summary bit promises a word that is not zero, so the bit count here stays below 64.
    return static_cast<int>(w * kBits) + std::countr_zero(m_words[w]);
  }
  return -1;
}

}  // namespace trlv
