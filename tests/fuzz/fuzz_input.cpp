/*
 * Gives the targets one scratch folder, created by the first call that needs it, directly or
 * through writeScratchFile, and removed when statics are destroyed.
 */
#include "fuzz_input.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "transcript.h"

namespace trlvfuzz {
namespace {

// The folder lives as long as the process: made on construction, removed on destruction.
struct ScratchFolder {
  std::string path;
  ScratchFolder() {
    // mkdtemp overwrites the trailing X's in place, so path then holds the real name.
    path = (std::filesystem::temp_directory_path() / "trlvfuzz-XXXXXX").string();
    if (mkdtemp(path.data()) == nullptr) {
      std::perror("trlvfuzz: cannot make a scratch folder");
      std::abort();
    }
  }
  ~ScratchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
  }
};

}  // namespace

const std::string& scratchFolder() {
  static const ScratchFolder folder;
  return folder.path;
}

std::string writeScratchFile(std::string_view name, const uint8_t* data, size_t size) {
  std::string path = scratchFolder() + "/" + std::string(name);
  // Truncation matters because names are reused: 10 bytes written after 100 must leave a 10-byte
  // file.
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  // The stream closes on return, flushing the bytes before the caller opens the path.
  return path;
}

void forgetTranscript() { trlvhost::transcript().clear(); }

}  // namespace trlvfuzz
