// What the value prompts share: the loop that asks until an answer is taken, keywords,
// Enter under the no-null flag, and the checks and messages of the platform. Prompts of
// values (points, distances, angles, numbers, keywords) and the jigs' acquisitions use it.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "ed/answer.h"
#include "ed/editor.h"
#include "ed/input_parse.h"
#include "ed/prompt_engine.h"
#include "geapi.h"

namespace trlvhost {

// What a prompt makes of one answer.
struct Verdict {
  enum class Kind { Accept, Refuse, NotValue, Cancel };
  Kind kind = Kind::NotValue;
  std::string message;
  static Verdict accept() { return {Kind::Accept, {}}; }
  static Verdict refuse(std::string m) { return {Kind::Refuse, std::move(m)}; }
  static Verdict notValue() { return {}; }
  static Verdict cancel() { return {Kind::Cancel, {}}; }
};

struct ValuePrompt {
  std::string prompt;
  InitGetState init;
  std::string invalidMessage;  // an answer that is no value and no keyword
  ReadOptions read;
};

// Asks until the answer is taken: RTNORM (take accepted it), RTNONE (Enter), RTKWORD (a
// keyword, or any text under RSG_OTHER; acedGetInput gives it), RTCAN. With keywordIsNormal
// (acedGetKword) a keyword gives RTNORM and its global name in keyword.
int askValue(const ValuePrompt& prompt, const std::function<Verdict(const Answer&)>& take,
             bool keywordIsNormal = false, std::string* keyword = nullptr);

// The frame typed points are read in: LASTPOINT, ELEVATION, ANGBASE, ANGDIR.
PointContext currentPointContext();

// The point of an answer: a typed point, or text read as one.
std::optional<AcGePoint3d> pointOfAnswer(const Answer& answer);
// A number of an answer: a typed real or integer, or text read as a real.
std::optional<double> numberOfAnswer(const Answer& answer);
// The platform's refusal of a number under the no-zero and no-negative flags; empty when fine.
std::string numberRefusal(double value, int flags);
// "**Outside limits" when LIMCHECK is on, the flags allow the check and the point is outside.
std::string limitsRefusal(const AcGePoint3d& point, int flags);
// The message when Enter is refused, or an answer is no value: with keywords the platform adds
// "or option keyword".
std::string withKeywords(const InitGetState& init, const std::string& plain,
                         const std::string& withKeyword);

// Copies text into a caller's buffer, cut to size - 1 bytes.
void copyToBuffer(const std::string& text, char* buffer, std::size_t size);

}  // namespace trlvhost
