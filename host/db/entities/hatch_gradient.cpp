// The gradient fill of hatches: its type, name, angle and colours.
#include "dbapi.h"

// Sets and returns the gradient part of a hatch's data, which writeHatchGroups files only when the
// object type says gradient. Choosing that type also overwrites the pattern name, solid flag and
// pattern type, and going back to a plain hatch does not restore them, so setPattern is needed
// then.
Acad::ErrorStatus AcDbHatch::setHatchObjectType(HatchObjectType type) {
  assertWriteEnabled();
  m_data.objectType = static_cast<std::int16_t>(type);
  if (type == kGradientObject) {
    // A gradient is filed as a solid fill, so that readers without gradients fill it.
    m_data.patternName = "SOLID";
    m_data.solidFill = 1;
    m_data.patternType = kPreDefined;
  }
  return Acad::eOk;
}

Acad::ErrorStatus AcDbHatch::setGradient(GradientPatternType type, const char* name) {
  if (name == nullptr || *name == '\0') return Acad::eInvalidInput;
  assertWriteEnabled();
  m_data.gradientType = static_cast<std::int16_t>(type);
  m_data.gradientName = name;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbHatch::setGradientAngle(double angle) {
  assertWriteEnabled();
  m_data.gradientAngle = angle;
  return Acad::eOk;
}

// Both arrays must hold at least count entries, paired by index. The new list replaces the old
// one, and refused input leaves the old list in place.
Acad::ErrorStatus AcDbHatch::setGradientColors(unsigned int count, const AcCmColor* colors,
                                               const float* values) {
  if (count == 0 || colors == nullptr || values == nullptr) return Acad::eInvalidInput;
  assertWriteEnabled();
  m_data.gradientColors.clear();
  for (unsigned int i = 0; i < count; ++i) m_data.gradientColors.push_back({colors[i], values[i]});
  return Acad::eOk;
}

Acad::ErrorStatus AcDbHatch::getGradientColors(unsigned int& count, std::vector<AcCmColor>& colors,
                                               std::vector<float>& values) const {
  // The outputs are emptied first, so a hatch without colours gives count 0 and eOk.
  colors.clear();
  values.clear();
  for (const trlvhost::HatchGradientColor& c : m_data.gradientColors) {
    colors.push_back(c.color);
    values.push_back(c.value);
  }
  count = static_cast<unsigned int>(colors.size());
  return Acad::eOk;
}
