// The help viewer: a help file (an HTML folder standing for the compiled help of the
// platform, "file.chm" or "file.chm::/topic.htm") opened with the desktop's opener, or its
// place told in the transcript when there is no opener.
#pragma once

#include <string>

#include "platformapi.h"

namespace trlvhost {

// [main thread] Opens the help; false with ERROR_FILE_NOT_FOUND when the help is missing.
bool openHelp(const std::string& argument, DWORD* error);
// [main thread] The program that opens documents (default "xdg-open"); empty: none, the
// place is printed instead.
void setHelpOpener(std::string program);
// The page a help argument names: the topic inside a help folder, else its index.html, else
// the file itself; empty when none exists.
std::string helpPage(const std::string& argument);

}  // namespace trlvhost
