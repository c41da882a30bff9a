// Atomic replacement of files through a temporary beside the target, and whole-file reads.
#include "io/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace trlvhost {
namespace {

constexpr mode_t kNewFileMode = 0666;  // before the umask, as a plain create would give
constexpr int kMaxLinks = 40;          // links followed before giving up, as the kernel does

IoResult systemFailure(Acad::ErrorStatus status, const std::string& what, const std::string& path) {
  return IoResult::failure(status, what + " \"" + path + "\": " + std::strerror(errno));
}

// The mode the written file should have: the old file's, or a new file's under the umask.
mode_t targetMode(const std::string& path) {
  struct stat old {};
  if (::stat(path.c_str(), &old) == 0) return old.st_mode & 07777;
  mode_t mask = ::umask(0);
  ::umask(mask);
  return kNewFileMode & ~mask;
}

bool writeAll(int fd, std::uint64_t offset, std::string_view bytes) {
  while (!bytes.empty()) {
    ssize_t written = ::pwrite(fd, bytes.data(), bytes.size(), static_cast<off_t>(offset));
    if (written < 0 && errno == EINTR) continue;
    if (written == 0) errno = ENOSPC;  // a write that makes no progress will not make any
    if (written <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(written));
    offset += static_cast<std::uint64_t>(written);
  }
  return true;
}

// The file that path names once its symbolic links are followed (a chain of them, a relative
// one from its own folder), so that a save through a link replaces the file it points to and
// keeps the link. A path that is no link (or names nothing yet) is its own target.
bool followLinks(const std::string& path, std::string& target) {
  std::filesystem::path current(path);
  for (int followed = 0; followed <= kMaxLinks; ++followed) {
    struct stat info {};
    if (::lstat(current.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) {
      target = current.string();
      return true;
    }
    std::string link(static_cast<std::size_t>(info.st_size) + 1, '\0');
    ssize_t length = ::readlink(current.c_str(), link.data(), link.size());
    if (length < 0) return false;
    link.resize(static_cast<std::size_t>(length));
    current = current.parent_path() / link;  // an absolute link replaces the whole path
  }
  errno = ELOOP;
  return false;
}

bool existsAsOtherThanFile(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 && !S_ISREG(info.st_mode);
}

}  // namespace

bool FileSink::put(std::uint64_t offset, std::string_view bytes) { return writeAll(m_fd, offset, bytes); }

bool FileSink::empty() { return ::ftruncate(m_fd, 0) == 0; }

IoResult writeFileAtomically(const std::string& path, std::string_view bytes) {
  return writeFileAtomically(path, [bytes](FileSink& sink) {
    sink.append(bytes);  // a failure is the sink's, told by the caller
    return IoResult::success();
  });
}

IoResult writeFileAtomically(const std::string& path, const std::function<IoResult(FileSink&)>& write) {
  std::string resolved;
  if (!followLinks(path, resolved)) return systemFailure(Acad::eFileSystemErr, "cannot write", path);
  // A device, pipe or folder would be replaced by the renamed temporary, not written.
  if (existsAsOtherThanFile(resolved)) {
    return IoResult::failure(Acad::eFileAccessErr, "cannot write \"" + path + "\": not a regular file");
  }
  std::filesystem::path target(resolved);
  std::filesystem::path folder = target.parent_path().empty() ? "." : target.parent_path();
  std::string hidden = target.filename().string();
  hidden.insert(0, 1, '.');
  std::string temporary = (folder / (hidden + ".XXXXXX")).string();
  int fd = ::mkstemp(temporary.data());
  if (fd < 0) return systemFailure(Acad::eFileAccessErr, "cannot write beside", path);
  FileSink sink(fd, folder.string());
  IoResult written = write(sink);
  if (!written.ok() && !sink.failed()) {
    ::close(fd);
    ::unlink(temporary.c_str());  // best effort: the failure reported is the writer's
    return written;
  }
  errno = sink.error();
  bool ok = !sink.failed() && ::fchmod(fd, targetMode(resolved)) == 0 && ::fsync(fd) == 0;
  int error = ok ? 0 : errno;
  if (::close(fd) != 0 && ok) {
    ok = false;
    error = errno;
  }
  if (ok && ::rename(temporary.c_str(), resolved.c_str()) != 0) {
    ok = false;
    error = errno;
  }
  if (ok) return IoResult::success();
  ::unlink(temporary.c_str());  // best effort: the failure reported is the write's
  errno = error;
  return systemFailure(Acad::eFileSystemErr, "cannot write", path);
}

IoResult readWholeFile(const std::string& path, std::string& bytes) {
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    Acad::ErrorStatus status = errno == ENOENT ? Acad::eFileNotFound : Acad::eFileAccessErr;
    return systemFailure(status, "cannot open", path);
  }
  std::string content;
  // Read at its size from the start, so that a large drawing is not copied as the text grows.
  struct stat status {};
  if (::fstat(fd, &status) == 0 && status.st_size > 0) {
    content.reserve(static_cast<std::size_t>(status.st_size));
  }
  char buffer[1 << 16];
  ssize_t got = 0;
  while ((got = ::read(fd, buffer, sizeof buffer)) != 0) {
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      int error = errno;
      ::close(fd);  // the read failure is what the caller needs
      errno = error;
      return systemFailure(Acad::eFileAccessErr, "cannot read", path);
    }
    content.append(buffer, static_cast<std::size_t>(got));
  }
  ::close(fd);  // read-only: nothing is lost when close fails
  bytes = std::move(content);
  return IoResult::success();
}

}  // namespace trlvhost
