// Splitting DXF groups into sections and records.
#include "io/dxf_records.h"

#include "io/c_locale_number.h"

namespace trlvhost {

const DxfGroup* DxfRecord::find(int code) const {
  for (const DxfGroup& group : groups) {
    if (group.code == code) return &group;
  }
  return nullptr;
}

IoResult failureAt(Acad::ErrorStatus status, const std::string& what, int line) {
  return IoResult::failure(status, what + " at line " + std::to_string(line));
}

IoResult splitSections(const DxfGroups& groups, std::vector<DxfSection>& sections) {
  const std::vector<DxfGroup>& all = groups.groups;
  std::size_t pos = 0;
  while (pos < all.size()) {
    if (!all[pos].is(0, "SECTION")) {
      return failureAt(Acad::eBadDxfSequence,
                       "expected 0/SECTION, found " + std::to_string(all[pos].code) + "/" +
                           std::string(trimBlanks(all[pos].text)),
                       all[pos].line);
    }
    DxfSection section;
    section.line = all[pos].line;
    if (++pos >= all.size() || all[pos].code != 2) {
      return failureAt(Acad::eBadDxfSequence, "section without a name", section.line);
    }
    section.name = std::string(trimBlanks(all[pos].text));
    std::size_t start = ++pos;
    while (pos < all.size() && !all[pos].is(0, "ENDSEC")) ++pos;
    if (pos >= all.size()) {
      return failureAt(Acad::eEndOfFile,
                       "unexpected end of file: section " + section.name +
                           " is not ended (the file is truncated)",
                       groups.endLine);
    }
    section.body = std::span<const DxfGroup>(all).subspan(start, pos - start);
    sections.push_back(std::move(section));
    ++pos;
  }
  return IoResult::success();
}

IoResult splitRecords(const DxfSection& section, std::vector<DxfRecord>& records) {
  std::span<const DxfGroup> body = section.body;
  std::size_t pos = 0;
  while (pos < body.size()) {
    if (body[pos].code != 0) {
      return failureAt(Acad::eBadDxfSequence, "expected a 0 group in section " + section.name +
                                                  ", found group " +
                                                  std::to_string(body[pos].code),
                       body[pos].line);
    }
    DxfRecord record;
    record.type = std::string(trimBlanks(body[pos].text));
    record.line = body[pos].line;
    std::size_t start = ++pos;
    while (pos < body.size() && body[pos].code != 0) ++pos;
    record.groups = body.subspan(start, pos - start);
    records.push_back(std::move(record));
  }
  return IoResult::success();
}

}  // namespace trlvhost
