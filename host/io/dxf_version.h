// The release a drawing's DXF file is written at: the one it was read in, so that what was
// read from a later release (its header variables, groups and records, all kept) goes back
// under the release it belongs to. A new drawing, and one read from a release before R2000
// (whose layout the host does not write), is written at R2000.
#pragma once

#include <string>
#include <string_view>

namespace trlvhost {

constexpr const char* kOwnDxfVersion = "AC1015";

// The release to write a drawing read at version (a $ACADVER value) in.
std::string versionToWrite(std::string_view version);
// Files of the release hold their text in UTF-8 (R2007, AC1021, on); earlier ones in the
// code page, with "\U+XXXX" escapes for what it lacks.
bool holdsUtf8Text(std::string_view version);

}  // namespace trlvhost
