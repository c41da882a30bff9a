// The structure of DXF groups: sections (0 SECTION, 2 NAME ... 0 ENDSEC) and the records
// inside them (a 0 group with the type, then the record's groups up to the next 0).
#pragma once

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

struct DxfSection {
  std::string name;
  int line = 0;                    // of its 0 SECTION group
  std::span<const DxfGroup> body;  // between the name and ENDSEC
};

// Refuses groups outside sections and a section without its name or ENDSEC.
IoResult splitSections(const DxfGroups& groups, std::vector<DxfSection>& sections);
// Refuses a body that does not start with a 0 group.
IoResult splitRecords(const DxfSection& section, std::vector<DxfRecord>& records);

// "... at line 12" for failures that point at a group.
IoResult failureAt(Acad::ErrorStatus status, const std::string& what, int line);

}  // namespace trlvhost
