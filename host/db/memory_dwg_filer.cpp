// The DWG filer over memory.
#include <cstring>

#include "db/dwg_stream_filer.h"

namespace trlvhost {

void MemoryDwgFiler::rewind() {
  m_pos = 0;
  resetStatus();
}

void MemoryDwgFiler::clear() {
  m_bytes.clear();
  rewind();
}

void MemoryDwgFiler::setBytes(std::vector<std::uint8_t> bytes) {
  m_bytes = std::move(bytes);
  rewind();
}

bool MemoryDwgFiler::putBytes(const void* data, std::size_t size) {
  const auto* bytes = static_cast<const std::uint8_t*>(data);
  m_bytes.insert(m_bytes.end(), bytes, bytes + size);
  m_pos = m_bytes.size();
  return true;
}

bool MemoryDwgFiler::getBytes(void* data, std::size_t size) {
  if (m_bytes.size() - m_pos < size) return false;
  std::memcpy(data, m_bytes.data() + m_pos, size);
  m_pos += size;
  return true;
}

}  // namespace trlvhost
