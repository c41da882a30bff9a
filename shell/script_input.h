// The input script of a shell session.
#pragma once

#include <string>

namespace trlvhost::shell {

// Runs the script in the file path ("-" for standard input). Until the editor reads scripts,
// each line is echoed to the transcript as it is read. A script that cannot be read is
// reported on standard error and gives false.
bool runScript(const std::string& path);

}  // namespace trlvhost::shell
