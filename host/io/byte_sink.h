// Where a writer's bytes go, a piece at a time: one after another from the start, or from a
// later place when what comes first is known only at the end (written then with writeAt).
// After the first failure nothing more is written and failed() is true.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace trlvhost {

class ByteSink {
 public:
  virtual ~ByteSink() = default;
  bool append(std::string_view bytes) {
    if (!writeAt(m_end, bytes)) return false;
    m_end += bytes.size();
    return true;
  }
  // The next append goes at offset; the bytes before it are to be written with writeAt.
  void appendFrom(std::uint64_t offset) { m_end = offset; }
  bool writeAt(std::uint64_t offset, std::string_view bytes) {
    return !failed() && (put(offset, bytes) || fail());
  }
  // Empties the sink, for a write that begins again.
  bool restart() {
    if (failed()) return false;
    if (!empty()) return fail();
    m_end = 0;
    return true;
  }
  bool failed() const { return m_error != 0; }
  // The system's errno of the failure (EIO when it gave none); 0 before any.
  int error() const { return m_error; }

 protected:
  // The bytes at offset; false (errno set) on a failure.
  virtual bool put(std::uint64_t offset, std::string_view bytes) = 0;
  virtual bool empty() = 0;

 private:
  bool fail();

  std::uint64_t m_end = 0;
  int m_error = 0;
};

// The bytes in a text, which grows to hold them (a gap left by appendFrom is zeros until
// written).
class TextSink : public ByteSink {
 public:
  explicit TextSink(std::string& text) : m_text(text) {}

 protected:
  bool put(std::uint64_t offset, std::string_view bytes) override;
  bool empty() override {
    m_text.clear();
    return true;
  }

 private:
  std::string& m_text;
};

}  // namespace trlvhost
