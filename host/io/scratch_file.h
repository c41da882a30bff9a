// An unnamed temporary file: a writer puts bytes there that it can place in its output only
// later, then copies them out a piece at a time. It has no name in its folder, so it is gone
// when closed, whatever becomes of the write.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "io/atomic_file.h"
#include "io/byte_sink.h"
#include "io/io_result.h"

namespace trlvhost {

class ScratchFile {
 public:
  ScratchFile() = default;
  ~ScratchFile();
  ScratchFile(const ScratchFile&) = delete;
  ScratchFile& operator=(const ScratchFile&) = delete;

  // A new empty file in folder; eFileAccessErr with the system's reason when it takes none.
  IoResult open(const std::string& folder);
  // Appends bytes; false (error() set) when the file does not take them all.
  bool append(std::string_view bytes);
  // Appends every byte of the file to sink; false when the file cannot be read back (error()
  // set) or the sink failed.
  bool copyTo(ByteSink& sink);
  // The system's errno of the first failure.
  int error() const { return m_error; }

 private:
  bool fail();

  int m_fd = -1;
  std::optional<FileSink> m_writes;  // appends at the end, as the temporary of a save does
  std::uint64_t m_size = 0;
  int m_error = 0;
};

}  // namespace trlvhost
