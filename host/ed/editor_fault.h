// A fault of the editor's callers that cannot go on (a command that keeps asking after its
// input ended, a host command registered twice): named on stderr and in the transcript, then
// the process stops, so that tests fail loudly instead of hanging.
#pragma once

#include <string_view>

namespace trlvhost {

[[noreturn]] void editorFault(std::string_view what);

}  // namespace trlvhost
