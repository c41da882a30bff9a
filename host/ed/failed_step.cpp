// acedFailStep: the failure of a step that a command reports beside its message.
#include <string>

#include "ed/editor.h"
#include "edapi.h"
#include "platform/host_text.h"

void acedFailStep(const char* what) {
  // Named after "the first:" in the run's end, which brings its own full stop.
  const std::string_view text = what == nullptr ? std::string_view() : std::string_view(what);
  trlvhost::editor().noteFailedStep(std::string(trlvhost::trimEnd(trlvhost::trimBlanks(text), ".")));
}
