// The help viewer started as "HH.EXE" with a help file.
#include <gtest/gtest.h>

#include "platform/help_viewer.h"
#include "platform/process.h"
#include "platform_test_env.h"
#include "testing/ui_dialog_script.h"

namespace trlvhost {
namespace {

// Checks what starting "HH.EXE" with a help path does: a page is printed, handed to an opener, or
// reported missing. SetUp lays the help out as a folder of pages, and the tests start the viewer
// through startViewer. They then look at the transcript, the recorded processes or the last error.
class HelpTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    // "tralvo.chm" is a folder here, and the blank in its parent's name shows that the unquoted
    // path is taken whole.
    m_help = tempFolder() / "my help" / "tralvo.chm";
    writeFile(m_help / "index.html", "<html>index</html>");
    writeFile(m_help / "walls.htm", "<html>walls</html>");
  }
  // Starts the viewer as the help command does: the path unquoted after "HH.EXE ".
  BOOL startViewer(const std::string& argument) {
    // CreateProcess takes a writable command line, hence the local string.
    std::string line = "HH.EXE " + argument;
    PROCESS_INFORMATION info{};
    BOOL started = CreateProcess(nullptr, line.data(), nullptr, nullptr, FALSE, HIGH_PRIORITY_CLASS, nullptr, nullptr,
                                 nullptr, &info);
    if (started) {
      CloseHandle(info.hProcess);
      CloseHandle(info.hThread);
    }
    return started;
  }
  std::filesystem::path m_help;
};

TEST_F(HelpTest, WithoutAnOpenerThePlaceOfTheHelpIsPrinted) {
  ASSERT_TRUE(startViewer(m_help.string()));
  EXPECT_NE(transcriptText().find("Help: " + (m_help / "index.html").string()), std::string::npos) << transcriptText();
  // The part after "::/" picks the page; without it the viewer shows index.html.
  ASSERT_TRUE(startViewer(m_help.string() + "::/walls.htm"));
  EXPECT_NE(transcriptText().find("Help: " + (m_help / "walls.htm").string()), std::string::npos);
}

TEST_F(HelpTest, TheDesktopOpenerGetsThePage) {
  std::filesystem::path opener = tempFolder() / "bin" / "trlv-open";
  writeFile(opener, "#!/bin/sh\nexit 0\n", true);
  setHelpOpener(opener.string());
  setProcessRecording(true);
  ASSERT_TRUE(startViewer(m_help.string()));
  // Recording ends before the checks below, since a failed ASSERT leaves the test at once.
  setProcessRecording(false);
  ASSERT_EQ(recordedProcesses().size(), 1u);
  EXPECT_EQ(recordedProcesses()[0].program, opener.string());
  EXPECT_EQ(recordedProcesses()[0].arguments, std::vector<std::string>{(m_help / "index.html").string()});
}

TEST_F(HelpTest, MissingHelpIsReported) {
  EXPECT_FALSE(startViewer((tempFolder() / "none.chm").string()));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILE_NOT_FOUND));
}

}  // namespace
}  // namespace trlvhost
