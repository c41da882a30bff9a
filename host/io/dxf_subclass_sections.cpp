// Putting marker-less groups into the subclass sections of their class.
#include "io/dxf_subclass_sections.h"

#include <set>
#include <string>

#include "db/resbuf_dxf_filer.h"
#include "io/dxf_text_filer.h"

namespace trlvhost {
namespace {

constexpr int kSubclassMarker = 100;
constexpr int kExtendedDataStart = 1001;

struct Section {
  std::string marker;  // empty for the groups before the first marker
  std::set<int> codes;
  std::vector<DxfGroup> groups;
};

// The sections of the sample's own DXF data, in the order the class writes them.
std::vector<Section> sectionsOf(const AcDbObject& sample, AcDbDatabase* db) {
  std::vector<Section> sections(1);
  ResbufDxfWriter writer(db, AcDb::kFileFiler);
  // A new object files its defaults; what it writes is all that is needed here.
  (void)sample.dxfOutFields(&writer);
  for (const resbuf* rb = writer.list(); rb != nullptr; rb = rb->rbnext) {
    if (rb->restype == kSubclassMarker) {
      sections.push_back({rb->resval.rstring ? rb->resval.rstring : "", {}, {}});
    } else {
      sections.back().codes.insert(rb->restype);
    }
  }
  return sections;
}

std::size_t sectionFor(const std::vector<Section>& sections, int code, std::size_t fallback) {
  for (std::size_t i = 0; i < sections.size(); ++i) {
    if (sections[i].codes.count(code)) return i;
  }
  return fallback;
}

}  // namespace

bool hasSubclassMarkers(std::span<const DxfGroup> groups) {
  for (const DxfGroup& group : groups) {
    if (group.code == kSubclassMarker) return true;
  }
  return false;
}

std::vector<DxfGroup> withSubclassMarkers(std::span<const DxfGroup> groups, const AcDbObject& sample,
                                          AcDbDatabase* db) {
  std::vector<Section> sections = sectionsOf(sample, db);
  std::vector<DxfGroup> extended;
  std::size_t current = 0;
  for (const DxfGroup& group : groups) {
    if (group.code >= kExtendedDataStart || !extended.empty()) {
      extended.push_back(group);
      continue;
    }
    // Y and Z groups follow their X group; other groups go where the class writes their code.
    if (pointXCode(group.code) == group.code) current = sectionFor(sections, group.code, current);
    sections[current].groups.push_back(group);
  }
  std::vector<DxfGroup> out;
  for (const Section& section : sections) {
    if (!section.marker.empty()) {
      DxfGroup marker;
      marker.code = kSubclassMarker;
      marker.type = RTSTR;
      marker.text = section.marker;
      marker.line = section.groups.empty() ? 0 : section.groups.front().line;
      out.push_back(std::move(marker));
    }
    out.insert(out.end(), section.groups.begin(), section.groups.end());
  }
  out.insert(out.end(), extended.begin(), extended.end());
  return out;
}

}  // namespace trlvhost
