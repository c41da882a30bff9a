// Whole-file writes replace the target only when complete; failures keep the old file.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "io/atomic_file.h"
#include "testing/temp_folder.h"

using namespace trlvhost;
namespace fs = std::filesystem;

// The tests write files with writeFileAtomically into a folder that belongs to the fixture, then
// look at what is really on disk as well as at the returned result. Where a replacement or a
// failure is tried, "old" is written first, so that reading the bytes back tells which version
// survived. Directory entries are counted too, because a stray temporary would not show in the
// contents. A test that changes permissions, the file size limit or a signal handler puts them
// back right after the write, before it checks the outcome.
class AtomicFileTest : public ::testing::Test {
 protected:
  std::string path(const char* name) const { return m_folder.file(name); }
  std::size_t entries() const {
    // The empty braces become a default directory_iterator, which is the end iterator. Only direct
    // children count, so a subfolder is one entry whatever it holds.
    return static_cast<std::size_t>(std::distance(fs::directory_iterator(m_folder.path()), {}));
  }
  // Files left by a write: the temporaries are hidden files ".name.XXXXXX" beside the target.
  std::size_t temporaries() const {
    std::size_t count = 0;
    // Recursive, because a write through a link may leave its temporary in the folder of the real
    // file, such as plans.
    for (const auto& entry : fs::recursive_directory_iterator(m_folder.path())) {
      count += entry.path().filename().string().starts_with(".") ? 1 : 0;
    }
    return count;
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
  // Only the folder loses its write permission: no entry can be made or renamed in it, while the
  // mode of a.dxf is left alone.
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
  // A copy keeps the hard limit. Lowering only the soft limit lets a process without privileges
  // raise it again.
  rlimit small = saved;
  small.rlim_cur = 16;
  // The default action of SIGXFSZ ends the process. With the signal ignored, a write past the
  // limit fails with EFBIG instead, which the code under test can report.
  auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  // Of the 4096 bytes only the first 16 fit under the limit, so the failure comes after some data
  // has been written.
  IoResult result = writeFileAtomically(path("a.dxf"), std::string(4096, 'x'));
  ::setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, oldHandler);
  EXPECT_FALSE(result.ok());
  std::string bytes;
  ASSERT_TRUE(readWholeFile(path("a.dxf"), bytes).ok());
  EXPECT_EQ(bytes, "old");
  EXPECT_EQ(entries(), 1u);
}

TEST_F(AtomicFileTest, AWriteThroughSymbolicLinksReplacesTheFileTheyPointTo) {
  struct Case {
    const char* name;
    std::vector<std::pair<const char*, const char*>> links;  // link name, what it points to
    const char* written;                                     // the name the write is given
    const char* target;                                      // the file that must change
  };
  // The case table keeps a pointer into this string, so it must outlive the table and stay
  // unchanged.
  const std::string absolute = path("plans/real.dxf");
  const Case cases[] = {
      {"a relative link", {{"a.dxf", "plans/real.dxf"}}, "a.dxf", "plans/real.dxf"},
      {"an absolute link", {{"a.dxf", absolute.c_str()}}, "a.dxf", "plans/real.dxf"},
      {"a link in another folder, relative to it", {{"plans/b.dxf", "real.dxf"}}, "plans/b.dxf",
       "plans/real.dxf"},
      {"a chain of links", {{"a.dxf", "b.dxf"}, {"b.dxf", "plans/real.dxf"}}, "a.dxf", "plans/real.dxf"},
      {"a link to a file not made yet", {{"a.dxf", "plans/new.dxf"}}, "a.dxf", "plans/new.dxf"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::create_directories(path("plans"));
    ASSERT_TRUE(writeFileAtomically(absolute, "old").ok());
    // A link stores its target as plain text, resolved from the folder the link is in: "real.dxf"
    // in plans/b.dxf means plans/real.dxf. The target need not exist yet, so a chain can be made
    // front to back.
    for (const auto& [link, to] : c.links) fs::create_symlink(to, path(link));
    ASSERT_TRUE(writeFileAtomically(path(c.written), "new").ok());
    std::string bytes;
    ASSERT_TRUE(readWholeFile(path(c.target), bytes).ok());
    EXPECT_EQ(bytes, "new");
    for (const auto& [link, to] : c.links) {
      // A rename onto the link's own name would put a regular file in its place, and the new bytes
      // would still read back correctly through it.
      EXPECT_TRUE(fs::is_symlink(path(link))) << link << " is still a link";
      EXPECT_EQ(fs::read_symlink(path(link)), to);
    }
    EXPECT_EQ(temporaries(), 0u);
    fs::remove_all(path("plans"));
    // This removes the link, not its target. A link inside plans went with that folder, and
    // removing a missing name is no error.
    for (const auto& [link, to] : c.links) fs::remove(path(link));
  }
}

TEST_F(AtomicFileTest, ATargetThatIsNoRegularFileIsRefusedAndKept) {
  // Made in the test's folder: a regression must never replace a device of the system.
  ASSERT_EQ(::mkfifo(path("pipe").c_str(), 0600), 0);
  fs::create_directory(path("folder"));
  fs::create_symlink("pipe", path("to-pipe.dxf"));
  fs::create_symlink("folder", path("to-folder.dxf"));
  std::vector<const char*> written = {"pipe", "to-pipe.dxf", "to-folder.dxf"};
  // A character device like /dev/full, where the system lets the test make one.
  if (::mknod(path("device").c_str(), S_IFCHR | 0600, ::makedev(1, 7)) == 0) {
    fs::create_symlink("device", path("to-device.dxf"));
    written.push_back("to-device.dxf");
  }
  // Counted after the optional device and its link are made, so the number holds whether or not
  // mknod was allowed.
  const std::size_t before = entries();
  for (const char* name : written) {
    SCOPED_TRACE(name);
    IoResult result = writeFileAtomically(path(name), "drawing");
    EXPECT_FALSE(result.ok());
    // The message must quote the name the caller gave, so for a link it is to-pipe.dxf and not the
    // pipe behind it.
    EXPECT_NE(result.message.find(std::string(name) + "\": not a regular file"), std::string::npos)
        << result.message;
  }
  EXPECT_TRUE(fs::is_fifo(path("pipe")));
  EXPECT_TRUE(fs::is_directory(path("folder")));
  EXPECT_TRUE(fs::is_symlink(path("to-pipe.dxf")));
  EXPECT_TRUE(fs::is_symlink(path("to-folder.dxf")));
  if (fs::exists(path("device"))) {
    EXPECT_TRUE(fs::is_character_file(path("device")));
  }
  EXPECT_EQ(entries(), before);
  EXPECT_EQ(temporaries(), 0u);
}

TEST_F(AtomicFileTest, LinksInALoopAreReportedAndKept) {
  fs::create_symlink("b.dxf", path("a.dxf"));
  fs::create_symlink("a.dxf", path("b.dxf"));
  // a.dxf leads to b.dxf and back again, so following the links reaches no file and has to end in
  // an error.
  IoResult result = writeFileAtomically(path("a.dxf"), "x");
  EXPECT_FALSE(result.ok());
  EXPECT_NE(result.message.find("a.dxf"), std::string::npos) << result.message;
  EXPECT_TRUE(fs::is_symlink(path("a.dxf")));
  EXPECT_TRUE(fs::is_symlink(path("b.dxf")));
  EXPECT_EQ(entries(), 2u);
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
