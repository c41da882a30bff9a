// Reading a saved drawing with ezdxf: the output of a script of the test data folder.
#pragma once

#include <cstdio>
#include <string>

namespace trlv::test {

// What data/<script> prints for the drawing at path, error output included.
inline std::string readByEzdxf(const std::string& script, const std::string& path) {
  const std::string command = "/usr/bin/python3 '" TRLV_TEST_DATA_DIR "/" + script + "' '" + path + "' 2>&1";
  FILE* pipe = ::popen(command.c_str(), "r");
  if (pipe == nullptr) return "cannot run python3";
  std::string out;
  char buffer[512];
  while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) out += buffer;
  ::pclose(pipe);
  return out;
}

}  // namespace trlv::test
