// What a file reader passed over because the host does not know it (sections, object and
// entity types, header variables, groups), gathered into one note for the transcript.
#pragma once

#include <map>
#include <string>

namespace trlvhost {

class SkipLog {
 public:
  // One more thing of this kind passed over ("MESH entity", "section ACDSDATA").
  void skip(const std::string& what) { ++m_counts[what]; }
  bool empty() const { return m_counts.empty(); }
  // "\nNote: "f.dxf": skipped what this host does not read: 2 MESH entity, section X.\n"
  std::string note(const std::string& fileName) const;

 private:
  std::map<std::string, int> m_counts;
};

}  // namespace trlvhost
