// Writes DXF groups as ASCII code and value lines into a text buffer, or through a bounded
// one into a file. Strings are escaped for R2000 ("\U+XXXX") or, for later releases, left in
// UTF-8; a string that would break the line structure or a real that is not finite is
// refused, and the first refusal is kept with its reason.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "io/byte_sink.h"
#include "io/io_result.h"

namespace trlvhost {

class DxfGroupWriter {
 public:
  // Names what is being written, for the reasons of refusals ("object 2A").
  void setContext(std::string context) { m_context = std::move(context); }
  // Strings go in UTF-8 as they are (the files of R2007 on), not in the code page with escapes.
  void setUtf8Text(bool utf8) { m_utf8 = utf8; }

  Acad::ErrorStatus writeString(int code, std::string_view value);
  Acad::ErrorStatus writeReal(int code, double value);
  // An angle held in radians, written in degrees (formatDegrees).
  Acad::ErrorStatus writeDegrees(int code, double radians);
  Acad::ErrorStatus writeInteger(int code, std::int64_t value);
  // Text written as is, for handles and other values already in their file form.
  Acad::ErrorStatus writeRaw(int code, std::string_view value);

  // From here on the text goes to sink whenever it passes a megabyte, and at flush.
  void sendTo(ByteSink& sink) { m_sink = &sink; }
  // Hands the text held to the sink, when there is one.
  void flush();
  // The text not yet sent to a sink.
  const std::string& text() const { return m_text; }
  // Success, or the first refusal.
  const IoResult& result() const { return m_result; }
  // Records that what (a value of this kind) cannot go in group code; eInvalidInput.
  Acad::ErrorStatus refuse(int code, const std::string& what);

 private:
  void appendCode(int code);

  std::string m_text;
  ByteSink* m_sink = nullptr;
  std::string m_context;
  IoResult m_result;
  bool m_utf8 = false;
};

}  // namespace trlvhost
