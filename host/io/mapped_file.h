// A drawing file's bytes mapped into memory for one read: the pages come from the file as
// they are read, and those read already can be given back, so that a large drawing is not
// held twice (as its file and as its objects) while it is read. Another program shortening
// the file meanwhile does not end the process: what lay past the new end reads as zeros,
// and whole() tells that the read is to be refused.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "io/io_result.h"
#include "io/mapping_guard.h"

namespace trlvhost {

class MappedFile {
 public:
  MappedFile() = default;
  ~MappedFile();
  MappedFile(const MappedFile&) = delete;
  MappedFile& operator=(const MappedFile&) = delete;

  // The file's bytes; eFileNotFound when it does not exist, eFileAccessErr when it cannot be
  // read. A file that cannot be mapped (empty, not a regular file) is read whole instead.
  IoResult open(const std::string& path);
  std::string_view bytes() const;
  // Gives back the memory of the whole pages of bytes before upTo, a place in bytes(); they
  // are read from the file again when touched.
  void releaseBefore(const char* upTo) const;
  // Success, or eFileAccessErr when the file was shortened while mapped, so that a read of
  // bytes() found zeros in place of some of them.
  IoResult whole() const;

 private:
  void* m_base = nullptr;
  std::size_t m_size = 0;
  MappingGuard m_guard;
  std::string m_read;  // when not mapped
};

}  // namespace trlvhost
