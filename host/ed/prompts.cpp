// The prompt functions: points, corners, distances, angles, numbers, strings, keywords.
#include <climits>
#include <cmath>

#include "ed/ads_points.h"
#include "ed/editor_vars.h"
#include "db/entities/entity_geometry.h"
#include "ed/prompt_values.h"
#include "edapi.h"
#include "ads/pending_input.h"

namespace trlvhost {
namespace {

// Implements the acedGet... prompts on top of askValue. A typical prompt takes the flags and
// keywords left by acedInitGet, supplies a take function that converts and checks one answer, and
// writes the caller's result only when the status is RTNORM. Distances and angles may ask for a
// second point through a nested acedGetPoint. Strings run their own loop over readAnswer, because
// they know no keywords and accept Enter as an empty text. acedGetInput afterwards hands out the
// keyword or free text that askValue stored.
constexpr std::size_t kPlatformStringBuffer = 133;
constexpr std::size_t kPlatformInputBuffer = 512;

ValuePrompt makePrompt(const char* prompt, std::string plain, std::string withKeyword) {
  ValuePrompt p;
  p.prompt = prompt == nullptr ? "" : prompt;
  // Must come before the message is chosen, since the wording depends on whether this prompt has
  // keywords.
  p.init = editor().takeInitGet();
  p.invalidMessage = withKeywords(p.init, plain, withKeyword);
  return p;
}

// Takes a point answer: checks the limits and makes it LASTPOINT.
Verdict takePoint(const Answer& a, int flags, AcGePoint3d& point) {
  const std::optional<AcGePoint3d> p = pointOfAnswer(a);
  if (!p) return Verdict::notValue();
  const std::string refusal = limitsRefusal(*p, flags);
  if (!refusal.empty()) return Verdict::refuse(refusal);
  // Reached only after the limits check, so a refused point changes neither LASTPOINT nor the
  // caller's point.
  point = *p;
  setEditorPoint("LASTPOINT", point);
  return Verdict::accept();
}

// The second point of a distance or an angle given by two points.
bool askSecondPoint(const AcGePoint3d& first, AcGePoint3d& second) {
  ads_point base;
  toAds(first, base);
  ads_point result;
  // Sets up the nested prompt with no keywords and with Enter refused. The outer prompt already
  // holds its own copy of its flags, so this call does not disturb them. A cancelled second point
  // makes the callers cancel the whole prompt.
  acedInitGet(RSG_NONULL, nullptr);
  if (acedGetPoint(base, "\nSpecify second point: ", result) != RTNORM) return false;
  second = toPoint(result);
  return true;
}

int getPointLike(const ads_point pt, const char* prompt, ads_point result) {
  ValuePrompt p = makePrompt(prompt, "Invalid point.", "Point or option keyword required.");
  AcGePoint3d point;
  // Copied out so that the lambda can pass the flags on to the limits check.
  const int flags = p.init.flags;
  const int status =
      askValue(p, [&](const Answer& a) { return takePoint(a, flags, point); });
  (void)pt;  // the base point only draws the rubber band, which a headless host does not show
  if (status == RTNORM) toAds(point, result);
  return status;
}

// acedGetAngle and acedGetOrient: the absolute direction of the answer.
int getDirection(const ads_point pt, const char* prompt, bool relativeToBase, ads_real* result) {
  ValuePrompt p = makePrompt(prompt, "Requires valid numeric angle or second point.",
                             "Requires valid numeric angle, second point, or option keyword.");
  const PointContext context = currentPointContext();
  const int flags = p.init.flags;
  double direction = 0.0;
  auto take = [&](const Answer& a) -> Verdict {
    if (a.kind == Answer::Kind::Angle) {
      direction = a.real;
    } else if (a.kind == Answer::Kind::Real || a.kind == Answer::Kind::Integer) {
      // A number from code is an angle in the angle units, as if typed.
      direction = directionOfUnits(*numberOfAnswer(a), context);
    } else if (const auto typed = a.kind == Answer::Kind::Text ? parseAngle(a.text, context)
                                                                : std::nullopt) {
      // Text is tried as an angle first and read as a point only when that fails.
      direction = *typed;
    } else if (const auto p2 = pointOfAnswer(a)) {
      // With a base point one answer is enough. Without one, the answer is the first point and
      // askSecondPoint overwrites to.
      AcGePoint3d from = pt != nullptr ? toPoint(pt) : *p2;
      AcGePoint3d to = *p2;
      if (pt == nullptr && !askSecondPoint(from, to)) return Verdict::cancel();
      // The direction is measured in plan, z being ignored: from (0,0) to (0,5) gives pi/2.
      direction = std::atan2(to.y - from.y, to.x - from.x);
    } else {
      return Verdict::notValue();
    }
    // The flags are tested on the value the caller will receive, not on the absolute direction.
    // With ANGBASE 0.5 and a direction of 2.0, acedGetAngle checks and returns 1.5, acedGetOrient
    // 2.0.
    const double shown = normalizeAngle(direction - (relativeToBase ? context.angBase : 0.0));
    const std::string refusal = numberRefusal(shown, flags);
    return refusal.empty() ? Verdict::accept() : Verdict::refuse(refusal);
  };
  const int status = askValue(p, take);
  if (status == RTNORM) {
    *result = normalizeAngle(direction - (relativeToBase ? context.angBase : 0.0));
  }
  return status;
}

}  // namespace
}  // namespace trlvhost

using namespace trlvhost;

int acedInitGet(int val, const char* kwl) {
  editor().setInitGet(val, kwl);
  return RTNORM;
}

int acedGetPoint(const ads_point pt, const char* prompt, ads_point result) {
  return getPointLike(pt, prompt, result);
}

int acedGetCorner(const ads_point pt, const char* prompt, ads_point result) {
  if (pt == nullptr) {
    // Taken and dropped even though no prompt is shown, so that flags meant for this call do not
    // reach the next one.
    editor().takeInitGet();
    return RTERROR;
  }
  return getPointLike(pt, prompt, result);
}

int acedGetDist(const ads_point pt, const char* prompt, ads_real* result) {
  ValuePrompt p = makePrompt(prompt, "Requires numeric distance or two points.",
                             "Requires numeric distance, two points, or option keyword.");
  const int flags = p.init.flags;
  double distance = 0.0;
  auto take = [&](const Answer& a) -> Verdict {
    // A number wins over a point, so text that reads as a real is the distance itself.
    if (const auto n = numberOfAnswer(a)) {
      distance = *n;
    } else if (const auto p2 = pointOfAnswer(a)) {
      AcGePoint3d from = pt != nullptr ? toPoint(pt) : *p2;
      AcGePoint3d to = *p2;
      if (pt == nullptr && !askSecondPoint(from, to)) return Verdict::cancel();
      // Levels the second point with the first: (0,0,0) to (3,4,12) gives 5 under RSG_2D and 13
      // without it.
      if ((flags & RSG_2D) != 0) to.z = from.z;
      distance = from.distanceTo(to);
    } else {
      return Verdict::notValue();
    }
    // Applies to measured distances too: picking the same point twice gives 0, which RSG_NOZERO
    // refuses.
    const std::string refusal = numberRefusal(distance, flags);
    return refusal.empty() ? Verdict::accept() : Verdict::refuse(refusal);
  };
  const int status = askValue(p, take);
  if (status == RTNORM) *result = distance;
  return status;
}

int acedGetAngle(const ads_point pt, const char* prompt, ads_real* result) {
  return getDirection(pt, prompt, true, result);
}

int acedGetOrient(const ads_point pt, const char* prompt, ads_real* result) {
  return getDirection(pt, prompt, false, result);
}

int acedGetReal(const char* prompt, ads_real* result) {
  ValuePrompt p = makePrompt(prompt, "Requires numeric value.",
                             "Requires numeric value or option keyword.");
  const int flags = p.init.flags;
  double value = 0.0;
  auto take = [&](const Answer& a) -> Verdict {
    const auto n = numberOfAnswer(a);
    if (!n) return Verdict::notValue();
    // A refused number may stay in value while the loop asks again; the result is written only
    // after an accepted one.
    value = *n;
    const std::string refusal = numberRefusal(value, flags);
    return refusal.empty() ? Verdict::accept() : Verdict::refuse(refusal);
  };
  const int status = askValue(p, take);
  if (status == RTNORM) *result = value;
  return status;
}

int acedGetInt(const char* prompt, int* result) {
  ValuePrompt p = makePrompt(prompt, "Requires an integer value.",
                             "Requires an integer value or option keyword.");
  const int flags = p.init.flags;
  long long value = 0;
  auto take = [&](const Answer& a) -> Verdict {
    // A Real answer leaves n empty, so 2.0 passed from code is refused as no integer and not
    // rounded.
    std::optional<long long> n;
    if (a.kind == Answer::Kind::Integer) n = a.integer;
    if (a.kind == Answer::Kind::Text) n = parseInteger(a.text);
    if (!n) return Verdict::notValue();
    // The range is that of a 16-bit integer although the result is an int: 40000 is refused.
    // Testing the long long first also keeps the later cast from losing digits.
    if (*n < SHRT_MIN || *n > SHRT_MAX) {
      return Verdict::refuse("Requires an integer between -32768 and 32767.");
    }
    value = *n;
    const std::string refusal = numberRefusal(static_cast<double>(value), flags);
    return refusal.empty() ? Verdict::accept() : Verdict::refuse(refusal);
  };
  const int status = askValue(p, take);
  if (status == RTNORM) *result = static_cast<int>(value);
  return status;
}

int acedGetString(int cronly, const char* prompt, char* result, std::size_t bufLen) {
  editor().takeInitGet();  // strings take no flags and no keywords
  ReadOptions options;
  options.spacesAllowed = cronly != 0;
  // An answer the buffer cannot hold whole is refused, never cut.
  const std::string tooLong = "The answer is longer than " +
                              std::to_string(bufLen == 0 ? 0 : bufLen - 1) + " characters.";
  for (;;) {
    const Answer a = readAnswer(prompt == nullptr ? "" : prompt, options);
    if (a.ends()) return RTCAN;
    const std::string text = a.kind == Answer::Kind::Enter ? std::string() : a.text;
    // Strictly less, to leave room for the terminator: a buffer of 133 takes up to 132 characters.
    if (text.size() < bufLen) {
      copyToBuffer(text, result, bufLen);
      return RTNORM;
    }
    if (!refuseAnswer(tooLong)) return RTCAN;
  }
}

int acedGetString(int cronly, const char* prompt, char* result) {
  return acedGetString(cronly, prompt, result, kPlatformStringBuffer);
}

int acedGetKword(const char* prompt, char* result, std::size_t bufLen) {
  ValuePrompt p = makePrompt(prompt, "Invalid option keyword.", "Invalid option keyword.");
  std::string keyword;
  // take declines each answer, so text goes straight to keyword matching, and the true argument
  // turns a match into RTNORM instead of RTKWORD.
  const int status =
      askValue(p, [](const Answer&) { return Verdict::notValue(); }, true, &keyword);
  if (status == RTNORM) copyToBuffer(keyword, result, bufLen);
  // Enter empties the buffer, so the caller does not read an old keyword; on RTCAN the buffer is
  // left as it was.
  if (status == RTNONE) copyToBuffer("", result, bufLen);
  return status;
}

int acedGetKword(const char* prompt, char* result) {
  return acedGetKword(prompt, result, kPlatformInputBuffer);
}

// A pending block name takes precedence over the last keyword or free text. With neither there,
// the call returns RTERROR and leaves the buffer alone.
int acedGetInput(char* str, std::size_t bufLen) {
  // After ENDBLK of an anonymous block the entity maker leaves the block's name here.
  if (std::optional<std::string> made = trlvhost::takePendingInputAnswer()) {
    copyToBuffer(*made, str, bufLen);
    return RTNORM;
  }
  const auto& last = editor().lastInput();
  if (!last) return RTERROR;
  copyToBuffer(*last, str, bufLen);
  return RTNORM;
}

int acedGetInput(char* str) { return acedGetInput(str, kPlatformInputBuffer); }
