// Filling the room extraction's template from a label.
#include "rooms/extraction/room_record.h"

#include <cstdio>

namespace trlv {
namespace {

constexpr std::size_t kFieldChars = 5;

struct ScaleRow {
  int variable;
  int power;
};

// Areas (2), lengths (1) and the volume (3); every variable not listed is a pure number or a
// text. The ventilation area (65) is an area like the others: left as it is, it would be the
// one value of a record in drawing units.
constexpr ScaleRow kScales[] = {{60, 2}, {61, 2}, {62, 2}, {64, 2}, {65, 2}, {69, 2},
                                {63, 1}, {67, 1}, {70, 1}, {68, 3}};

// The field's text, or false when the field does not read or the label lacks the value.
bool fieldText(const std::string& field, const RoomLabelData& label, double u, std::string& out) {
  int variable = 0;
  int decimals = 0;
  if (std::sscanf(field.c_str(), "%d.%d", &variable, &decimals) != 2) return false;
  if (variable == kModelNameVariable) {
    out = label.modelName;
    return true;
  }
  if (variable < kFirstLabelVariable || variable >= kFirstLabelVariable + kLabelVariableCount) {
    return false;
  }
  const LabelValue* value = label.value(variable);
  if (value == nullptr) return false;
  if (value->isText) {
    out = value->text;
    return true;
  }
  char text[512];
  std::snprintf(text, sizeof text, "%.*f", decimals, scaleLabelValue(variable, value->real, u));
  out = text;
  return true;
}

}  // namespace

double scaleLabelValue(int variable, double value, double u) {
  for (const ScaleRow& row : kScales) {
    if (row.variable != variable) continue;
    double scaled = value;
    for (int i = 0; i < row.power; ++i) scaled *= u;
    return scaled;
  }
  return value;
}

bool buildRoomRecord(std::string_view pattern, const RoomLabelData& label, double u,
                     std::string& record) {
  record.clear();
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    if (pattern[i] != '$') {
      record += pattern[i];
      continue;
    }
    const std::string field(pattern.substr(i + 1, kFieldChars));
    std::string text;
    if (!fieldText(field, label, u, text)) return false;
    record += text;
    i += field.size();
  }
  return true;
}

}  // namespace trlv
