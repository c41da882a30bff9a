// The host's one transcript: everything the host prints (acutPrintf, prompts, echoed answers,
// alerts, message boxes, notes of the file readers) goes here, in order.
// In the shell it is standard output; tests read it as a string.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

namespace trlvhost {

class Transcript {
 public:
  // [main thread] Appends text as given; newlines are the caller's.
  void write(std::string_view text);
  // Everything written since the last clear.
  const std::string& text() const { return m_text; }
  void clear() { m_text.clear(); }
  // Also copies each write to the stream (the shell passes stdout); null stops it.
  void setEcho(std::FILE* stream) { m_echo = stream; }

 private:
  std::string m_text;
  std::FILE* m_echo = nullptr;
};

Transcript& transcript();

}  // namespace trlvhost
