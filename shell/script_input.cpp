// The input script of a shell session.
#include "script_input.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "transcript.h"

namespace trlvhost::shell {
namespace {

bool fail(const std::string& path, const std::string& why) {
  std::fprintf(stderr, "tralvo: cannot read script %s: %s\n", path.c_str(), why.c_str());
  return false;
}

bool echoLines(std::istream& in) {
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    transcript().write(line + "\n");
  }
  return !in.bad();
}

}  // namespace

bool runScript(const std::string& path) {
  if (path == "-") return echoLines(std::cin) || fail("from standard input", "read error");
  std::error_code error;
  if (std::filesystem::is_directory(path, error)) return fail(path, "it is a folder");
  std::ifstream file(path, std::ios::binary);
  if (!file) return fail(path, std::strerror(errno));
  return echoLines(file) || fail(path, "read error");
}

}  // namespace trlvhost::shell
