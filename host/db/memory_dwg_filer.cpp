// The DWG filer over memory.
#include <cstring>

#include "db/dwg_stream_filer.h"

namespace trlvhost {

// Keeps DWG data in memory, in its own buffer or as a borrowed view, and lends a window on it for
// reading. Writing leaves the window at the end, so rewind before reading back. A borrowed view is
// copied only at the first write, so until then its bytes must stay alive.
std::span<const std::uint8_t> MemoryDwgFiler::content() const {
  return m_borrowed ? m_view : std::span<const std::uint8_t>(m_bytes);
}

void MemoryDwgFiler::rewind() {
  std::span<const std::uint8_t> all = content();
  lendWindow(all.data(), all.data(), all.data() + all.size());
  resetStatus();
}

void MemoryDwgFiler::clear() {
  m_bytes.clear();
  m_borrowed = false;
  rewind();
}

void MemoryDwgFiler::setBytes(std::vector<std::uint8_t> bytes) {
  m_bytes = std::move(bytes);
  m_borrowed = false;
  rewind();
}

void MemoryDwgFiler::borrow(std::span<const std::uint8_t> view) {
  m_bytes.clear();
  m_view = view;
  m_borrowed = true;
  rewind();
}

bool MemoryDwgFiler::putBytes(const void* data, std::size_t size) {
  if (m_borrowed) setBytes(std::vector<std::uint8_t>(m_view.begin(), m_view.end()));
  const auto* bytes = static_cast<const std::uint8_t*>(data);
  m_bytes.insert(m_bytes.end(), bytes, bytes + size);
  const std::uint8_t* end = m_bytes.data() + m_bytes.size();
  // The insert may have moved the buffer, so the old window's pointers must be replaced.
  lendWindow(m_bytes.data(), end, end);
  return true;
}

// Every unread byte is in the window: a read past it is past the end.
bool MemoryDwgFiler::getBytes(void*, std::size_t size) { return size == 0; }

}  // namespace trlvhost
