// A drawing file that another program shortens while it is read: the process goes on, what
// lay past the new end reads as zeros, and the read is refused as one of a shortened file.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "drawing_samples.h"
#include "io/atomic_file.h"
#include "io/binary_drawing.h"
#include "io/dxf_drawing_reader.h"
#include "io/mapped_file.h"
#include "testing/temp_folder.h"

using namespace trlvhost;

namespace {

const std::size_t kPage = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));

void expectRefusedAsShortened(const MappedFile& file) {
  IoResult whole = file.whole();
  EXPECT_EQ(whole.status, Acad::eFileAccessErr);
  EXPECT_EQ(whole.message, "the file was shortened by another program while it was read");
}

}  // namespace

TEST(ShortenedFile, ReadsZerosPastTheNewEndOnlyWhenTheFileWasShortened) {
  trlvhost::test::TempFolder folder;
  const std::string path = folder.file("long.dxf");
  const std::string content(3 * kPage + 17, 'x');
  ASSERT_TRUE(writeFileAtomically(path, content).ok());
  {
    MappedFile file;
    ASSERT_TRUE(file.open(path).ok());
    EXPECT_EQ(std::string(file.bytes()), content);
    EXPECT_TRUE(file.whole().ok()) << "a file read as it was is whole";
  }
  MappedFile file;
  ASSERT_TRUE(file.open(path).ok());
  ASSERT_EQ(::truncate(path.c_str(), static_cast<off_t>(kPage)), 0);
  std::string read(file.bytes());  // touches the pages past the new end
  ASSERT_EQ(read.size(), content.size());
  EXPECT_EQ(read.substr(0, kPage), content.substr(0, kPage));
  EXPECT_EQ(read.substr(kPage), std::string(content.size() - kPage, '\0'));
  expectRefusedAsShortened(file);
  file.releaseBefore(file.bytes().data() + file.bytes().size());  // pages of zeros given back too
  EXPECT_EQ(file.bytes().substr(kPage), std::string(content.size() - kPage, '\0'));
}

// The file is cut to a tenth at the first word of the reader on how far it has come: for a
// DXF file after its first pass, for a binary drawing after its first megabyte of objects.
TEST(ShortenedFile, EveryReaderGoesOnOverZerosAndTheReadIsRefused) {
  trlvhost::test::TempFolder folder;
  constexpr int kLines = 40000;  // over a megabyte in either format
  {
    AcDbDatabase db(true);
    for (int i = 0; i < kLines; ++i) {
      trlvtest::appendLine(db, AcGePoint3d(i, 0, 0), AcGePoint3d(i, 1, 0));
    }
    ASSERT_EQ(db.saveAs(folder.file("lines.dxf").c_str()), Acad::eOk);
    ASSERT_EQ(db.saveAs(folder.file("lines.dwg").c_str()), Acad::eOk);
  }
  using Reader = IoResult (*)(std::string_view, AcDbDatabase&, SkipLog&, const ReadUpTo&);
  struct Case {
    const char* file;
    Reader read;
  };
  const Case cases[] = {{"lines.dxf", readDxfDrawing}, {"lines.dwg", readBinaryDrawing}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    const std::string path = folder.file(c.file);
    const auto size = std::filesystem::file_size(path);
    ASSERT_GT(size, 1u << 20);
    MappedFile file;
    ASSERT_TRUE(file.open(path).ok());
    bool cut = false;
    auto cutOnce = [&](const char*) {
      if (!cut) cut = ::truncate(path.c_str(), static_cast<off_t>(size / 10)) == 0;
    };
    AcDbDatabase fresh(false);
    SkipLog skipped;
    IoResult result = c.read(file.bytes(), fresh, skipped, cutOnce);
    ASSERT_TRUE(cut);
    EXPECT_FALSE(result.ok()) << "zeros make no drawing";
    expectRefusedAsShortened(file);
  }
}
