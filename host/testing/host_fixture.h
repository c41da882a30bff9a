// Fixtures shared by every test of the tree: the shell run as a subprocess, temporary
// folders, golden files, and a base fixture that starts each test with an empty transcript.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "testing/temp_folder.h"

namespace trlvhost::test {

// What one run of the shell gave.
struct ShellResult {
  int exitStatus = -1;  // -1 when the shell did not exit by itself (a signal ended it)
  std::string out;      // standard output: the transcript
  std::string err;      // standard error
};

struct ShellCall {
  std::vector<std::string> args;
  std::string input;                     // standard input; the shell sees its end after it
  std::vector<std::string> environment;  // "NAME=value", set over the test's own environment
  bool inputClosed = false;              // the shell starts with standard input closed
};

// Runs the built shell (TRLV_SHELL) and waits for it. XDG_CONFIG_HOME is a fresh folder of
// the run's unless the call sets it, so that a run without --config has a configuration
// folder of its own; its user-dirs.dirs gives the run a documents folder of its own too.
ShellResult runShell(const ShellCall& call);
// Writes script to a temporary file and runs the shell with args and "--script <file>".
ShellResult runShellScript(std::string_view script, std::vector<std::string> args = {});

std::string readFile(const std::string& path);
// The text with every from replaced by to (a script's placeholder by a test folder).
std::string replaceAll(std::string text, const std::string& from, const std::string& to);

// Compares text with the golden file. On a mismatch writes the text to "<goldenPath>.out"
// for diffing and fails the test.
void expectMatchesGolden(const std::string& text, const std::string& goldenPath);

// Base of host tests: the transcript is empty and echoes nowhere when each test starts.
class HostFixture : public ::testing::Test {
 protected:
  // Also gives the test a configuration folder (and so a user support folder) of its own.
  void SetUp() override;
  const std::string& transcriptText() const;

 private:
  TempFolder m_config;
};

}  // namespace trlvhost::test
