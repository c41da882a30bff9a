// Unnamed temporary files, through O_TMPFILE where the file system has it, else a file
// unlinked as soon as it is made.
#include "io/scratch_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <vector>

namespace trlvhost {
namespace {

constexpr std::size_t kCopyPiece = 1 << 20;  // the bytes copied out at a time

int makeUnnamed(const std::string& folder) {
  int fd = ::open(folder.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
  if (fd >= 0) return fd;
  std::string pattern = (std::filesystem::path(folder) / ".scratch.XXXXXX").string();
  fd = ::mkostemp(pattern.data(), O_CLOEXEC);
  if (fd >= 0) ::unlink(pattern.c_str());  // open, it lives on until closed
  return fd;
}

}  // namespace

ScratchFile::~ScratchFile() {
  if (m_fd >= 0) ::close(m_fd);  // nothing of it is kept: a failed close loses nothing
}

bool ScratchFile::fail() {
  m_error = errno != 0 ? errno : EIO;
  return false;
}

IoResult ScratchFile::open(const std::string& folder) {
  m_fd = makeUnnamed(folder);
  if (m_fd >= 0) {
    m_writes.emplace(m_fd, folder);
    return IoResult::success();
  }
  return IoResult::failure(Acad::eFileAccessErr,
                           "cannot make a scratch file in \"" + folder + "\": " + std::strerror(errno));
}

bool ScratchFile::append(std::string_view bytes) {
  if (!m_writes || !m_writes->append(bytes)) {
    m_error = m_writes && m_writes->error() != 0 ? m_writes->error() : EBADF;
    return false;
  }
  m_size += bytes.size();
  return true;
}

bool ScratchFile::copyTo(ByteSink& sink) {
  std::vector<char> piece(kCopyPiece);
  for (std::uint64_t at = 0; at < m_size;) {
    ssize_t got = ::pread(m_fd, piece.data(), piece.size(), static_cast<off_t>(at));
    if (got < 0 && errno == EINTR) continue;
    if (got == 0) errno = EIO;  // the file is shorter than what was written to it
    if (got <= 0) return fail();
    if (!sink.append(std::string_view(piece.data(), static_cast<std::size_t>(got)))) return false;
    at += static_cast<std::uint64_t>(got);
  }
  return true;
}

}  // namespace trlvhost
