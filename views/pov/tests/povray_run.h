// Debian's povray run on a scene by the tests: what it complained of.
#pragma once

#include <cstdlib>
#include <string>

#include "testing/host_fixture.h"

namespace trlv::test {

// Renders the scene into the image (width x height) in the scene's folder, the include folder
// searched; the lines of povray's errors, and "exit N" with its whole output when it failed.
// "Possible Parse Error" is povray's warning about a scene without #version: errors stand at
// the start of their line.
inline std::string povrayComplaints(const std::string& folder, const std::string& scene, const std::string& image,
                                    const std::string& includeFolder, int width = 40, int height = 30) {
  const std::string log = folder + "/povray.log";
  const std::string command = "cd '" + folder + "' && povray -D +W" + std::to_string(width) + " +H" +
                              std::to_string(height) + " +L'" + includeFolder + "' +I'" + scene + "' +O'" + image +
                              "' > '" + log + "' 2>&1";
  const int status = std::system(command.c_str());
  const std::string output = trlvhost::test::readFile(log);
  std::string complaints;
  std::size_t start = 0;
  while (start < output.size()) {
    const std::size_t end = output.find('\n', start);
    const std::string line = output.substr(start, end == std::string::npos ? std::string::npos : end - start);
    for (const char* mark : {"Parse Error", "Fatal error", "Render error", "Error"}) {
      if (line.rfind(mark, 0) == 0) complaints += line + "\n";
    }
    start = end == std::string::npos ? output.size() : end + 1;
  }
  if (status != 0) complaints += "exit " + std::to_string(status) + "\n" + output;
  return complaints;
}

}  // namespace trlv::test
