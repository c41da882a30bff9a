// Temporary folders for tests.
#include "testing/temp_folder.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>

namespace trlvhost::test {

// Makes a uniquely named folder and keeps its path, from which file and write build theirs.
// mkdtemp replaces the X's inside pattern itself, so pattern holds the real path afterwards.
TempFolder::TempFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "trlvtest-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) {
    ADD_FAILURE() << "cannot make a temporary folder: " << std::strerror(errno);
  }
  m_path = pattern;
}

TempFolder::~TempFolder() {
  std::error_code ignored;  // a folder that cannot be removed is left to the system
  // Entries of a folder without write permission cannot be removed, so the owner's rights come
  // back first, on this folder only.
  std::filesystem::permissions(m_path, std::filesystem::perms::owner_all,
                               std::filesystem::perm_options::add, ignored);
  std::filesystem::remove_all(m_path, ignored);
}

std::string TempFolder::file(std::string_view name) const { return m_path + "/" + std::string(name); }

std::string TempFolder::write(std::string_view name, std::string_view content) const {
  const std::string path = file(name);
  std::ofstream out(path, std::ios::binary);
  out.write(content.data(), static_cast<std::streamsize>(content.size()));
  // A failed open is caught here too, for instance when name lies in a subfolder that does not
  // exist.
  if (!out) ADD_FAILURE() << "cannot write " << path;
  return path;
}

}  // namespace trlvhost::test
