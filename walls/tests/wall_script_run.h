// Wall commands run as a user runs them: a script through the shell, the drawing saved and
// read back with ezdxf by a script of the test data folder.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "rx/exit_status.h"
#include "testing/dxf_audit.h"
#include "testing/host_fixture.h"

namespace trlv::test {

// What data/<script> prints for the drawing at path, error output included.
inline std::string readByEzdxf(const std::string& script, const std::string& path) {
  return trlvhost::test::runEzdxfScript("walls/tests/data/" + script, {path}).output;
}

struct ScriptRun {
  std::string transcript;
  std::string drawing;  // what the reader printed
};

// Runs the commands, which must end cleanly, and reads the saved drawing with the reader.
inline ScriptRun runWallScript(const std::string& commands, const std::string& reader) {
  trlvhost::test::TempFolder folder;
  const std::string saved = folder.file("walls.dxf");
  auto run = trlvhost::test::runShellScript(commands, {"--save", saved});
  EXPECT_EQ(run.exitStatus, trlvhost::kExitOk) << run.err << run.out;
  return {run.out, readByEzdxf(reader, saved)};
}

inline void expectShown(const std::string& out, const std::string& text) {
  EXPECT_NE(out.find(text), std::string::npos) << text << "\n--- transcript:\n" << out;
}

}  // namespace trlv::test
