// Reals typed at the command line or taken from points: the filters ".X", ".Y" and ".Z" and
// the distance of two points along an axis.
#include <strings.h>

#include <cmath>
#include <string>

#include "edapi.h"
#include "objects/parameters/parameter_prompts.h"

namespace trlv {
namespace {

struct Filter {
  const char* answer;
  int axis;
  const char* prompt;
};

constexpr Filter kFilters[] = {
    {".X", 0, "\nSpecify the point from which to filter the X coordinate:"},
    {".Y", 1, "\nSpecify the point from which to filter the Y coordinate:"},
    {".Z", 2, "\nSpecify the point from which to filter the Z coordinate:"},
};

struct Keyword {
  const char* answer;
  int result;
};

constexpr Keyword kKeywords[] = {
    {"?", kAskAgainAnswer}, {".", kKeepAnswer}, {">", kFromObjectAnswer}};

// The coordinate of a picked point; the height measured from the object's elevation.
int filteredValue(const Filter& filter, double elevation, double& value) {
  ads_point point;
  if (acedGetPoint(nullptr, filter.prompt, point) != RTNORM) return RTERROR;
  value = point[filter.axis] - (filter.axis == 2 ? elevation : 0.0);
  return RTNORM;
}

}  // namespace

int inputRealWithFilters(const char* prompt, double elevation, double& value) {
  for (;;) {
    char answer[133] = "";
    const int status = acedGetString(0, prompt, answer, sizeof answer);
    if (status == RTCAN) return RTCAN;
    if (status != RTNORM) return RTERROR;
    if (answer[0] == '\0') return RTNONE;
    for (const Keyword& keyword : kKeywords) {
      if (strcasecmp(answer, keyword.answer) == 0) return keyword.result;
    }
    for (const Filter& filter : kFilters) {
      if (strcasecmp(answer, filter.answer) == 0) return filteredValue(filter, elevation, value);
    }
    if (acdbDisToF(answer, -1, &value) == RTNORM) return RTNORM;
    acutPrintf("\nSpecified value is invalid");
  }
}

bool pickTwoPointsDelta(ParameterRecord& parameter, int axis) {
  ads_point first, next;
  if (acedGetPoint(nullptr, "\nSpecify first point:", first) != RTNORM ||
      acedGetPoint(first, "\nSpecify next point:", next) != RTNORM) {
    return false;
  }
  parameter.value = std::fabs(next[axis] - first[axis]);
  return true;
}

}  // namespace trlv
