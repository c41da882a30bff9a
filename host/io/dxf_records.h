// The structure of DXF groups: sections (0 SECTION, 2 NAME ... 0 ENDSEC) and the records
// inside them (a 0 group with the type, then the record's groups up to the next 0), read
// from the file's text a record at a time.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "io/dxf_group_reader.h"

namespace trlvhost {

struct DxfRecord {
  std::string type;                  // the value of the 0 group
  int line = 0;                      // of the 0 group
  std::span<const DxfGroup> groups;  // after the 0 group

  // The first group of code, null when none.
  const DxfGroup* find(int code) const;
};

// "... at line 12" for failures that point at a group.
IoResult failureAt(Acad::ErrorStatus status, const std::string& what, int line);

// Where a section of a file's text is: its body is read again from there, a record at a time.
struct DxfSectionPlace {
  std::string name;
  int line = 0;         // of its 0 SECTION group
  DxfGroupCursor body;  // at the first group after the name
};

// What a first reading of a file's text finds: its sections, and the highest handle (5, 105)
// written outside the HEADER section (0 when none).
struct DxfSectionScan {
  std::vector<DxfSectionPlace> sections;
  std::uint64_t highestHandle = 0;
};

// Checks every group of text (refusing what a DxfGroupCursor refuses) and, once they are all
// sound, refuses groups outside sections and a section without its name or ENDSEC.
IoResult scanSections(std::string_view text, DxfSectionScan& scan);

// The groups of a body up to its ENDSEC, held.
std::vector<DxfGroup> bodyGroups(DxfGroupCursor body);

// The records of a section's body read one at a time, each record's groups held until the next.
class DxfRecordStream {
 public:
  explicit DxfRecordStream(const DxfSectionPlace& section);
  // Refuses a body that does not start with a 0 group.
  IoResult start() const;
  // The next record; false after the last. The record's groups live until the next call.
  bool next(DxfRecord& record);
  // Where in the text the record after the last one given ends (or the body, at its end).
  const char* place() const { return m_cursor.place(); }

 private:
  std::string m_section;
  DxfGroupCursor m_cursor;
  DxfGroup m_next;  // the 0 group of the next record, or the group the body starts with
  bool m_hasNext = false;
  std::vector<DxfGroup> m_groups;
};

}  // namespace trlvhost
