// Whole-file writes replace the target only when complete; failures keep the old file.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

#include "io/atomic_file.h"
#include "testing/temp_folder.h"

using namespace trlvhost;
namespace fs = std::filesystem;

class AtomicFileTest : public ::testing::Test {
 protected:
  std::string path(const char* name) const { return m_folder.file(name); }
  std::size_t entries() const {
    return static_cast<std::size_t>(std::distance(fs::directory_iterator(m_folder.path()), {}));
  }
  trlvhost::test::TempFolder m_folder;
};

TEST_F(AtomicFileTest, ReplacesTheTargetAndLeavesNoTemporary) {
  ASSERT_TRUE(writeFileAtomically(path("a.dxf"), "old").ok());
  ASSERT_TRUE(writeFileAtomically(path("a.dxf"), "new content").ok());
  std::string bytes;
  ASSERT_TRUE(readWholeFile(path("a.dxf"), bytes).ok());
  EXPECT_EQ(bytes, "new content");
  EXPECT_EQ(entries(), 1u);
}

TEST_F(AtomicFileTest, AFailedWriteKeepsTheOldFile) {
  if (::geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders";
  ASSERT_TRUE(writeFileAtomically(path("a.dxf"), "old").ok());
  fs::permissions(m_folder.path(), fs::perms::owner_read | fs::perms::owner_exec);
  IoResult result = writeFileAtomically(path("a.dxf"), "new");
  fs::permissions(m_folder.path(), fs::perms::owner_all);
  EXPECT_FALSE(result.ok());
  EXPECT_NE(result.message.find("a.dxf"), std::string::npos) << result.message;
  std::string bytes;
  ASSERT_TRUE(readWholeFile(path("a.dxf"), bytes).ok());
  EXPECT_EQ(bytes, "old");
  EXPECT_EQ(entries(), 1u);
}

TEST_F(AtomicFileTest, AWriteCutShortKeepsTheOldFile) {
  // The file size limit stops the write part way, as a full disk would, even for root.
  ASSERT_TRUE(writeFileAtomically(path("a.dxf"), "old").ok());
  rlimit saved{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
  rlimit small = saved;
  small.rlim_cur = 16;
  auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  IoResult result = writeFileAtomically(path("a.dxf"), std::string(4096, 'x'));
  ::setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, oldHandler);
  EXPECT_FALSE(result.ok());
  std::string bytes;
  ASSERT_TRUE(readWholeFile(path("a.dxf"), bytes).ok());
  EXPECT_EQ(bytes, "old");
  EXPECT_EQ(entries(), 1u);
}

TEST_F(AtomicFileTest, AMissingFolderIsReported) {
  IoResult result = writeFileAtomically(path("no/such/folder/a.dxf"), "x");
  EXPECT_FALSE(result.ok());
  EXPECT_NE(result.message.find("a.dxf"), std::string::npos) << result.message;
}

TEST_F(AtomicFileTest, ReadingAMissingFileSaysSo) {
  std::string bytes;
  IoResult result = readWholeFile(path("missing.dxf"), bytes);
  EXPECT_EQ(result.status, Acad::eFileNotFound);
  EXPECT_NE(result.message.find("missing.dxf"), std::string::npos);
}
