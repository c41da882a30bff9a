// The release of written DXF files.
#include "io/dxf_version.h"

#include <cctype>

#include "platform/host_text.h"

namespace trlvhost {
namespace {

constexpr std::string_view kFirstUtf8Version = "AC1021";

// "AC" and four digits, as every release since R10 names itself.
bool isReleaseName(std::string_view version) {
  if (version.size() != 6 || version.substr(0, 2) != "AC") return false;
  for (char c : version.substr(2)) {
    if (std::isdigit(static_cast<unsigned char>(c)) == 0) return false;
  }
  return true;
}

}  // namespace

std::string versionToWrite(std::string_view version) {
  const std::string_view name = trimBlanks(version);
  // Equal lengths of digits compare as numbers.
  if (!isReleaseName(name) || name < std::string_view(kOwnDxfVersion)) return kOwnDxfVersion;
  return std::string(name);
}

bool holdsUtf8Text(std::string_view version) { return isReleaseName(version) && version >= kFirstUtf8Version; }

}  // namespace trlvhost
