// The shared loop of the value prompts.
#include "ed/prompt_values.h"

#include <cstring>

#include "ed/editor_vars.h"
#include "edapi.h"

namespace trlvhost {
// Runs the ask-and-check loop behind the value prompts and turns answers into points and numbers.
// askValue reads an answer, passes it to the caller's take function and acts on the Verdict:
// finish, refuse and perhaps ask again, or go on to keyword matching. The conversion and refusal
// helpers serve such take functions; they do not prompt, and report failure through an empty
// optional or a non-empty message.
PointContext currentPointContext() {
  PointContext context;
  context.lastPoint = editorPoint("LASTPOINT");
  context.elevation = editorReal("ELEVATION");
  context.angBase = editorReal("ANGBASE");
  context.clockwise = editorInt("ANGDIR") == 1;
  context.angleUnits = editorInt("AUNITS");
  return context;
}

std::optional<AcGePoint3d> pointOfAnswer(const Answer& answer) {
  if (answer.kind == Answer::Kind::Point) return answer.point;
  if (answer.kind == Answer::Kind::Text) return parsePoint(answer.text, currentPointContext());
  return std::nullopt;
}

std::optional<double> numberOfAnswer(const Answer& answer) {
  switch (answer.kind) {
    case Answer::Kind::Real:
    case Answer::Kind::Angle: return answer.real;
    case Answer::Kind::Integer: return static_cast<double>(answer.integer);
    case Answer::Kind::Text: return parseReal(answer.text);
    default: return std::nullopt;
  }
}

std::string numberRefusal(double value, int flags) {
  const bool noZero = (flags & RSG_NOZERO) != 0;
  const bool noNegative = (flags & RSG_NONEG) != 0;
  // Exact comparison: only a typed zero is refused.
  const bool isZero = value == 0.0;
  // The combined case must come first: with both flags a typed 0 would otherwise get the plain
  // nonzero message. With the no-negative flag alone, 0 passes.
  if (noZero && noNegative && (isZero || value < 0)) return "Value must be positive and nonzero.";
  if (noZero && isZero) return "Value must be nonzero.";
  if (noNegative && value < 0) return "Value must be positive.";
  return {};
}

std::string limitsRefusal(const AcGePoint3d& point, int flags) {
  if ((flags & RSG_NOLIM) != 0 || editorInt("LIMCHECK") == 0) return {};
  const AcGePoint3d low = editorPoint("LIMMIN");
  const AcGePoint3d high = editorPoint("LIMMAX");
  // The edges count as inside and z plays no part: with limits (0,0) to (12,9), the point (12,9,5)
  // passes and (12.1,9,0) does not.
  const bool inside = point.x >= low.x && point.x <= high.x && point.y >= low.y && point.y <= high.y;
  return inside ? std::string() : std::string("**Outside limits");
}

std::string withKeywords(const InitGetState& init, const std::string& plain,
                         const std::string& withKeyword) {
  return init.keywords.empty() ? plain : withKeyword;
}

void copyToBuffer(const std::string& text, char* buffer, std::size_t size) {
  if (buffer == nullptr || size == 0) return;
  // One byte stays free for the terminator: "abcdef" in a buffer of 5 becomes "abcd".
  const std::size_t n = std::min(text.size(), size - 1);
  std::memcpy(buffer, text.data(), n);
  buffer[n] = '\0';
}

int askValue(const ValuePrompt& prompt, const std::function<Verdict(const Answer&)>& take,
             bool keywordIsNormal, std::string* keyword) {
  const InitGetState& init = prompt.init;
  for (;;) {
    const Answer a = readAnswer(prompt.prompt, prompt.read);
    if (a.ends()) return RTCAN;
    if (a.kind == Answer::Kind::Enter) {
      // Enter never reaches take. Under RSG_NONULL it is refused: a user is asked again, while an
      // answer from code ends the prompt with RTCAN.
      if ((init.flags & RSG_NONULL) == 0) return RTNONE;
      if (refuseAnswer(prompt.invalidMessage)) continue;
      return RTCAN;
    }
    // The value is tried before the keywords, so text that take accepts is not matched as a
    // keyword.
    const Verdict verdict = take(a);
    switch (verdict.kind) {
      case Verdict::Kind::Accept: return RTNORM;
      case Verdict::Kind::Cancel: return RTCAN;
      case Verdict::Kind::Refuse:
        if (refuseAnswer(verdict.message)) continue;
        return RTCAN;
      case Verdict::Kind::NotValue: break;
    }
    if (a.kind == Answer::Kind::Text) {
      KeywordList::Match match;
      const auto outcome = init.keywords.match(a.text, match);
      // A matched keyword gives its global name even under RSG_OTHER; other text, ambiguous
      // abbreviations included, then comes back as typed.
      if (outcome == KeywordList::Outcome::Matched || (init.flags & RSG_OTHER) != 0) {
        const std::string given = outcome == KeywordList::Outcome::Matched ? match.global : a.text;
        editor().setLastInput(given);
        if (keyword != nullptr) *keyword = given;
        return keywordIsNormal ? RTNORM : RTKWORD;
      }
      if (outcome == KeywordList::Outcome::Ambiguous) {
        if (refuseAnswer("Ambiguous response, please clarify...")) continue;
        return RTCAN;
      }
    }
    if (refuseAnswer(prompt.invalidMessage)) continue;
    return RTCAN;
  }
}

}  // namespace trlvhost
