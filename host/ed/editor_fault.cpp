// Faults that stop the host.
#include "ed/editor_fault.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "transcript.h"

namespace trlvhost {

void editorFault(std::string_view what) {
  const std::string text = "\n** host editor fault: " + std::string(what) + " **\n";
  transcript().write(text);
  std::fputs(text.c_str(), stderr);
  std::abort();
}

}  // namespace trlvhost
