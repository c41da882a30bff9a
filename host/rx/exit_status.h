// The exit statuses of host processes: the shell and anything ended by acrx_abort.
#pragma once

namespace trlvhost {

inline constexpr int kExitOk = 0;
// A step failed: a module, drawing or script that could not be loaded, run or saved.
inline constexpr int kExitFailure = 1;
// The command line was wrong.
inline constexpr int kExitUsage = 2;
// acrx_abort: a module stopped the process.
inline constexpr int kExitAbort = 3;

}  // namespace trlvhost
