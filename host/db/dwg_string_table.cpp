// The string table shared by the DWG filers of one file.
#include "db/dwg_stream_filer.h"

namespace trlvhost {

// A table being read is indexed only when a string is entered (readers never do).
std::uint64_t DwgStringTable::enter(const std::string& text) {
  while (m_indexed < m_texts.size()) {
    m_index.try_emplace(m_texts[m_indexed], m_indexed);
    ++m_indexed;
  }
  auto [at, added] = m_index.try_emplace(text, m_texts.size());
  if (added) {
    m_texts.push_back(text);
    m_indexed = m_texts.size();
  }
  return at->second;
}

}  // namespace trlvhost
