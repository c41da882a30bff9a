// The drawing of a shell session.
//
// Drawings need the host's documents, database and drawing files, which the shell does not
// have yet: a session runs without a drawing, and opening or saving a file fails and says so.
#include "drawing_files.h"

#include <cstdio>
#include <filesystem>

namespace trlvhost::shell {
namespace {

bool fail(const char* what, const std::string& path, const char* why) {
  std::fprintf(stderr, "tralvo: cannot %s %s: %s\n", what, path.c_str(), why);
  return false;
}

constexpr const char* kNotAvailable = "drawing files are not available yet";

}  // namespace

bool newDrawing() { return true; }

bool openDrawing(const std::string& path) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) return fail("open", path, "no such file");
  return fail("open", path, kNotAvailable);
}

bool saveDrawing(const std::string& path) { return fail("save", path, kNotAvailable); }

}  // namespace trlvhost::shell
