// A drawing file's bytes mapped into memory for one read: the pages come from the file as
// they are read, and those read already can be given back, so that a large drawing is not
// held twice (as its file and as its objects) while it is read.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "io/io_result.h"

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

 private:
  void* m_base = nullptr;
  std::size_t m_size = 0;
  std::string m_read;  // when not mapped
};

}  // namespace trlvhost
