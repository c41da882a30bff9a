// The string table shared by the DWG filers of one file.
#include "db/dwg_stream_filer.h"

namespace trlvhost {

// A table being read is indexed only when a string is entered (readers never do).
std::uint64_t DwgStringTable::enter(const std::string& text) {
  while (m_indexed < m_texts.size()) m_index.insert(m_indexed++);  // a repeated text keeps its first place
  if (auto found = m_index.find(std::string_view(text)); found != m_index.end()) return *found;
  m_texts.push_back(text);
  m_index.insert(m_indexed++);
  return m_indexed - 1;
}

}  // namespace trlvhost
