// Running commands: the "Command:" prompt, commands found on the stack or defined as LISP
// "c:" functions, and transparent commands inside another command's prompt.
#pragma once

#include <string>

#include "edapi.h"

namespace trlvhost {

// Asks "Command:" once and runs what the answer names. False when the input has ended.
bool runCommandPrompt();

// Runs a registered command: CMDNAMES, the pick-first set, the editor notifications
// (commandWillStart, then commandEnded or commandCancelled). True when it was not cancelled.
bool runCommand(const AcEdCommand& command, bool transparent = false);

// Runs the command a word names ("LINE", "_LINE", "._LINE", a LISP "c:" function); prints the
// platform's message and returns false when there is none.
bool runNamedCommand(const std::string& typedWord);

// "'NAME" typed at a prompt: runs NAME when it is transparent, then the prompt asks again.
void runTransparentCommand(const std::string& typedName);

// The platform's message for an unknown command.
void printUnknownCommand(const std::string& typedWord);

}  // namespace trlvhost
