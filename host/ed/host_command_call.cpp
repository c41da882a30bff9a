// acedCommand and acedCmd: host commands run synchronously, their prompts answered by the
// arguments, PAUSE answered from the input script.
#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <deque>

#include "ed/command_dispatch.h"
#include "ed/command_line.h"
#include "ed/command_stack.h"
#include "ed/editor.h"
#include "ed/editor_vars.h"
#include "edapi.h"

namespace trlvhost {
namespace {

bool isPause(const Answer& a) { return a.kind == Answer::Kind::Text && a.text == PAUSE; }

// The arguments of one acedCommand call, as answers.
class ArgumentFeed : public InputFeed {
 public:
  explicit ArgumentFeed(std::deque<Answer> args) : m_args(std::move(args)) {}

  // A PAUSE is used up here and its answer fetched from the feed below, under the command's own
  // prompt. Running out of arguments sets m_ranOut, which callStatus later turns into RTCAN; a
  // refused feed ends the input without setting it.
  Answer next(std::string_view prompt) override {
    m_lastFromUser = false;
    if (m_refused) return Answer::of(Answer::Kind::EndOfInput);
    if (m_args.empty()) {
      m_ranOut = true;
      return Answer::of(Answer::Kind::EndOfInput);
    }
    Answer a = std::move(m_args.front());
    m_args.pop_front();
    if (!isPause(a)) return a;
    m_lastFromUser = true;
    InputFeed* user = editor().feedBelow(this);
    return user == nullptr ? Answer::of(Answer::Kind::EndOfInput) : user->next(prompt);
  }
  // A line goes back only to the feed it came from: after an answer taken from the arguments it is
  // dropped.
  void pushFront(std::string line) override {
    InputFeed* user = editor().feedBelow(this);
    if (m_lastFromUser && user != nullptr) user->pushFront(std::move(line));
  }
  std::optional<std::string> takeLineStartingWith(std::string_view marker) override {
    InputFeed* user = editor().feedBelow(this);
    return user == nullptr ? std::nullopt : user->takeLineStartingWith(marker);
  }
  bool exhausted() const override { return m_args.empty(); }
  // A PAUSE that is next in line echoes whatever CMDECHO says, since the user is about to answer.
  // A refused feed never echoes.
  bool echoes() const override {
    if (m_refused) return false;
    if (!m_args.empty() && isPause(m_args.front())) return true;
    return editorInt("CMDECHO") != 0;
  }
  bool isUserInput() const override { return !m_args.empty() && isPause(m_args.front()); }
  void refuse() override { m_refused = true; }

  // The next argument, taken as a command name.
  Answer take() {
    // Needs at least one argument left; runArguments checks exhausted first. Unlike next, it hands
    // out a PAUSE as plain text and does not ask the feed below.
    Answer a = std::move(m_args.front());
    m_args.pop_front();
    return a;
  }
  bool refused() const { return m_refused; }
  bool ranOut() const { return m_ranOut; }

 private:
  std::deque<Answer> m_args;
  bool m_refused = false;
  bool m_ranOut = false;
  bool m_lastFromUser = false;
};

std::string numberText(double value) {
  char buffer[32];
  // Fifteen significant digits let 0.1 print as 0.1. The longest results, such as
  // -1.23456789012345e-308 with 22 characters, fit the buffer.
  std::snprintf(buffer, sizeof buffer, "%.15g", value);
  return buffer;
}

Answer stringArgument(const char* text) {
  // An empty string stands for pressing Enter, and a null one is treated alike.
  if (text == nullptr || *text == '\0') return Answer::of(Answer::Kind::Enter);
  return Answer::ofText(text);
}

// A 2D point takes its z from ELEVATION, but its text shows only what was given: 1,2 at elevation
// 5 becomes the point (1, 2, 5) with the text "1,2".
Answer pointArgument(const ads_real* p, bool is3d) {
  Answer a = Answer::of(Answer::Kind::Point);
  a.point = AcGePoint3d(p[0], p[1], is3d ? p[2] : editorReal("ELEVATION"));
  a.text = numberText(a.point.x) + "," + numberText(a.point.y) +
           (is3d ? "," + numberText(a.point.z) : std::string());
  return a;
}

// Both halves of the name are kept for the command; the text shows only the first, in hex.
Answer nameArgument(const std::int64_t* name, int type) {
  Answer a = Answer::of(Answer::Kind::EntityName);
  a.nameType = type;
  a.name[0] = name[0];
  a.name[1] = name[1];
  char buffer[48];
  std::snprintf(buffer, sizeof buffer, type == RTENAME ? "<Entity name: %llx>" : "<Selection set: %llx>",
                static_cast<unsigned long long>(name[0]));
  a.text = buffer;
  return a;
}

// An entity pick pair (RTLB, RTENAME, point, RTLE): the entity, picked at the point.
Answer pickArgument(const std::int64_t* name, const ads_real* point) {
  Answer a = nameArgument(name, RTENAME);
  a.point = AcGePoint3d(point[0], point[1], point[2]);
  a.picked = true;
  return a;
}

Answer realArgument(double value, bool isAngle) {
  Answer a = Answer::of(isAngle ? Answer::Kind::Angle : Answer::Kind::Real);
  a.real = value;
  a.text = numberText(value);
  return a;
}

Answer integerArgument(int value) {
  Answer a = Answer::of(Answer::Kind::Integer);
  a.integer = value;
  a.text = std::to_string(value);
  return a;
}

bool isFinitePoint(const AcGePoint3d& p) { return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z); }

// The typed numbers of the arguments (reals, angles, points, pick points) are finite: no
// prompt is answered with one that is not.
bool allFinite(const std::deque<Answer>& args) {
  // Every answer has both fields tested, whatever its kind. For a 2D point this includes the z
  // read from ELEVATION.
  return std::all_of(args.begin(), args.end(), [](const Answer& a) {
    return std::isfinite(a.real) && isFinitePoint(a.point);
  });
}

// The status of a call after a command ran on its arguments.
int callStatus(const ArgumentFeed& feed, bool ended) {
  // Refusal is tested first, so it gives RTREJ even when the arguments also ran out.
  if (feed.refused()) return RTREJ;
  return feed.ranOut() || !ended ? RTCAN : RTNORM;
}

// Runs as many commands as the arguments hold and stops at the first status other than RTNORM. The
// numbers are checked before the first command starts, so a bad one late in the list keeps all of
// them from running. No arguments at all give RTNORM.
int runArguments(std::deque<Answer> args) {
  if (!allFinite(args)) return RTREJ;
  ArgumentFeed feed(std::move(args));
  // Declared after feed, so the scope ends before the feed it refers to is destroyed.
  const FeedScope scope(feed);
  int status = RTNORM;
  while (status == RTNORM && !feed.exhausted()) {
    if (const AcEdCommand* open = editor().openAcrossCalls()) {
      // The arguments answer the command left open, at its own prompt.
      status = callStatus(feed, runCommand(*open));
      continue;
    }
    const Answer first = feed.take();
    if (first.kind == Answer::Kind::Enter) continue;  // Enter at the Command: prompt
    // Read anew for each command, so one that changes CMDECHO affects the echo of the next in the
    // same call.
    const bool echo = editorInt("CMDECHO") != 0;
    if (echo) {
      commandLineWrite("\nCommand: ");
      echoAnswer(first.text);
    }
    // Only a text can name a command; a number, point or entity name here is reported as an
    // unknown command, and the arguments after it are not used.
    const AcEdCommand* command =
        first.kind == Answer::Kind::Text ? findCommand(splitCommandWord(first.text)) : nullptr;
    if (command == nullptr) {
      printUnknownCommand(first.text);
      status = RTREJ;
      break;
    }
    status = callStatus(feed, runCommand(*command));
  }
  return status;
}

// The rest of a pick pair after its RTLB; false when it is not RTENAME, a point, RTLE.
bool readPickArgument(va_list& args, std::deque<Answer>& out) {
  // The list comes by reference so that the caller goes on reading after the pair. Each type code
  // must be checked before its value is read, because the code tells which C type comes next.
  if (va_arg(args, int) != RTENAME) return false;
  const std::int64_t* name = va_arg(args, const std::int64_t*);
  const int pointType = va_arg(args, int);
  if (pointType != RTPOINT && pointType != RT3DPOINT) return false;
  // A 2D pick point keeps z at 0; ELEVATION is not applied here as it is in pointArgument.
  ads_point point = {0.0, 0.0, 0.0};
  const ads_real* given = va_arg(args, const ads_real*);
  for (int i = 0; i < (pointType == RT3DPOINT ? 3 : 2); ++i) point[i] = given[i];
  if (va_arg(args, int) != RTLE) return false;
  out.push_back(pickArgument(name, point));
  return true;
}

// One vararg argument; false for a type acedCommand does not take.
bool readArgument(int type, va_list& args, std::deque<Answer>& out) {
  // Varargs arrive promoted, so RTSHORT is read as int and RTREAL as double. After an unknown code
  // the size of the next value is unknown, so the caller must stop reading.
  switch (type) {
    case RTLB: return readPickArgument(args, out);
    case RTSTR: out.push_back(stringArgument(va_arg(args, const char*))); return true;
    case RTSHORT: out.push_back(integerArgument(va_arg(args, int))); return true;
    case RTREAL: out.push_back(realArgument(va_arg(args, double), false)); return true;
    case RTANG: out.push_back(realArgument(va_arg(args, double), true)); return true;
    case RTPOINT: out.push_back(pointArgument(va_arg(args, const ads_real*), false)); return true;
    case RT3DPOINT: out.push_back(pointArgument(va_arg(args, const ads_real*), true)); return true;
    case RTENAME:
    case RTPICKS: out.push_back(nameArgument(va_arg(args, const std::int64_t*), type)); return true;
    default: return false;
  }
}

// A pick pair of a list from its RTLB; rb is left on its RTLE. False when it is not RTLB,
// RTENAME, a point, RTLE.
bool readPickResbuf(const resbuf*& rb, std::deque<Answer>& out) {
  // Every link is checked before it is followed, and rb moves only once the whole pair is valid.
  // The caller's step to rbnext then lands on the node after RTLE.
  const resbuf* name = rb->rbnext;
  if (name == nullptr || name->restype != RTENAME) return false;
  const resbuf* point = name->rbnext;
  if (point == nullptr || (point->restype != RTPOINT && point->restype != RT3DPOINT)) return false;
  const resbuf* end = point->rbnext;
  if (end == nullptr || end->restype != RTLE) return false;
  ads_point at = {point->resval.rpoint[0], point->resval.rpoint[1],
                  point->restype == RT3DPOINT ? point->resval.rpoint[2] : 0.0};
  out.push_back(pickArgument(name->resval.rlname, at));
  rb = end;
  return true;
}

// Takes RTLONG as well, which readArgument does not.
bool readResbuf(const resbuf*& rb, std::deque<Answer>& out) {
  switch (rb->restype) {
    case RTLB: return readPickResbuf(rb, out);
    case RTSTR: out.push_back(stringArgument(rb->resval.rstring)); return true;
    case RTSHORT: out.push_back(integerArgument(rb->resval.rint)); return true;
    case RTLONG: out.push_back(integerArgument(rb->resval.rlong)); return true;
    case RTREAL: out.push_back(realArgument(rb->resval.rreal, false)); return true;
    case RTANG: out.push_back(realArgument(rb->resval.rreal, true)); return true;
    case RTPOINT: out.push_back(pointArgument(rb->resval.rpoint, false)); return true;
    case RT3DPOINT: out.push_back(pointArgument(rb->resval.rpoint, true)); return true;
    case RTENAME:
    case RTPICKS: out.push_back(nameArgument(rb->resval.rlname, rb->restype)); return true;
    default: return false;
  }
}

}  // namespace
}  // namespace trlvhost

int acedCommand(int rtype, ...) {
  std::deque<trlvhost::Answer> args;
  va_list list;
  va_start(list, rtype);
  bool known = true;
  // A type code of 0 or RTNONE ends the list, so callers must pass one last. The whole list is
  // read before anything runs: an unknown type returns RTERROR with no command started.
  for (int type = rtype; type != 0 && type != RTNONE; type = va_arg(list, int)) {
    if (!trlvhost::readArgument(type, list, args)) {
      known = false;
      break;
    }
  }
  va_end(list);
  if (!known) return RTERROR;
  const int status = trlvhost::runArguments(std::move(args));
  // Only a cancelled call is noted with the editor; a rejected one is just returned.
  if (status == RTCAN) trlvhost::editor().noteCancel();
  return status;
}

// The list ends at a null rbnext, not at an RTNONE node, which counts as an unknown type and gives
// RTERROR. A null list runs nothing and returns RTNORM. The nodes are only read and stay the
// caller's.
int acedCmd(const resbuf* rbp) {
  std::deque<trlvhost::Answer> args;
  for (const resbuf* rb = rbp; rb != nullptr; rb = rb->rbnext) {
    if (!trlvhost::readResbuf(rb, args)) return RTERROR;
  }
  const int status = trlvhost::runArguments(std::move(args));
  if (status == RTCAN) trlvhost::editor().noteCancel();
  return status;
}
