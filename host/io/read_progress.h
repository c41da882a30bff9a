// How far a read of a file's bytes has come, told to the one who holds the bytes about once
// a megabyte, so that the memory of the bytes read already can be given back meanwhile.
#pragma once

#include <cstddef>
#include <functional>
#include <utility>

namespace trlvhost {

using ReadUpTo = std::function<void(const char*)>;

class ReadProgress {
 public:
  // [readUpTo may be empty: nothing is told] start is where the bytes begin.
  ReadProgress(ReadUpTo readUpTo, const char* start) : m_readUpTo(std::move(readUpTo)), m_told(start) {}
  // Tells place once it lies a step beyond the place told last.
  void tell(const char* place) {
    if (!m_readUpTo || place - m_told < kStep) return;
    m_readUpTo(place);
    m_told = place;
  }
  // Tells place now, and goes on from start (a read that begins again).
  void tellAll(const char* place, const char* start) {
    if (m_readUpTo) m_readUpTo(place);
    m_told = start;
  }

 private:
  static constexpr std::ptrdiff_t kStep = 1 << 20;
  ReadUpTo m_readUpTo;
  const char* m_told;
};

}  // namespace trlvhost
