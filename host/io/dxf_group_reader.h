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

// The groups of text (UTF-8, any of LF and CRLF line ends) one at a time, up to 0/EOF. Copies
// of a cursor go on from where it stood, so that a place in the text can be read again.
class DxfGroupCursor {
 public:
  explicit DxfGroupCursor(std::string_view text) : m_text(text) {}
  // The next group, checked. Refuses, naming the line, a code that is no group code, a value
  // its code cannot carry, a binary DXF and a file that ends before its end marker. At 0/EOF
  // it sets atEnd, leaves group alone and stays there.
  IoResult next(DxfGroup& group, bool& atEnd);
  // The next group of text already checked; false at its end.
  bool next(DxfGroup& group);
  // Checks the next group as next does, but gives the text of the groups that mark sections,
  // records and handles (0, 2, 5, 105) only: the others' values are checked and dropped.
  IoResult check(DxfGroup& group, bool& atEnd);
  // Where in the text the next group starts.
  const char* place() const { return m_text.data() + m_pos; }
  // The line of the end marker, once reached.
  int endLine() const { return m_endLine; }

 private:
  IoResult read(DxfGroup& group, bool& atEnd, bool allText);
  bool nextLine(std::string_view& line);
  IoResult truncated() const;

  std::string_view m_text;
  std::size_t m_pos = 0;
  int m_line = 0;
  int m_endLine = 0;
};

// Splits text into groups with a DxfGroupCursor, stopping at 0/EOF, refusing what it refuses.
IoResult readDxfGroups(std::string_view text, DxfGroups& out);

}  // namespace trlvhost
