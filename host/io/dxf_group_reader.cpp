// Tokenizing ASCII DXF text into checked groups.
#include "io/dxf_group_reader.h"

#include <algorithm>
#include <limits>

#include "io/c_locale_number.h"
#include "io/dxf_unicode_escape.h"

namespace trlvhost {

int dxfFileGroupType(int code) {
  constexpr int kElevation = 38;
  constexpr int kThickness = 39;
  constexpr int kLastCode = 1071;
  if (code == kElevation || code == kThickness) return RTREAL;
  int type = acdbGroupCodeToType(code);
  // Codes in the file range that no kind is assigned to are kept as text, for the objects
  // that read them (or skip them) to judge.
  if (type == RTNONE && code >= 0 && code <= kLastCode) return RTSTR;
  return type;
}

bool DxfGroup::is(int groupCode, std::string_view value) const {
  return code == groupCode && trimBlanks(text) == value;
}

namespace {

constexpr std::string_view kBinaryDxfSentinel = "AutoCAD Binary DXF";

// Integers outside these ranges do not fit the group's value. Unsigned writers put values up
// to the unsigned maximum in the same groups, which are kept with the same bits.
constexpr std::int64_t kShortMin = std::numeric_limits<std::int16_t>::min();
constexpr std::int64_t kShortMax = std::numeric_limits<std::uint16_t>::max();
constexpr std::int64_t kLongMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int64_t kLongMax = std::numeric_limits<std::uint32_t>::max();

bool isHex(std::string_view text) {
  if (text.empty()) return false;
  for (char c : text) {
    bool hex = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
    if (!hex) return false;
  }
  return true;
}

// A code line is mostly a few digits after spaces, read here; other forms as parseInteger
// reads them.
std::optional<std::int64_t> groupCodeOf(std::string_view line) {
  constexpr std::size_t kPlainDigits = 9;
  std::size_t at = 0;
  while (at < line.size() && line[at] == ' ') ++at;
  std::int64_t code = 0;
  std::size_t digits = 0;
  // Digits past the plain ones are counted, not added: a long run would overflow.
  for (; at < line.size() && line[at] >= '0' && line[at] <= '9'; ++at, ++digits) {
    if (digits < kPlainDigits) code = code * 10 + (line[at] - '0');
  }
  if (at == line.size() && digits > 0 && digits <= kPlainDigits) return code;
  return parseInteger(line);
}

std::string quoted(std::string_view text) { return "'" + std::string(text) + "'"; }

IoResult badValue(const DxfGroup& group, std::string_view value, int line) {
  return IoResult::failure(Acad::eInvalidDxfCode,
                           "bad value " + quoted(value) + " for group " +
                               std::to_string(group.code) + " at line " + std::to_string(line));
}

bool fitsInteger(int type, std::int64_t value) {
  if (type == RTSHORT) return value >= kShortMin && value <= kShortMax;
  return value >= kLongMin && value <= kLongMax;
}

// Checks the value line against the group's kind and stores it; without text, only the
// integers are stored (a check of a file's groups needs no more).
IoResult takeValue(DxfGroup& group, std::string_view value, int line, bool text) {
  switch (group.type) {
    case RTREAL:
    case RT3DPOINT: {
      if (!text) return isReal(value) ? IoResult::success() : badValue(group, value, line);
      std::optional<double> real = parseReal(value);
      if (!real) return badValue(group, value, line);
      group.real = *real;
      break;
    }
    case RTSHORT:
    case RTLONG: {
      std::optional<std::int64_t> integer = parseInteger(value);
      if (!integer || !fitsInteger(group.type, *integer)) return badValue(group, value, line);
      group.integer = *integer;
      break;
    }
    case RTENAME:
      if (!isHex(trimBlanks(value))) return badValue(group, value, line);
      break;
    default:
      if (text) group.text = unescapeFromDxf(value);
      return IoResult::success();
  }
  if (text) group.text = std::string(trimBlanks(value));
  return IoResult::success();
}

}  // namespace

// Lines are mostly short (a group code, a number): a plain loop finds their end sooner than
// a search made for long texts, which takes over past the first few bytes.
bool DxfGroupCursor::nextLine(std::string_view& line) {
  constexpr std::size_t kShortLine = 24;
  if (m_pos >= m_text.size()) return false;
  std::size_t end = m_pos;
  const std::size_t shortEnd = std::min(m_text.size(), m_pos + kShortLine);
  while (end < shortEnd && m_text[end] != '\n') ++end;
  if (end == shortEnd) end = std::min(m_text.find('\n', end), m_text.size());
  line = m_text.substr(m_pos, end - m_pos);
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  m_pos = end + 1;
  ++m_line;
  return true;
}

IoResult DxfGroupCursor::next(DxfGroup& group, bool& atEnd) { return read(group, atEnd, true); }

IoResult DxfGroupCursor::check(DxfGroup& group, bool& atEnd) { return read(group, atEnd, false); }

IoResult DxfGroupCursor::read(DxfGroup& group, bool& atEnd, bool allText) {
  atEnd = m_endLine > 0;
  if (atEnd) return IoResult::success();
  if (m_pos == 0 && m_text.substr(0, kBinaryDxfSentinel.size()) == kBinaryDxfSentinel) {
    return IoResult::failure(Acad::eBadDwgHeader, "binary DXF is not supported, at line 1");
  }
  std::string_view codeLine;
  std::string_view value;
  if (!nextLine(codeLine)) return truncated();
  DxfGroup found;
  found.line = m_line;
  std::optional<std::int64_t> code = groupCodeOf(codeLine);
  bool inRange = code && *code >= 0 && *code <= std::numeric_limits<int>::max();
  found.code = inRange ? static_cast<int>(*code) : -1;
  found.type = inRange ? dxfFileGroupType(found.code) : RTNONE;
  if (found.type == RTNONE) {
    return IoResult::failure(Acad::eInvalidDxfCode, "bad group code " + quoted(codeLine) +
                                                        " at line " + std::to_string(found.line));
  }
  if (!nextLine(value)) return truncated();
  bool marks = found.code == 0 || found.code == 2 || found.code == 5 || found.code == 105;
  if (found.code != 0) {
    // No end marker, which leaves the caller's group alone: the value goes straight into it,
    // with no group of its own made and moved there.
    group.code = found.code;
    group.line = found.line;
    group.type = found.type;
    group.text.clear();
    group.real = 0.0;
    group.integer = 0;
    return takeValue(group, value, m_line, allText || marks);
  }
  IoResult taken = takeValue(found, value, m_line, true);
  if (!taken.ok()) return taken;
  if (found.is(0, "EOF")) {
    m_endLine = found.line;
    atEnd = true;
    return IoResult::success();
  }
  group = std::move(found);
  return IoResult::success();
}

bool DxfGroupCursor::next(DxfGroup& group) {
  bool atEnd = false;
  return next(group, atEnd).ok() && !atEnd;
}

IoResult DxfGroupCursor::truncated() const {
  return IoResult::failure(Acad::eEndOfFile, "unexpected end of file at line " +
                                                 std::to_string(m_line) +
                                                 " (the file is truncated)");
}

IoResult readDxfGroups(std::string_view text, DxfGroups& out) {
  out = DxfGroups{};
  DxfGroupCursor cursor(text);
  DxfGroup group;
  bool atEnd = false;
  for (;;) {
    IoResult result = cursor.next(group, atEnd);
    if (!result.ok()) return result;
    if (atEnd) break;
    out.groups.push_back(std::move(group));
  }
  out.endLine = cursor.endLine();
  return IoResult::success();
}

}  // namespace trlvhost
