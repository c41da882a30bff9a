// The host command SETVAR: a system variable by name, its new value typed as the variable's
// type wants it.
#include <cstdio>
#include <cstdlib>

#include "ed/command_line.h"
#include "docapi.h"
#include "ed/host_commands.h"
#include "ed/input_parse.h"
#include "ed/prompt_values.h"
#include "platform/host_text.h"

namespace trlvhost {
namespace {

// Asks for a variable name, shows the current value as the default, and sets what the user types.
// The type of the current value drives the rest: how it is shown, whether spaces are allowed, and
// how the answer is parsed. An empty name, a cancelled prompt or an empty answer ends the command
// with nothing changed.
constexpr std::size_t kValueBuffer = 512;

std::string shownValue(const resbuf& value) {
  char buffer[128];
  switch (value.restype) {
    case RTSHORT: return std::to_string(value.resval.rint);
    case RTREAL:
      // Four decimals, so 2.5 is shown as 2.5000.
      std::snprintf(buffer, sizeof buffer, "%.4f", value.resval.rreal);
      return buffer;
    case RT3DPOINT:
    case RTPOINT:
      std::snprintf(buffer, sizeof buffer, "%.4f,%.4f,%.4f", value.resval.rpoint[0],
                    value.resval.rpoint[1], value.resval.rpoint[2]);
      return buffer;
    default: return std::string("\"") + (value.resval.rstring ? value.resval.rstring : "") + "\"";
  }
}

// The typed answer as a value of the variable's type; false when it does not read as one.
bool typedValue(int type, const std::string& answer, resbuf& value, std::string& text) {
  value.restype = static_cast<short>(type);
  switch (type) {
    case RTSHORT: {
      const auto n = parseInteger(answer);
      // The parsed integer may not fit a short: 40000 is refused here instead of wrapping.
      if (!n || *n < -32768 || *n > 32767) return false;
      value.resval.rint = static_cast<short>(*n);
      return true;
    }
    case RTREAL: {
      const auto r = parseReal(answer);
      if (!r) return false;
      value.resval.rreal = *r;
      return true;
    }
    case RT3DPOINT:
    case RTPOINT: {
      const auto p = parsePoint(answer, currentPointContext());
      if (!p) return false;
      value.resval.rpoint[0] = p->x;
      value.resval.rpoint[1] = p->y;
      value.resval.rpoint[2] = p->z;
      return true;
    }
    default:
      text = answer == "." ? std::string() : answer;
      // value only points into text, so the caller must keep text alive until the variable is set.
      value.resval.rstring = text.data();
      return true;
  }
}

// A value read with acedGetVar, its text freed with it.
struct HeldValue {
  // Zeroed so that the destructor frees nothing when acedGetVar fails without filling it.
  resbuf rb{};
  ~HeldValue() {
    if (rb.restype == RTSTR) std::free(rb.resval.rstring);
  }
};

void cmdSetvar() {
  char name[kValueBuffer];
  if (acedGetString(0, "\nEnter variable name: ", name, sizeof name) != RTNORM || *name == '\0') {
    return;
  }
  const std::string variable = upperAscii(name);
  HeldValue held;
  const resbuf& current = held.rb;
  if (acedGetVar(variable.c_str(), &held.rb) != RTNORM) {
    commandLineWrite("\nUnknown variable name.\n");
    return;
  }
  const bool isText = current.restype == RTSTR;
  const std::string prompt = "\nEnter new value for " + variable +
                             (isText ? ", or . for none" : "") + " <" + shownValue(current) +
                             ">: ";
  char answer[kValueBuffer];
  // With 1 the space bar types a space, so text values may contain them; for other types a space
  // ends the answer.
  if (acedGetString(isText ? 1 : 0, prompt.c_str(), answer, sizeof answer) != RTNORM) return;
  if (*answer == '\0') return;  // Enter keeps the value
  resbuf value{};
  std::string text;
  // The order matters: acedSetVar is called only if the answer could be parsed, and both failures
  // give the same message.
  if (!typedValue(current.restype, answer, value, text) ||
      acedSetVar(variable.c_str(), &value) != RTNORM) {
    commandLineWrite("\nCannot set " + variable + " to that value.\n");
  }
}

const HostCommand kSetvar("SETVAR", "SETVAR", ACRX_CMD_TRANSPARENT, &cmdSetvar);

}  // namespace
}  // namespace trlvhost
