// One table of the record types whose groups DXF files give in degrees.
#include "io/dxf_angles.h"

#include "io/c_locale_number.h"

#include <strings.h>

#include <charconv>
#include <initializer_list>
#include <numbers>
#include <string>

namespace trlvhost {
namespace {

struct DegreeGroups {
  const char* recordType;
  std::initializer_list<int> codes;
};

// As the DXF reference types them; a record not listed has no group in degrees.
const DegreeGroups kDegreeGroups[] = {
    {"ARC", {50, 51}},                     // start and end angle
    {"TEXT", {50, 51}},                    // rotation, oblique angle
    {"ATTRIB", {50, 51}},
    {"ATTDEF", {50, 51}},
    {"SHAPE", {50, 51}},
    {"INSERT", {50}},                      // rotation
    {"POINT", {50}},                       // the X axis of the UCS it was drawn in
    {"VERTEX", {50}},                      // curve-fit tangent direction
    {"HATCH", {50, 51, 52, 53}},           // edge angles, pattern angle, pattern line angles
    {"DIMENSION", {50, 51, 52, 53}},       // rotation, horizontal direction, oblique, text
    {"VIEWPORT", {50, 51}},                // snap angle, twist
    {"VPORT", {50, 51}},                   // snap rotation, view twist
    {"VIEW", {50}},                        // twist
    {"STYLE", {50}},                       // oblique angle
};

constexpr int kFirstAngleCode = 50;
constexpr int kLastAngleCode = 58;
constexpr int kMostSignificantDigits = 17;  // enough for every double

}  // namespace

bool isDegreeGroup(std::string_view recordType, int code) {
  if (code < kFirstAngleCode || code > kLastAngleCode) return false;
  std::string type(recordType);
  for (const DegreeGroups& row : kDegreeGroups) {
    if (strcasecmp(row.recordType, type.c_str()) != 0) continue;
    for (int listed : row.codes) {
      if (listed == code) return true;
    }
    return false;
  }
  return false;
}

bool isDegreeHeaderGroup(int code) { return code >= kFirstAngleCode && code <= kLastAngleCode; }

double degreesToRadians(double degrees) { return degrees * (std::numbers::pi / 180.0); }
double radiansToDegrees(double radians) { return radians * (180.0 / std::numbers::pi); }

std::string formatDegrees(double radians) {
  double degrees = radiansToDegrees(radians);
  for (int digits = 1; digits <= kMostSignificantDigits; ++digits) {
    char text[32];
    std::to_chars_result end =
        std::to_chars(text, text + sizeof text, degrees, std::chars_format::general, digits);
    double back = 0.0;
    std::from_chars(text, end.ptr, back);
    if (degreesToRadians(back) == radians) return formatReal(back);  // exact on purpose
  }
  return formatReal(degrees);
}

void anglesToRadians(std::string_view recordType, std::vector<DxfGroup>& groups) {
  for (DxfGroup& group : groups) {
    if (group.type == RTREAL && isDegreeGroup(recordType, group.code)) {
      group.real = degreesToRadians(group.real);
    }
  }
}

}  // namespace trlvhost
