// The user's POV-Ray include folder: the program's include files (vendak.inc, the user's
// vendakUser.inc) and the texture previews, copied there from the program data folder once.
#pragma once

#include <string>

namespace trlv {

// [main thread] The include folder is the documents folder (the per-user shell folder value
// Personal) + "/POV-Ray/v3.6/include/"; folder, when given, receives it as soon as it is
// known (it stays as it was when Personal cannot be read). When the folder holds no
// vendakUser.inc yet, it and its preview folder trlvAnteprime are made and filled from the
// folder POV-Ray of the program data folder; "I cannot create the preview directory!" when
// the preview folder cannot be made.
void installPovIncludes(std::string* folder);

}  // namespace trlv
