// A fresh folder under the system's temporary folder for one test, removed with all it holds.
#pragma once

#include <string>
#include <string_view>

namespace trlvhost::test {

class TempFolder {
 public:
  TempFolder();
  // Removes the folder even where the test took away its write permission.
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  const std::string& path() const { return m_path; }
  // The path of a file named name in the folder; nothing is written.
  std::string file(std::string_view name) const;
  // Writes a file in the folder and returns its path.
  std::string write(std::string_view name, std::string_view content) const;

 private:
  std::string m_path;
};

}  // namespace trlvhost::test
