// Prompts on AcGe points for the host's commands.
#include "cmds/edit_prompts.h"

#include <cstdio>

#include "ed/ads_points.h"

namespace trlvhost {
namespace {

// Wraps the acedGet calls so that commands can work with AcGe points and std::string. Where flags,
// keywords or a base point apply, acedInitGet runs directly before the prompt, because its
// settings hold for the next input call only. The point, keyword and text prompts write their
// result only on RTNORM, so a default the caller put there survives Enter.
constexpr std::size_t kAnswerBuffer = 512;

// The base point of ask as an ads_point, or null.
const ads_real* basePoint(const Ask& ask, ads_point storage) {
  if (ask.base == nullptr) return nullptr;
  // The caller supplies storage because the returned pointer refers to it and must stay valid
  // during the prompt.
  toAds(*ask.base, storage);
  return storage;
}

}  // namespace

int askPoint(const char* prompt, AcGePoint3d& point, const Ask& ask) {
  ads_point base, result;
  acedInitGet(ask.flags, ask.keywords);
  const int status = acedGetPoint(basePoint(ask, base), prompt, result);
  if (status == RTNORM) point = AcGePoint3d(result[0], result[1], result[2]);
  return status;
}

int askPointPair(const char* firstPrompt, const char* secondPrompt, AcGePoint3d& first,
                 AcGePoint3d& second) {
  const int status = askPoint(firstPrompt, first, {RSG_NONULL});
  if (status != RTNORM) return status;
  // If this prompt is cancelled, first has already been overwritten.
  return askPoint(secondPrompt, second, {RSG_NONULL, nullptr, &first});
}

bool givenOrDefault(int status) { return status == RTNORM || status == RTNONE; }

int askAngle(const char* prompt, double& angle, const Ask& ask) {
  ads_point base;
  acedInitGet(ask.flags, ask.keywords);
  return acedGetAngle(basePoint(ask, base), prompt, &angle);
}

int askDistance(const char* prompt, double& distance, const Ask& ask) {
  ads_point base;
  acedInitGet(ask.flags, ask.keywords);
  return acedGetDist(basePoint(ask, base), prompt, &distance);
}

int askKeyword(const char* prompt, std::string& keyword, const Ask& ask) {
  char buffer[kAnswerBuffer];
  acedInitGet(ask.flags, ask.keywords);
  const int status = acedGetKword(prompt, buffer, sizeof buffer);
  if (status == RTNORM) keyword = buffer;
  return status;
}

int askText(const char* prompt, std::string& text, bool spaces) {
  char buffer[kAnswerBuffer];
  // With 1 the answer may contain spaces; with 0 a space ends it, as Enter does.
  const int status = acedGetString(spaces ? 1 : 0, prompt, buffer, sizeof buffer);
  if (status == RTNORM) text = buffer;
  return status;
}

std::string lastKeyword() {
  char buffer[kAnswerBuffer];
  return acedGetInput(buffer, sizeof buffer) == RTNORM ? std::string(buffer) : std::string();
}

std::string shownReal(double value) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.4f", value);
  // Rounding to four places shows 2.5 as "2.5000" and 0.00004 as "0.0000", so the text is for
  // display, not for reading the value back.
  return buffer;
}

}  // namespace trlvhost
