// Whole-file reads and writes. A write goes to a temporary file beside the target, which is
// renamed over the target only once all of it is on disk: a failed write leaves the old file
// as it was and no temporary behind. A path through symbolic links writes the file the links
// point to (its folder holds the temporary); the links stay as they are. A target that exists
// and is no regular file (a device, a pipe, a folder) is refused and left as it is.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "io/byte_sink.h"
#include "io/io_result.h"

namespace trlvhost {

// The temporary file a write goes to.
class FileSink : public ByteSink {
 public:
  FileSink(int fd, std::string folder) : m_fd(fd), m_folder(std::move(folder)) {}
  // The folder of the temporary, where a writer may keep scratch files too.
  const std::string& folder() const { return m_folder; }

 protected:
  bool put(std::uint64_t offset, std::string_view bytes) override;
  bool empty() override;

 private:
  int m_fd;
  std::string m_folder;
};

// [write gives success, or a failure of its own] write fills the temporary; a failure of it
// or of the sink removes the temporary and keeps the old file. The sink's failure is told
// with the system's reason.
IoResult writeFileAtomically(const std::string& path, const std::function<IoResult(FileSink&)>& write);
IoResult writeFileAtomically(const std::string& path, std::string_view bytes);

// The whole file; eFileNotFound when it does not exist, eFileAccessErr when it cannot be read.
IoResult readWholeFile(const std::string& path, std::string& bytes);

}  // namespace trlvhost
