// The jig tests' texts of previews and points.
#include "objects/tests/preview_text.h"

#include <cmath>
#include <sstream>

namespace trlv::test {
namespace {

// Turns points and preview primitives into rounded text, so that tests can compare geometry as
// strings.
constexpr double kShownPrecision = 1e-6;

std::string number(double value) {
  std::ostringstream out;
  const double rounded = std::round(value / kShownPrecision) * kShownPrecision;
  // A value such as -4e-7 rounds to -0.0, which equals 0.0 and so prints as "0", not "-0".
  out << (rounded == 0.0 ? 0.0 : rounded);
  return out.str();
}

}  // namespace

std::string pointText(const Point3& p) { return number(p.x) + "," + number(p.y); }

std::string previewText(const trlvhost::GraphicsEntry& preview, bool withColours) {
  std::string out;
  for (const auto& p : preview.primitives) {
    // The separator depends on earlier text, so a leading primitive that adds none gets no "; ".
    if (!out.empty()) out += "; ";
    for (std::size_t i = 0; i < p.points.size(); ++i) {
      out += (i ? "-" : "") + pointText({p.points[i].x, p.points[i].y, 0});
    }
    if (withColours) out += " c" + std::to_string(p.color);
  }
  return out;
}

}  // namespace trlv::test
