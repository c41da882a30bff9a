// The DWG filer over a file.
#include "db/dwg_stream_filer.h"

namespace trlvhost {

// Reads or writes a DWG stream through one C file handle, which this object owns from open until
// close or destruction, and tracks position and size. Call close after writing, because the
// destructor drops any error from the final flush.
FileDwgFiler::~FileDwgFiler() {
  if (m_file != nullptr) std::fclose(m_file);
}

Acad::ErrorStatus FileDwgFiler::open(const std::string& path, Mode mode) {
  // An object already holding a file refuses a second open, which would lose the first handle.
  if (m_file != nullptr) return Acad::eInvalidInput;
  m_file = std::fopen(path.c_str(), mode == Mode::Read ? "rb" : "wb");
  if (m_file == nullptr) return mode == Mode::Read ? Acad::eFileNotFound : Acad::eFileAccessErr;
  m_pos = 0;
  m_size = 0;
  if (mode == Mode::Read && std::fseek(m_file, 0, SEEK_END) == 0) {
    long size = std::ftell(m_file);
    // A failed ftell returns -1, which is stored as size 0 rather than wrapping to a huge unsigned
    // value.
    m_size = size > 0 ? static_cast<std::uint64_t>(size) : 0;
    std::rewind(m_file);
  }
  return Acad::eOk;
}

Acad::ErrorStatus FileDwgFiler::close() {
  if (m_file == nullptr) return Acad::eOk;
  bool flushed = std::fflush(m_file) == 0;
  // The file is closed even when the flush failed, so the handle is not leaked.
  bool closed = std::fclose(m_file) == 0;
  m_file = nullptr;
  return flushed && closed ? Acad::eOk : Acad::eFileSystemErr;
}

bool FileDwgFiler::putBytes(const void* data, std::size_t size) {
  // The position moves only when the whole block was transferred.
  if (m_file == nullptr || std::fwrite(data, 1, size, m_file) != size) return false;
  m_pos += size;
  return true;
}

bool FileDwgFiler::getBytes(void* data, std::size_t size) {
  if (m_file == nullptr || std::fread(data, 1, size, m_file) != size) return false;
  m_pos += size;
  return true;
}

}  // namespace trlvhost
