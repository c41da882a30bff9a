// Mapping a file read-only, with a whole read as the fallback.
#include "io/mapped_file.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>

#include "io/atomic_file.h"

namespace trlvhost {

MappedFile::~MappedFile() {
  if (m_base == nullptr) return;
  // The guard ends while the addresses are still ours. After munmap another mapping could take
  // them, and its faults would be answered as if they were this file's.
  m_guard.end();
  ::munmap(m_base, m_size);
}

IoResult MappedFile::open(const std::string& path) {
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  struct stat status {};
  // An empty file is left out because mmap refuses a length of zero. The size is looked at only
  // once fstat has filled it in.
  bool mappable = fd >= 0 && ::fstat(fd, &status) == 0 && S_ISREG(status.st_mode) && status.st_size > 0;
  void* base = mappable ? ::mmap(nullptr, static_cast<std::size_t>(status.st_size), PROT_READ,
                                 MAP_PRIVATE, fd, 0)
                        : MAP_FAILED;
  if (fd >= 0) ::close(fd);  // the mapping keeps the file
  if (base != MAP_FAILED && !m_guard.begin(base, static_cast<std::size_t>(status.st_size))) {
    ::munmap(base, static_cast<std::size_t>(status.st_size));  // unsafe to read: read it whole
    base = MAP_FAILED;
  }
  // m_base stays null on this path, which is how the other methods know that the bytes are in
  // m_read.
  if (base == MAP_FAILED) return readWholeFile(path, m_read);  // it names the failure
  m_base = base;
  m_size = static_cast<std::size_t>(status.st_size);
  ::madvise(m_base, m_size, MADV_SEQUENTIAL);  // a hint only
  return IoResult::success();
}

std::string_view MappedFile::bytes() const {
  if (m_base == nullptr) return m_read;
  return std::string_view(static_cast<const char*>(m_base), m_size);
}

void MappedFile::releaseBefore(const char* upTo) const {
  if (m_base == nullptr) return;
  const auto page = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
  const auto begin = reinterpret_cast<std::uintptr_t>(m_base);
  // Rounded down, so the page holding upTo stays. With pages of 4096 bytes, a mapping at 0x10000
  // and upTo at 0x12345, end is 0x12000 and two pages are given back.
  const std::uintptr_t end = reinterpret_cast<std::uintptr_t>(upTo) / page * page;
  if (end > begin) ::madvise(m_base, end - begin, MADV_DONTNEED);  // a hint only
}

IoResult MappedFile::whole() const {
  // Ask after the last read of bytes(): the mark is set only when a read faults. Bytes read whole
  // have no guard and give success.
  if (!m_guard.shortened()) return IoResult::success();
  return IoResult::failure(Acad::eFileAccessErr,
                           "the file was shortened by another program while it was read");
}

}  // namespace trlvhost
