// Reading a mapped file that another program may shorten meanwhile. A read of a mapped page
// past the file's new end raises SIGBUS, which would end the process; within a guarded
// mapping the fault is answered instead: the page becomes a page of zeros and the guard
// records that the file was shortened, so that the read it belongs to is refused.
#pragma once

#include <cstddef>

namespace trlvhost {

class MappingGuard {
 public:
  MappingGuard() = default;
  ~MappingGuard() { end(); }
  MappingGuard(const MappingGuard&) = delete;
  MappingGuard& operator=(const MappingGuard&) = delete;

  // [base maps size bytes of a file, read-only and private] Guards the mapping until end;
  // false when it cannot be guarded (too many guarded at once, or the signal handler cannot
  // be installed): the mapping is then not to be read.
  bool begin(void* base, std::size_t size);
  // [before the mapping is unmapped] Ends the guard; nothing once ended or never begun.
  void end();
  // Whether a read within the mapping found the file shorter than when it was mapped.
  bool shortened() const;

 private:
  int m_slot = -1;
};

}  // namespace trlvhost
