// The groups of an ASCII DXF file: code and value line pairs, each value checked against the
// kind its code carries (acdbGroupCodeToType), with the line it came from.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "io/io_result.h"

namespace trlvhost {

// The value kind of a group code in a file: acdbGroupCodeToType's, except that elevation (38)
// and thickness (39) are single reals, not the Z groups of points, and that codes of the file
// range (0 to 1071) without a kind carry text. RTNONE for codes outside that range.
int dxfFileGroupType(int code);

struct DxfGroup {
  int code = 0;
  int line = 0;        // of the code; the value is on the next line
  int type = RTNONE;   // dxfFileGroupType(code)
  std::string text;    // the value as written (strings unescaped to UTF-8)
  double real = 0.0;   // RTREAL and point coordinates
  std::int64_t integer = 0;  // RTSHORT, RTLONG

  bool is(int groupCode, std::string_view value) const;
};

struct DxfGroups {
  std::vector<DxfGroup> groups;  // up to, not including, the end marker 0/EOF
  int endLine = 0;               // the line of the end marker
};

// Splits text (UTF-8, any of LF and CRLF line ends) into groups, stopping at 0/EOF. Refuses,
// naming the line, a code that is no group code, a value its code cannot carry, a binary DXF
// and a file that ends before its end marker.
IoResult readDxfGroups(std::string_view text, DxfGroups& out);

}  // namespace trlvhost
