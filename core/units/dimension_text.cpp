// The half-unit dimension text and its refresh.
#include "core/units/dimension_text.h"

#include <cmath>
#include <cstdio>
#include <vector>

#include "core/geometry/host_points.h"
#include "core/geometry/points.h"
#include "core/geometry/resbuf_helpers.h"
#include "core/geometry/sysvar_helpers.h"
#include "core/geometry/tolerance.h"
#include "core/number_text.h"
#include "core/records/setup_record.h"

namespace trlv {
namespace {

constexpr int kUnitFactorIndex = 5;       // SFTMTCM
constexpr int kQuarterUnitsIndex = 127;   // ARROTUNQUARTO
constexpr int kDecimalCommaIndex = 128;   // SEPDECVIRG
constexpr double kDefaultHeightRatio = 0.714;  // the superscript's share of the text height
// log10 of a power of ten may land a hair below its integer: the decimals are truncated.
constexpr double kDecimalsSlack = 1e-9;

struct RoundingClass {
  double upTo;  // the remainder's upper bound, included
  const char* superscript;
};
constexpr RoundingClass kHalfUnits[] = {{0.25, ""}, {0.75, "5"}};
constexpr RoundingClass kQuarterUnits[] = {{0.125, ""}, {0.375, "25"}, {0.625, "5"}, {0.875, "75"}};

// The drawing's unit factor; 1 for a record without a usable one (the record refuses a factor
// that is not positive, so only a damaged drawing gets here).
double unitFactor() {
  double factor = 0.0;
  (void)getSetupReal(kUnitFactorIndex, factor);  // false leaves 0, taken as no factor
  return factor > 0.0 && std::isfinite(factor) ? factor : 1.0;
}

bool setupFlag(int index) {
  int value = 0;
  (void)getSetupInt(index, value);  // false leaves 0: the flag is off
  return value != 0;
}

template <class... Args>
std::string printed(const char* pattern, Args... args) {
  const int size = std::snprintf(nullptr, 0, pattern, args...);
  std::vector<char> text(static_cast<std::size_t>(size > 0 ? size : 0) + 1);
  std::snprintf(text.data(), text.size(), pattern, args...);
  return text.data();
}

// The number of the text: whole units below 100, else the scaled value with its decimals.
std::string numberText(double value, double factor) {
  const double units = value / factor;
  if (units < 100.0) return printed("%f", units).substr(0, units < 10.0 ? 1 : 2);
  const double dimlfac = swapRealSysVar("DIMLFAC", 0.0, false);
  double decimals = dimlfac > 0.0 ? std::trunc(-std::log10(factor) - std::log10(dimlfac) + kDecimalsSlack) : 0.0;
  if (decimals < 0.0) decimals = 0.0;
  std::string text = printed("%.*lf", static_cast<int>(decimals), value * dimlfac);
  if (setupFlag(kDecimalCommaIndex)) {
    const std::size_t point = text.find('.');
    if (point != std::string::npos) text[point] = ',';
  }
  return text;
}

// The groups the refresh needs, read from the entity's list.
struct DimensionGroups {
  Point3 first;
  Point3 second;
  double rotation = 0.0;
  double heightFactor = 0.0;
  std::string style;
};

Point3 pointOf(const resbuf* rb) { return {rb->resval.rpoint[0], rb->resval.rpoint[1], rb->resval.rpoint[2]}; }

bool readGroups(resbuf* list, DimensionGroups& out) {
  const resbuf* first = findGroup(list, 13);
  const resbuf* second = findGroup(list, 14);
  const resbuf* style = findGroup(list, 3);
  const resbuf* text = findGroup(list, 1);
  const resbuf* rotation = findGroup(list, 50);  // an aligned dimension has none
  if (!first || !second || !style || !text || !rotation) return false;
  const std::string shown = text->resval.rstring;
  const std::size_t height = shown.find("\\H");
  if (shown.empty() || shown == "<>" || height == std::string::npos) return false;
  const std::optional<double> factor = finiteReal(std::string_view(shown).substr(height + 2));
  if (!factor) return false;
  out.heightFactor = *factor;
  out.first = pointOf(first);
  out.second = pointOf(second);
  out.rotation = rotation->resval.rreal;
  out.style = style->resval.rstring;
  return true;
}

// DIMTXT x DIMSCALE of the style record; false without DIMTXT.
bool styleTextHeight(const std::string& style, double& height) {
  ResbufPtr record(acdbTblSearch("DIMSTYLE", style.c_str(), 0));
  const resbuf* text = findGroup(record.get(), 140);
  if (text == nullptr) return false;
  const resbuf* scale = findGroup(record.get(), 40);
  height = text->resval.rreal * (scale != nullptr ? scale->resval.rreal : 1.0);
  return true;
}

}  // namespace

void roundToHalfUnits(double length, double& value, std::string& superscript) {
  const double factor = unitFactor();
  const double x = length / factor;
  double whole = std::floor(x);
  const double rest = x - whole;
  // A length that lies on a bound up to the drawing's tolerance lies on it: the noise of the
  // coordinates it was measured between decides no class.
  const double slack = drawingTolerance / factor;
  superscript.clear();
  bool placed = false;
  auto place = [&](const auto& classes) {
    for (const RoundingClass& c : classes) {
      if (rest > c.upTo + slack) continue;
      superscript = c.superscript;
      placed = true;
      return;
    }
  };
  if (setupFlag(kQuarterUnitsIndex)) {
    place(kQuarterUnits);
  } else {
    place(kHalfUnits);
  }
  if (!placed) whole += 1.0;
  value = whole * factor;
}

void formatDimensionText(double height, double value, const std::string& superscript, std::string& text,
                         double heightFactor) {
  const double dimscale = swapRealSysVar("DIMSCALE", 0.0, false);
  const std::string number = numberText(value, unitFactor());
  const double shownHeight = heightFactor >= 0.0 ? heightFactor : dimscale * height * kDefaultHeightRatio;
  text = printed("%s\\H%f;\\S%s^", number.c_str(), shownHeight, superscript.c_str());
}

void refreshDimensionText(const ads_name entity) {
  resbuf apps{};
  apps.restype = RTSTR;
  apps.resval.rstring = const_cast<char*>("*");
  ResbufPtr list(acdbEntGetX(entity, &apps));
  DimensionGroups groups;
  double height = 0.0;
  if (!list || !readGroups(list.get(), groups) || !styleTextHeight(groups.style, height)) return;
  const Point3 origin;
  Point3 along;
  polarPoint(origin, groups.rotation, 1.0, along);
  Point3 foot1;
  Point3 foot2;
  perpendicularFoot(groups.first, origin, along, foot1);
  perpendicularFoot(groups.second, origin, along, foot2);
  double value = 0.0;
  std::string superscript;
  roundToHalfUnits(distance2d(foot1, foot2), value, superscript);
  std::string text;
  formatDimensionText(height, value, superscript, text, groups.heightFactor);
  resbuf* head = replaceGroup(list.release(), 1, text.c_str());
  list.reset(head);
  (void)acdbEntMod(list.get());  // a dimension the host refuses keeps its text, as one without the groups
}

}  // namespace trlv
