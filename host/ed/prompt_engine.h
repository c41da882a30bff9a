// Reading one answer for a prompt, the part every prompt shares: the prompt is shown and the
// answer echoed (unless the feed is quiet), lines for the dialog driver are handed over,
// "'NAME" runs a transparent command and asks again, a LISP line gives its value, and the
// break key cancels.
#pragma once

#include <string>
#include <string_view>

#include "ed/answer.h"

namespace trlvhost {

struct ReadOptions {
  bool spacesAllowed = false;       // the whole line is the answer (acedGetString with cronly)
  bool transparentAllowed = true;   // "'NAME" runs a transparent command
  bool lispAllowed = true;          // "(...)" is evaluated and its value is the answer;
                                    // false: the whole line comes back as Text
};

Answer readAnswer(std::string_view prompt, const ReadOptions& options = {});

// An answer the prompt refuses: prints the message. True when the prompt asks again (the
// user typed it); false when the answer came from code (acedCommand): the feed is refused and
// the prompt must return RTCAN.
bool refuseAnswer(std::string_view message);

}  // namespace trlvhost
