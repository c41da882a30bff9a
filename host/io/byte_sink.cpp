// The failure state of byte sinks, and the sink into a text.
#include "io/byte_sink.h"

#include <cerrno>

namespace trlvhost {

bool ByteSink::fail() {
  m_error = errno != 0 ? errno : EIO;
  return false;
}

bool TextSink::put(std::uint64_t offset, std::string_view bytes) {
  const std::size_t end = static_cast<std::size_t>(offset) + bytes.size();
  if (m_text.size() < end) m_text.resize(end);
  m_text.replace(static_cast<std::size_t>(offset), bytes.size(), bytes);
  return true;
}

}  // namespace trlvhost
