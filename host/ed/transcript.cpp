// The host's transcript.
#include "transcript.h"

namespace trlvhost {

// Appends each text in memory and, when an echo stream is set, writes and flushes it immediately.
void Transcript::write(std::string_view text) {
  m_text.append(text);
  if (m_echo != nullptr) {
    std::fwrite(text.data(), 1, text.size(), m_echo);
    std::fflush(m_echo);
  }
}

Transcript& transcript() {
  static Transcript instance;
  return instance;
}

}  // namespace trlvhost
