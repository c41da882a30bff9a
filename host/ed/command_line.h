// The command line: prompts, echoed answers and messages, written to the transcript so that
// it reads like the platform's command line.
#pragma once

#include <string_view>

namespace trlvhost {

// Writes text; a leading "\n" is dropped when the transcript already stands at a line start,
// so that prompts and messages beginning with "\n" make no empty lines.
void commandLineWrite(std::string_view text);
// The answer that met a prompt, and the end of its line.
void echoAnswer(std::string_view text);
// Ends the current line when something stands on it.
void endCommandLine();

}  // namespace trlvhost
