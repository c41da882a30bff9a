// Refused groups of a record, held as read.
#include "io/refused_groups.h"

#include <algorithm>

#include "db/list_builder.h"
#include "io/dxf_text_filer.h"

namespace trlvhost {
namespace {

constexpr int kSubclassMarker = 100;
constexpr int kExtendedDataStart = 1000;

// The class name of the subclass marker before index, "" when none is.
std::string sectionBefore(const std::vector<DxfGroup>& groups, std::size_t index) {
  for (std::size_t at = index; at > 0; --at) {
    if (groups[at - 1].code == kSubclassMarker) return groups[at - 1].text;
  }
  return {};
}

// Appends the groups, as the filer of a file gives them (a point's groups as one point).
bool appendGroups(const std::vector<DxfGroup>& groups, AcDbDatabase* db, ListBuilder& into) {
  DxfFileInFiler filer(groups, db);
  resbuf rb;
  while (filer.readItem(&rb) == Acad::eOk) {
    if (!into.append(rb)) return false;
  }
  return true;
}

}  // namespace

bool RefusedGroups::take(std::vector<DxfGroup>& groups, std::size_t index) {
  if (index >= groups.size() || groups[index].code >= kExtendedDataStart) return false;
  std::size_t end = index + 1;
  const int x = groups[index].code;
  while (end < groups.size() && pointXCode(groups[end].code) == x && groups[end].code != x) ++end;
  const auto first = groups.begin() + static_cast<std::ptrdiff_t>(index);
  const auto last = groups.begin() + static_cast<std::ptrdiff_t>(end);
  m_runs.push_back({sectionBefore(groups, index), std::vector<DxfGroup>(first, last)});
  groups.erase(first, last);
  return true;
}

ResbufPtr RefusedGroups::list(AcDbDatabase* db) const {
  std::vector<const Run*> runs;
  for (const Run& run : m_runs) runs.push_back(&run);
  // Taken as the class refused them; the file's order is that of their lines.
  std::stable_sort(runs.begin(), runs.end(),
                   [](const Run* a, const Run* b) { return a->groups.front().line < b->groups.front().line; });
  ResbufPtr list;
  ListBuilder into(list);
  const std::string* section = nullptr;
  for (const Run* run : runs) {
    if (!run->section.empty() && (section == nullptr || *section != run->section)) {
      resbuf marker{};
      marker.restype = kSubclassMarker;
      marker.resval.rstring = const_cast<char*>(run->section.c_str());
      if (!into.append(marker)) return nullptr;
    }
    section = &run->section;
    if (!appendGroups(run->groups, db, into)) return nullptr;
  }
  return list;
}

}  // namespace trlvhost
