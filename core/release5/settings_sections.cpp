// The section scan of a release-5 settings list.
//
// Each marker is recognised by its first characters, without regard to case. After a section
// has been read, the item at which it stopped is tested against the markers that follow its
// own in the table (never the earlier ones), and the scan goes on after that item.
#include "core/release5/settings_sections.h"

#include <strings.h>

#include <algorithm>
#include <string_view>

#include "core/number_text.h"
#include "core/release5/settings_items.h"

namespace trlv::release5 {

namespace {

struct Marker {
  const char* text;
  std::size_t compared;
};

enum Section { kScale, kFloors, kGenerated, kOther, kDescription, kSectionCount };

constexpr std::array<Marker, kSectionCount> kMarkers = {{
    {"___FFSS_INIT", 12},     // + the scale denominator
    {"___INIT_APIANI", 14},
    {"___INIT_GRGEN", 13},
    {"___INIT_GRNOGEN", 15},
    {"___COMP_INITART", 15},  // + the section number
}};
constexpr Marker kGeneratedEnd = {"END___INIT_GRGEN", 16};
constexpr Marker kOtherEnd = {"END___INIT_GRNOGEN", 18};
constexpr Marker kDescriptionEnd = {"END___COMP_INITART", 18};

// The reals of a scale section, and the value each gives (kPassedOver: none).
constexpr int kPassedOver = -1;
constexpr std::array<int, 7> kScaleRealValues = {1, 4, 5, 6, kPassedOver, 8, 0};
// The values of a scale record that release 5 did not keep per scale.
constexpr std::size_t kDoorCentreline = 2;
constexpr std::size_t kWindowCentreline = 3;
constexpr std::size_t kSlabHatchScale = 7;
constexpr std::size_t kDimensionScale = 9;
// The slab hatch scale of release 5, per unit of the denominator and of the unit factor.
constexpr double kSlabHatchPerDenominator = 0.1;
// A plot scale denominator is filed in 16 bits.
constexpr int kLargestDenominator = 32767;

bool isMarker(const SettingsItem& item, const Marker& marker) {
  return item.isText() && strncasecmp(item.text.c_str(), marker.text, marker.compared) == 0;
}

class SectionScanner {
 public:
  SectionScanner(const SettingsList& items, const ScaleInputs& scale)
      : m_items(items), m_scale(scale) {}

  SettingsSections run() {
    std::size_t at = kFixedItemCount;
    while (at < m_items.size()) {
      for (int section = 0; section < kSectionCount && at < m_items.size(); ++section) {
        if (isMarker(m_items[at], kMarkers[section])) at = read(static_cast<Section>(section), at);
      }
      ++at;
    }
    return std::move(m_found);
  }

 private:
  // Reads the section whose marker is at; the index at which it stopped (the end of the list
  // when it ran out).
  std::size_t read(Section section, std::size_t at) {
    switch (section) {
      case kScale: return readScale(at);
      case kFloors: return readFloors(at);
      case kGenerated: return readTexts(at, kGeneratedEnd, m_found.generatedGroups);
      case kOther: return readTexts(at, kOtherEnd, m_found.otherGroups);
      case kDescription: return readDescription(at);
      case kSectionCount: break;
    }
    return at;
  }

  std::string_view afterMarker(std::size_t at, Section section) const {
    std::string_view text = m_items[at].text;
    return text.substr(std::min(text.size(), kMarkers[section].compared));
  }

  std::size_t readScale(std::size_t at) {
    int scale = textToInt(afterMarker(at, kScale));
    if (scale < 1 || scale > kLargestDenominator) return at;
    PX_FSCALA record = defaultScaleRecord(scale);
    for (std::size_t i = 0; i < kScaleRealValues.size(); ++i) {
      std::size_t item = at + 1 + i;
      if (item >= m_items.size()) return m_items.size();
      if (!m_items[item].isReal()) return item;
      int value = kScaleRealValues[i];
      if (value != kPassedOver) record.values[static_cast<std::size_t>(value)] = m_items[item].real;
    }
    record.values[kSlabHatchScale] = kSlabHatchPerDenominator * scale * m_scale.unitFactor;
    if (m_scale.centrelineLength) {
      record.values[kDoorCentreline] = record.values[kWindowCentreline] = *m_scale.centrelineLength;
    }
    record.values[kDimensionScale] = m_scale.unitFactor;
    m_found.scales.push_back(record);
    // The section stops at its last real, so a scale marker right after it starts a section
    // of its own.
    return at + kScaleRealValues.size();
  }

  // The floor of a line "elevation height"; none when the line does not hold two reals.
  static std::optional<FloorLine> floorOf(const SettingsItem& item) {
    if (!item.isText()) return std::nullopt;
    std::string_view rest = item.text;
    std::optional<double> elevation = scanReal(rest);
    std::optional<double> height = elevation ? scanReal(rest) : std::nullopt;
    if (!height) return std::nullopt;
    return FloorLine{*elevation, *height};
  }

  std::size_t readFloors(std::size_t at) {
    std::size_t item = at + 1;
    if (item >= m_items.size()) return m_items.size();
    if (!m_items[item].isText()) return item;
    for (; item < m_items.size(); ++item) {
      std::optional<FloorLine> floor = floorOf(m_items[item]);
      if (!floor) return item;
      m_found.floors.push_back(*floor);
    }
    return item;
  }

  // The texts up to the end marker; lines is null for a section whose lines are not kept.
  std::size_t readLines(std::size_t at, const Marker& end, TextList* lines, bool keepEmpty) {
    std::size_t item = at + 1;
    if (item >= m_items.size()) return m_items.size();
    if (!m_items[item].isText()) return item;
    for (; item < m_items.size(); ++item) {
      const SettingsItem& line = m_items[item];
      if (isMarker(line, end)) return item;
      if (!line.isText() || lines == nullptr || (line.text.empty() && !keepEmpty)) continue;
      lines->push_back(line.text);
    }
    return item;
  }

  std::size_t readTexts(std::size_t at, const Marker& end, TextList& lines) {
    return readLines(at, end, &lines, true);
  }

  std::size_t readDescription(std::size_t at) {
    std::string_view number = afterMarker(at, kDescription);
    std::optional<int> section = scanInt(number);
    if (!section) return at;
    bool kept = *section >= 0 && *section < kDescriptionSectionCount;
    TextList* lines = kept ? &m_found.descriptions[static_cast<std::size_t>(*section)] : nullptr;
    return readLines(at, kDescriptionEnd, lines, false);
  }

  const SettingsList& m_items;
  ScaleInputs m_scale;
  SettingsSections m_found;
};

}  // namespace

bool SettingsSections::hasDescriptions() const {
  return std::any_of(descriptions.begin(), descriptions.end(),
                     [](const TextList& lines) { return !lines.empty(); });
}

SettingsSections scanSettingsSections(const SettingsList& items, const ScaleInputs& scale) {
  return SectionScanner(items, scale).run();
}

}  // namespace trlv::release5
