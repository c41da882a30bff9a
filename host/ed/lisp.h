// LISP on the command line: lines starting with "(" are read and evaluated; the functions are
// the ones modules define with acedDefun (and "list" and "quote", which the reader needs for
// points and lists).
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "ed/answer.h"
#include "ed/lisp_value.h"

namespace trlvhost {

// At the Command: prompt: evaluates the line and prints its value (or the error) as the
// platform does.
void runLispLine(const std::string& line);
// At another prompt: the value as the prompt's answer; nothing after an error (printed).
std::optional<Answer> lispAnswer(const std::string& line);

// Reads the forms of a line. False with the platform's error text when it is malformed.
bool readLisp(const std::string& line, std::vector<LispValue>& forms, std::string& error);
// Evaluates one form. False with the error text ("no function definition: FOO").
bool evaluateLisp(const LispValue& form, LispValue& result, std::string& error);

bool isLispFunctionDefined(const std::string& name);
// Calls a "c:" function as a command (no arguments; its value is not printed).
void callLispCommand(const std::string& name);

// How the editor reaches the module that defined a function: which module is calling the host
// now (at acedDefun and acedRegFunc), and how that module gets kInvkSubrMsg. By default the
// module loader's active module and message delivery; tests put their own.
struct LispModuleLink {
  std::function<void*()> currentModule;
  std::function<void(void* module)> sendInvoke;
};
void setLispModuleLink(LispModuleLink link);
LispModuleLink loaderLispModuleLink();

// Forgets every definition (tests, and a drawing that closes).
void clearLispFunctions();

}  // namespace trlvhost
