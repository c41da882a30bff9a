// Command lines split into arguments by the platform's rules, once: blanks separate, double
// quotes group (a doubled quote inside quotes is a quote), backslashes are literal except
// before a quote (2n backslashes + quote: n backslashes and a grouping quote; 2n+1: n and a
// literal quote). The program name (first argument) ends at the first blank, or is quoted.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace trlvhost {

std::vector<std::string> splitCommandLine(std::string_view line);

}  // namespace trlvhost
