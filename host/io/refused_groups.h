// The groups of a file's record that its class refuses (groups it does not model, of another
// program or a later release): taken out of the groups the record is read from again, and
// held with the object as read, so that the drawing's files write them back.
#pragma once

#include <string>
#include <vector>

#include "io/dxf_group_reader.h"

namespace trlvhost {

class RefusedGroups {
 public:
  // Takes the group at index (with a point's Y and Z groups) out of groups; false when there is
  // nothing to take (no group there, or extended data).
  bool take(std::vector<DxfGroup>& groups, std::size_t index);
  // What was taken, in the order of the file, each run after the subclass marker (100) it
  // followed; null when nothing was. Handles become ids of db.
  ResbufPtr list(AcDbDatabase* db) const;

 private:
  struct Run {
    std::string section;  // the marker's class name, "" before the first marker
    std::vector<DxfGroup> groups;
  };
  std::vector<Run> m_runs;
};

}  // namespace trlvhost
