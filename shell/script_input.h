// The input script of a shell session.
#pragma once

#include <optional>
#include <string>

#include "ed/input_feed.h"

namespace trlvhost::shell {

// The text of the script in the file path ("-" for standard input). A script that cannot be
// read (no such file, a folder, standard input closed) is reported on standard error: nullopt.
std::optional<std::string> readScript(const std::string& path);

// Runs the feed's lines through the editor. A script that ends inside a command cancels it,
// and a '>' line no dialog took fails it: the session fails, saying so.
bool runScriptFeed(ScriptFeed& feed);

}  // namespace trlvhost::shell
