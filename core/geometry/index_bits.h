// A set of the indices 0 to n - 1 as bits, with a summary bit per word of them, so that the
// least index in the set is found by looking at a few words even in long lists.
#pragma once

#include <cstdint>
#include <vector>

namespace trlv {

class IndexBits {
 public:
  // Every index from 0 to n - 1 is in the set.
  explicit IndexBits(int n);

  void insert(int i);
  void erase(int i);
  // The least index in the set; -1 when it is empty.
  int first() const;

 private:
  std::vector<std::uint64_t> m_words;    // bit i % 64 of word i / 64: i is in the set
  std::vector<std::uint64_t> m_summary;  // bit w % 64 of word w / 64: word w is not zero
};

}  // namespace trlv
