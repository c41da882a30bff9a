// The string table shared by the DWG filers of one file.
#include "db/dwg_stream_filer.h"

namespace trlvhost {

std::uint64_t DwgStringTable::enter(const std::string& text) {
  auto [at, added] = m_index.try_emplace(text, m_texts.size());
  if (added) m_texts.push_back(text);
  return at->second;
}

void DwgStringTable::append(std::string text) {
  m_index.try_emplace(text, m_texts.size());
  m_texts.push_back(std::move(text));
}

}  // namespace trlvhost
