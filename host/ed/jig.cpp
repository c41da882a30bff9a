// AcEdJig: drags driven by the input script. Lines "~x,y[,z]" move the cursor (samples);
// any other answer is the one that ends the drag.
#include <cmath>
#include <cstdarg>
#include <cstdio>

#include "ed/editor.h"
#include "ed/editor_vars.h"
#include "ed/graphics_log.h"
#include "ed/keywords.h"
#include "db/entities/entity_geometry.h"
#include "ed/prompt_values.h"
#include "edapi.h"

namespace {
// Replays a drag from queued input. drag() calls sampler() repeatedly; a sampler's acquire
// function reads one value through JigReader, after which update() and entity() supply the
// preview. Cursor-move lines are used up first, one per sample, and the first other answer ends
// the drag. The shared State carries the prompt, keywords and input controls into the reader, and
// its lastWasMove flag tells drag() whether to sample again.
constexpr const char* kMoveMarker = "~";
}  // namespace

struct AcEdJig::State {
  std::string prompt;
  std::string keywordText;
  trlvhost::KeywordList keywords;
  CursorType cursor = kNoSpecialCursor;
  UserInputControls controls = static_cast<UserInputControls>(0);
  // Set by JigReader::run() when the value came from a cursor-move line. drag() loops while it is
  // set, and acquirePoint() then leaves LASTPOINT alone.
  bool lastWasMove = false;
};

namespace {

using trlvhost::Answer;

bool has(AcEdJig::UserInputControls controls, AcEdJig::UserInputControls flag) {
  return (static_cast<int>(controls) & static_cast<int>(flag)) != 0;
}

// The initget flags that match the jig's input controls, for the shared refusal texts.
int numberFlags(AcEdJig::UserInputControls controls) {
  return (has(controls, AcEdJig::kNoZeroResponseAccepted) ? RSG_NOZERO : 0) |
         (has(controls, AcEdJig::kNoNegativeResponseAccepted) ? RSG_NONEG : 0) |
         (has(controls, AcEdJig::kNoDwgLimitsChecking) ? RSG_NOLIM : 0);
}

// What an acquisition does with one answer.
enum class Take { Accepted, Refused, NotValue };
// A default-made value means NotValue, so the take functions return {} for an answer they cannot
// read. The message is used only with Refused; NotValue gets the reader's own invalid text.
struct Acquired {
  Take take = Take::NotValue;
  std::string message;
};

}  // namespace

// The acquisition loop shared by the acquire functions: a cursor move or an answer, Enter,
// cancel and keywords; take reads the value.
class JigReader {
 public:
  JigReader(AcEdJig::State& state, std::string invalid) : m_state(state), m_invalid(std::move(invalid)) {}

  // Returns after one accepted value, keyword, Enter or cancel. take may be called several times,
  // as unreadable moves and refused answers lead to another read, so it stores its value in a
  // variable of the caller, which copies it out only on kNormal.
  template <class TakeFn>
  AcEdJig::DragStatus run(TakeFn take) {
    m_state.lastWasMove = false;
    trlvhost::InputFeed* feed = trlvhost::editor().topFeed();
    // Cursor moves: samples of the drag, not shown on the command line.
    while (feed != nullptr) {
      // The line leaves the feed before it is read as a value. A move that take does not accept is
      // therefore dropped without a message, and the next line is tried.
      const auto move = feed->takeLineStartingWith(kMoveMarker);
      if (!move) break;
      // substr(1) removes the one-character marker, so "~ 3,4" is passed on as "3,4". A longer
      // marker would need this offset changed.
      Answer a = Answer::ofText(std::string(trlvhost::trimBlanks(move->substr(1))));
      if (take(a).take == Take::Accepted) {
        m_state.lastWasMove = true;
        return AcEdJig::kNormal;
      }
    }
    for (;;) {
      trlvhost::ReadOptions options;
      options.spacesAllowed = m_spaces;
      const Answer a = trlvhost::readAnswer(m_state.prompt, options);
      if (a.ends()) return AcEdJig::kCancel;
      if (a.kind == Answer::Kind::Enter) {
        if (has(m_state.controls, AcEdJig::kNullResponseAccepted)) return AcEdJig::kNull;
        // A true result from refuseAnswer() means the prompt is asked again; false ends the
        // acquisition as a cancel.
        if (trlvhost::refuseAnswer(m_invalid)) continue;
        return AcEdJig::kCancel;
      }
      if (a.kind == Answer::Kind::Text) {
        trlvhost::KeywordList::Match match;
        // Keywords are tried before the value, so text that matches one never reaches take. An
        // ambiguous abbreviation is not a match and goes on to be read as a value.
        if (m_state.keywords.match(a.text, match) == trlvhost::KeywordList::Outcome::Matched) {
          trlvhost::editor().setLastInput(match.global);
          // The status encodes the position in the list: the third keyword has index 2 and returns
          // kKW1 + 2.
          return static_cast<AcEdJig::DragStatus>(AcEdJig::kKW1 + match.index);
        }
      }
      const Acquired got = take(a);
      if (got.take == Take::Accepted) return AcEdJig::kNormal;
      // Only text that is no value at all can become kOther. A readable value that breaks a rule,
      // such as a forbidden zero, is refused with its own message even when other input is
      // accepted.
      if (got.take == Take::NotValue && a.kind == Answer::Kind::Text &&
          has(m_state.controls, AcEdJig::kAcceptOtherInputString)) {
        trlvhost::editor().setLastInput(a.text);
        return AcEdJig::kOther;
      }
      if (trlvhost::refuseAnswer(got.take == Take::Refused ? got.message : m_invalid)) continue;
      return AcEdJig::kCancel;
    }
  }
  void allowSpaces(bool spaces) { m_spaces = spaces; }

 private:
  AcEdJig::State& m_state;
  std::string m_invalid;
  bool m_spaces = false;
};

// Draws the preview into the graphics log.
void drawPreview(AcDbEntity* preview) {
  trlvhost::CollectingWorldDraw draw;
  // What worldDraw answers (viewport-dependent drawing) does not matter headless.
  preview->worldDraw(&draw);
  trlvhost::GraphicsEntry e;
  e.kind = trlvhost::GraphicsEntry::Kind::Preview;
  e.primitives = draw.takePrimitives();
  trlvhost::graphicsLog().add(std::move(e));
}

// The jig owns its State through a raw pointer, released in the destructor.
AcEdJig::AcEdJig() : m_state(new State()) {}
AcEdJig::~AcEdJig() { delete m_state; }

// Each pass is one sample. Only kNormal followed by a true update() draws a preview; kNoChange
// skips both but does not by itself stop the drag.
AcEdJig::DragStatus AcEdJig::drag() {
  for (;;) {
    // Cleared before each sample, so a sampler that acquires nothing ends the drag after this pass
    // instead of looping on an old flag.
    m_state->lastWasMove = false;
    const DragStatus status = sampler();
    if (status == kNormal && update()) {
      if (AcDbEntity* preview = entity()) drawPreview(preview);
    }
    // After a move the loop goes on whatever status the sampler returned. On the final answer,
    // kNoChange is reported as kNormal, so callers of drag() do not see it.
    if (!m_state->lastWasMove) return status == kNoChange ? kNormal : status;
  }
}

AcEdJig::DragStatus AcEdJig::sampler() { return kNormal; }
bool AcEdJig::update() { return true; }
AcDbEntity* AcEdJig::entity() const { return nullptr; }

// The caller's point changes only on kNormal.
AcEdJig::DragStatus AcEdJig::acquirePoint(AcGePoint3d& point) {
  JigReader reader(*m_state, "Invalid point.");
  AcGePoint3d got;
  const int flags = numberFlags(m_state->controls);
  const DragStatus status = reader.run([&](const Answer& a) -> Acquired {
    const auto p = trlvhost::pointOfAnswer(a);
    if (!p) return {};
    const std::string refusal = trlvhost::limitsRefusal(*p, flags);
    if (!refusal.empty()) return {Take::Refused, refusal};
    got = *p;
    return {Take::Accepted, {}};
  });
  if (status != kNormal) return status;
  point = got;
  // Only the answer that ends the drag moves LASTPOINT; the samples before it do not.
  if (!m_state->lastWasMove && !has(m_state->controls, kDontUpdateLastPoint)) {
    trlvhost::setEditorPoint("LASTPOINT", point);
  }
  return status;
}

AcEdJig::DragStatus AcEdJig::acquirePoint(AcGePoint3d& point, const AcGePoint3d& /*basePoint*/) {
  // The base point only draws the rubber band.
  return acquirePoint(point);
}

AcEdJig::DragStatus AcEdJig::acquireAngle(double& angle) {
  return acquireAngle(angle, trlvhost::editorPoint("LASTPOINT"));
}

// The result is measured from ANGBASE, not from the X axis. Typed text is first turned into an
// absolute direction; a point gives the direction from basePoint to it.
AcEdJig::DragStatus AcEdJig::acquireAngle(double& angle, const AcGePoint3d& basePoint) {
  JigReader reader(*m_state, "Requires valid numeric angle or second point.");
  const trlvhost::PointContext context = trlvhost::currentPointContext();
  const int flags = numberFlags(m_state->controls);
  double got = 0.0;
  const DragStatus status = reader.run([&](const Answer& a) -> Acquired {
    double direction = 0.0;
    if (const auto typed = a.kind == Answer::Kind::Text ? trlvhost::parseAngle(a.text, context)
                                                        : std::nullopt) {
      direction = *typed;
    } else if (a.kind == Answer::Kind::Real || a.kind == Answer::Kind::Integer) {
      direction = trlvhost::directionOfDegrees(*trlvhost::numberOfAnswer(a), context);
    } else if (const auto p = trlvhost::pointOfAnswer(a)) {
      // Only x and y count, so a height difference has no effect on the angle.
      direction = std::atan2(p->y - basePoint.y, p->x - basePoint.x);
    } else {
      return {};
    }
    // Takes off the base that parseAngle() added. With ANGBASE at 90 degrees and counterclockwise
    // angles, typing 30 gives direction 120 and a result of 30 again.
    got = trlvhost::normalizeAngle(direction - context.angBase);
    const std::string refusal = trlvhost::numberRefusal(got, flags);
    if (!refusal.empty()) return {Take::Refused, refusal};
    return {Take::Accepted, {}};
  });
  if (status == kNormal) angle = got;
  return status;
}

AcEdJig::DragStatus AcEdJig::acquireDist(double& distance) {
  return acquireDist(distance, trlvhost::editorPoint("LASTPOINT"));
}

AcEdJig::DragStatus AcEdJig::acquireDist(double& distance, const AcGePoint3d& basePoint) {
  JigReader reader(*m_state, "Requires numeric distance or two points.");
  const int flags = numberFlags(m_state->controls);
  const bool in3d = has(m_state->controls, kAccept3dCoordinates);
  double got = 0.0;
  const DragStatus status = reader.run([&](const Answer& a) -> Acquired {
    if (const auto n = trlvhost::numberOfAnswer(a)) {
      got = *n;
    } else if (auto p = trlvhost::pointOfAnswer(a)) {
      // Without 3D input the point is brought to the base point's height. From (0,0,0), the point
      // (3,4,12) then measures 5; with kAccept3dCoordinates it measures 13.
      if (!in3d) p->z = basePoint.z;
      got = basePoint.distanceTo(*p);
    } else {
      return {};
    }
    const std::string refusal = trlvhost::numberRefusal(got, flags);
    if (!refusal.empty()) return {Take::Refused, refusal};
    return {Take::Accepted, {}};
  });
  if (status == kNormal) distance = got;
  return status;
}

// Any answer that reaches take is accepted as the string. Enter, cancel and keywords are handled
// earlier in run(), so an empty line does not come back as an empty string.
AcEdJig::DragStatus AcEdJig::acquireString(char* text, std::size_t size) {
  JigReader reader(*m_state, "Invalid input.");
  reader.allowSpaces(!has(m_state->controls, kAnyBlankTerminatesInput));
  std::string got;
  const DragStatus status = reader.run([&](const Answer& a) -> Acquired {
    got = a.text;
    return {Take::Accepted, {}};
  });
  if (status == kNormal) trlvhost::copyToBuffer(got, text, size);
  return status;
}

const char* AcEdJig::dispPrompt() const { return m_state->prompt.c_str(); }

// The prompt is a printf format, so a literal percent sign must be doubled. Null clears it.
void AcEdJig::setDispPrompt(const char* prompt, ...) {
  if (prompt == nullptr) {
    m_state->prompt.clear();
    return;
  }
  va_list args;
  va_start(args, prompt);
  char buffer[1024];
  // Output is cut to 1023 characters plus the terminator.
  std::vsnprintf(buffer, sizeof buffer, prompt, args);
  va_end(args);
  m_state->prompt = buffer;
}

const char* AcEdJig::keywordList() const { return m_state->keywordText.c_str(); }

void AcEdJig::setKeywordList(const char* keywords) {
  // The text is kept beside the parsed list so that keywordList() can return a pointer into it;
  // that pointer holds until the next call here. Null gives an empty list.
  m_state->keywordText = keywords == nullptr ? "" : keywords;
  m_state->keywords = trlvhost::KeywordList(m_state->keywordText);
}

AcEdJig::CursorType AcEdJig::specialCursorType() const { return m_state->cursor; }
void AcEdJig::setSpecialCursorType(CursorType type) { m_state->cursor = type; }
AcEdJig::UserInputControls AcEdJig::userInputControls() const { return m_state->controls; }
void AcEdJig::setUserInputControls(UserInputControls controls) { m_state->controls = controls; }
