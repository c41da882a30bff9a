// ASCII DXF group output.
#include "io/dxf_group_writer.h"

#include <cmath>
#include <cstdio>

#include "io/c_locale_number.h"
#include "io/dxf_angles.h"
#include "io/dxf_unicode_escape.h"

namespace trlvhost {

// A refusal returns eInvalidInput each time, but only the first failure is stored, so result()
// names the group that started the trouble; a failed flush stored earlier keeps its place too.
Acad::ErrorStatus DxfGroupWriter::refuse(int code, const std::string& why) {
  if (m_result.ok()) {
    std::string where = m_context.empty() ? "" : " of " + m_context;
    m_result = IoResult::failure(Acad::eInvalidInput, "cannot write " + why + " in group " +
                                                          std::to_string(code) + where);
  }
  return Acad::eInvalidInput;
}

// The buffer is emptied even when the append fails, which keeps it bounded. writeRaw still returns
// eOk then, so such a failure shows only in result().
void DxfGroupWriter::flush() {
  if (m_sink == nullptr) return;
  if (!m_sink->append(m_text) && m_result.ok()) {
    m_result = IoResult::failure(Acad::eFileSystemErr, "the file cannot be written");
  }
  m_text.clear();
}

// Codes right-aligned in three columns, as DXF writers traditionally lay them out.
void DxfGroupWriter::appendCode(int code) {
  char buffer[16];
  // Three is a minimum width: code 0 gets two leading spaces, while 1071 takes four columns.
  std::snprintf(buffer, sizeof buffer, "%3d\n", code);
  m_text += buffer;
}

Acad::ErrorStatus DxfGroupWriter::writeRaw(int code, std::string_view value) {
  // Tested before the code line is appended, so a refused value leaves no code without its value
  // in the buffer.
  if (value.find_first_of("\r\n") != std::string_view::npos) {
    return refuse(code, "a text with a line break");
  }
  constexpr std::size_t kSendBound = 1 << 20;
  appendCode(code);
  m_text.append(value);
  m_text.push_back('\n');
  // Without a sink the text keeps growing, for text() to return whole.
  if (m_sink != nullptr && m_text.size() >= kSendBound) flush();
  return Acad::eOk;
}

Acad::ErrorStatus DxfGroupWriter::writeString(int code, std::string_view value) {
  return m_utf8 ? writeRaw(code, value) : writeRaw(code, escapeForDxf(value));
}

Acad::ErrorStatus DxfGroupWriter::writeReal(int code, double value) {
  if (!std::isfinite(value)) return refuse(code, "a number that is not finite");
  return writeRaw(code, formatReal(value));
}

Acad::ErrorStatus DxfGroupWriter::writeDegrees(int code, double radians) {
  if (!std::isfinite(radians)) return refuse(code, "a number that is not finite");
  return writeRaw(code, formatDegrees(radians));
}

Acad::ErrorStatus DxfGroupWriter::writeInteger(int code, std::int64_t value) {
  return writeRaw(code, std::to_string(value));
}

}  // namespace trlvhost
