// Starting programs: argument vectors that reach the program as given, the platform's
// command lines, failures reported with the platform's codes, the renderer's names.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include "platform/command_line.h"
#include "platform/host_path.h"
#include "platform/process.h"
#include "platform_test_env.h"
#include "testing/registry_values.h"
#include "testing/ui_dialog_script.h"

namespace trlvhost {
namespace {

using ProcessTest = UiTest;

// Runs fn with the standard output of the host (and so of a waited child) sent to a file;
// returns what was written there.
template <class Fn>
std::string capturedOutput(const std::filesystem::path& file, Fn fn) {
  // Text still buffered belongs to the old output, so it is flushed before descriptor 1 changes.
  std::fflush(stdout);
  // The descriptor is redirected, not the stdout object, because a child inherits descriptors. The
  // duplicate is what brings the old output back afterwards.
  int saved = ::dup(1);
  int out = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  ::dup2(out, 1);
  ::close(out);
  // fn has to wait for its child, or the file is read before the output is complete. A failed
  // ASSERT inside a lambda returns only from that lambda, so the output is still restored.
  fn();
  // This flush must come while descriptor 1 still leads to the file.
  std::fflush(stdout);
  ::dup2(saved, 1);
  ::close(saved);
  return readFile(file);
}

// Waits for the process, closes both handles and returns the exit code, so info cannot be used
// again afterwards. The checks are EXPECTs because an ASSERT needs a function that returns void.
DWORD waitAndClose(PROCESS_INFORMATION& info) {
  EXPECT_EQ(WaitForSingleObject(info.hProcess, INFINITE), WAIT_OBJECT_0);
  // The start value differs from the exit codes the tests expect, so a failed query is not
  // mistaken for success.
  DWORD code = STILL_ACTIVE;
  EXPECT_TRUE(GetExitCodeProcess(info.hProcess, &code));
  EXPECT_TRUE(CloseHandle(info.hProcess));
  EXPECT_TRUE(CloseHandle(info.hThread));
  return code;
}

TEST_F(ProcessTest, ArgumentVectorReachesTheProgramUntouched) {
  std::string echo = findProgram("echo");
  ASSERT_FALSE(echo.empty());
  std::string output = capturedOutput(tempFolder() / "out.txt", [&] {
    // No shell stands between, so $HOME, ";", "*" and the backquotes arrive as plain text. echo
    // joins its arguments with single blanks, which gives the line expected below.
    ProcessStart start = startProcess(ProcessRequest{echo, {"a b", "\"quoted\"", "$HOME", ";", "*", "`id`"}, "", false});
    ASSERT_TRUE(start.started) << start.why;
    DWORD code = 1;
    EXPECT_TRUE(waitProcess(start.pid, true, &code));
    EXPECT_EQ(code, 0u);
  });
  EXPECT_EQ(output, "a b \"quoted\" $HOME ; * `id`\n");
}

TEST_F(ProcessTest, CommandLineIsSplitOnceByThePlatformRules) {
  // The double quotes group "a b" and vanish, while a backslash before a quote makes it a literal
  // character. Single quotes have no meaning in these rules and are printed.
  std::string line = "/bin/echo \"a b\" \\\"q\\\" $HOME;x 'single'";
  std::string output = capturedOutput(tempFolder() / "out.txt", [&] {
    PROCESS_INFORMATION info{};
    ASSERT_TRUE(CreateProcess(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, nullptr, &info));
    EXPECT_EQ(waitAndClose(info), 0u);
  });
  EXPECT_EQ(output, "a b \"q\" $HOME;x 'single'\n");
}

TEST_F(ProcessTest, ProgramRunsInTheFolderGivenAndReportsItsExitCode) {
  std::filesystem::path folder = tempFolder() / "work dir";
  std::filesystem::create_directories(folder);
  // The quoted part reaches sh as one argument. where.txt is a relative name, so it appears in the
  // folder only if the child really started there, and 3 cannot be confused with a default of 0.
  std::string line = "sh -c \"pwd > where.txt; exit 3\"";
  PROCESS_INFORMATION info{};
  ASSERT_TRUE(CreateProcess(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, folder.c_str(), nullptr, &info));
  EXPECT_EQ(waitAndClose(info), 3u);
  EXPECT_EQ(readFile(folder / "where.txt"), folder.string() + "\n");
}

// One start that must fail. A null application leaves the program to be taken from the first word
// of line, and a null folder asks for no working folder.
struct Failure {
  const char* name;
  const char* application;
  const char* line;
  const char* folder;
  DWORD error;
};

TEST_F(ProcessTest, ProgramThatCannotStartIsReported) {
  std::filesystem::path plain = tempFolder() / "plain.txt";
  // Written without the executable flag, so the file exists but may not be run, which must give a
  // different error from a missing one.
  writeFile(plain, "not a program");
  const Failure cases[] = {
      {"missing program", nullptr, "trlv-no-such-program arg", nullptr, static_cast<DWORD>(ERROR_FILE_NOT_FOUND)},
      {"missing path", "/nowhere/bin/tool", "tool", nullptr, static_cast<DWORD>(ERROR_FILE_NOT_FOUND)},
      {"not executable", plain.c_str(), "plain", nullptr, static_cast<DWORD>(ERROR_ACCESS_DENIED)},
      {"missing folder", nullptr, "/bin/echo x", "/nowhere/at/all", static_cast<DWORD>(ERROR_DIRECTORY)},
  };
  for (const Failure& c : cases) {
    SCOPED_TRACE(c.name);
    std::string line = c.line;
    PROCESS_INFORMATION info{};
    EXPECT_FALSE(CreateProcess(c.application, line.data(), nullptr, nullptr, FALSE, HIGH_PRIORITY_CLASS, nullptr,
                               c.folder, nullptr, &info));
    // Read directly after the failed call, before another call can replace the error.
    EXPECT_EQ(GetLastError(), c.error);
  }
}

TEST_F(ProcessTest, RendererNamesStartThePovrayOnPath) {
  std::filesystem::path home = tempFolder() / "pov";
  writeFakeRenderer(home);
  std::filesystem::path args = tempFolder() / "args.txt";
  ScopedEnv path("PATH", (home / "bin").string() + ":/usr/bin:/bin");
  ScopedEnv out("TRLV_ARGS_OUT", args.string());
  test::setDocumentsFolder((tempFolder() / "docs").string());
  // The program is given separately, so the line starts with a blank. It splits into an empty
  // first word and then the options, and that empty word does not reach the renderer.
  std::string line = " +I\"/proj/my house/House$.pov\" +O\"/proj/my house/House$.bmp\" +D -V";
  PROCESS_INFORMATION info{};
  // This path does not exist here; the engine's file name alone leads to the povray on PATH.
  ASSERT_TRUE(CreateProcess("C:\\Program Files\\POV-Ray\\bin\\pvengine64.exe", line.data(), nullptr, nullptr, FALSE,
                            HIGH_PRIORITY_CLASS, nullptr, nullptr, nullptr, &info));
  EXPECT_EQ(waitAndClose(info), 0u);
  // The options as Debian's povray takes them (renderer_command_test.cpp has each case).
  EXPECT_EQ(readFile(args), "[+I/proj/my house/House$.pov]\n[+O/proj/my house/House$.bmp]\n[-D]\n[-V]\n[+FB]\n[+L" +
                                (tempFolder() / "docs").string() + "/POV-Ray/v3.6/include]\n");

  // This second PATH is undone first, as locals are destroyed in reverse order, so the original
  // value is the last one restored.
  ScopedEnv none("PATH", (tempFolder() / "empty").string());
  EXPECT_FALSE(CreateProcess("pvengine-sse2.exe", line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, nullptr, &info));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILE_NOT_FOUND));
}

TEST_F(ProcessTest, InstalledPovrayAnswersItsVersion) {
  if (rendererProgram().empty()) GTEST_SKIP() << "povray is not installed";
  std::string line = "povray --version";
  PROCESS_INFORMATION info{};
  // The captured text and the exit code are not compared; the test asks only that the program
  // starts and can be waited for.
  capturedOutput(tempFolder() / "out.txt", [&] {
    ASSERT_TRUE(CreateProcess(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, nullptr, &info));
    waitAndClose(info);
  });
}

TEST_F(ProcessTest, RecordedStartsRunNothing) {
  setProcessRecording(true);
  std::string line = "trlv-not-run \"x y\"";
  PROCESS_INFORMATION info{};
  // The program does not exist, yet the start succeeds and gives handles that can be waited for
  // and closed, with exit code 0.
  ASSERT_TRUE(CreateProcess(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, nullptr, &info));
  EXPECT_EQ(waitAndClose(info), 0u);
  ASSERT_EQ(recordedProcesses().size(), 1u);
  EXPECT_EQ(recordedProcesses()[0].program, "trlv-not-run");
  EXPECT_EQ(recordedProcesses()[0].arguments, std::vector<std::string>{"x y"});
  setProcessRecording(false);
}

// A command line and the words expected from it, the program's name first.
struct Split {
  const char* line;
  std::vector<std::string> args;
};

TEST(CommandLine, SplitsByThePlatformRules) {
  // Two backslashes before a quote give one backslash and an opening quote, so the fifth line
  // yields a\b c. Backslashes not followed by a quote stay, as in C:\dir\, and a doubled quote
  // inside quotes gives one quote character.
  const Split cases[] = {
      {"prog a b", {"prog", "a", "b"}},
      {" +I\"x y\" -V", {"", "+Ix y", "-V"}},
      {"\"C:\\Program Files\\p.exe\" arg", {"C:\\Program Files\\p.exe", "arg"}},
      {"p \"a \\\"b\\\" c\"", {"p", "a \"b\" c"}},
      {"p a\\\\\"b c\"", {"p", "a\\b c"}},
      {"p C:\\dir\\ x", {"p", "C:\\dir\\", "x"}},
      {"p \"\"", {"p", ""}},
      {"p \"a\"\"b\"", {"p", "a\"b"}},
      {"p   \t spaced  ", {"p", "spaced"}},
  };
  for (const Split& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(splitCommandLine(c.line), c.args);
  }
}

}  // namespace
}  // namespace trlvhost
