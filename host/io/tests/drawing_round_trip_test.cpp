// A drawing written to a file and read back is the same drawing, in both formats: every
// object keeps its handle, owner and DXF groups, and the header keeps its values.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "drawing_samples.h"
#include "io/drawing_files.h"
#include "testing/host_fixture.h"
#include "testing/temp_folder.h"
#include "transcript.h"

namespace {

using trlvtest::snapshot;

// Lists what differs, so that a failure names the objects.
std::string differences(const std::map<std::string, std::string>& want,
                        const std::map<std::string, std::string>& got) {
  std::string out;
  for (const auto& [key, text] : want) {
    auto it = got.find(key);
    if (it == got.end()) {
      out += "missing " + key + ": " + text + "\n";
    } else if (it->second != text) {
      out += "changed " + key + ":\n  was " + text + "\n  now " + it->second + "\n";
    }
  }
  for (const auto& [key, text] : got) {
    if (!want.count(key)) out += "added " + key + ": " + text + "\n";
  }
  return out;
}

struct Format {
  const char* name;
  const char* file;
};
const Format kFormats[] = {{"DXF", "drawing.dxf"}, {"binary", "drawing.dwg"}};

class DrawingRoundTrip : public ::testing::Test {
 protected:
  void SetUp() override { trlvhost::transcript().clear(); }
  // Saves db under name, reads it into a new drawing and expects the same snapshot.
  void expectRoundTrip(AcDbDatabase& db, const char* name) {
    auto before = snapshot(db);
    std::string path = m_folder.file(name);
    ASSERT_EQ(db.saveAs(path.c_str()), Acad::eOk) << trlvhost::transcript().text();
    AcDbDatabase back(true);
    ASSERT_EQ(back.readDwgFile(path.c_str()), Acad::eOk) << trlvhost::transcript().text();
    EXPECT_EQ(differences(before, snapshot(back)), "");
    EXPECT_EQ(trlvhost::transcript().text(), "") << "nothing may be skipped in our own files";
    EXPECT_STREQ(back.filename(), path.c_str());
  }
  trlvhost::test::TempFolder m_folder;
};

TEST_F(DrawingRoundTrip, EmptyDrawing) {
  for (const Format& format : kFormats) {
    SCOPED_TRACE(format.name);
    AcDbDatabase db(true);
    expectRoundTrip(db, format.file);
  }
}

TEST_F(DrawingRoundTrip, EveryKindOfObject) {
  for (const Format& format : kFormats) {
    SCOPED_TRACE(format.name);
    AcDbDatabase db(true);
    trlvtest::fillWithEveryKind(db);
    expectRoundTrip(db, format.file);
  }
}

// The binary writer puts a file together a piece (a megabyte) at a time through a scratch
// file: a drawing of several pieces comes back whole, and the folder holds the drawing alone
// afterwards.
TEST_F(DrawingRoundTrip, ABinaryDrawingOfManyPiecesComesBackWhole) {
  AcDbDatabase db(true);
  for (int i = 0; i < 22000; ++i) trlvtest::appendLine(db, {i * 1.5, i * 0.25, 0}, {i + 1.0, 2, 3});
  expectRoundTrip(db, "drawing.dwg");
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(m_folder.path())) {
    names.push_back(entry.path().filename().string());
  }
  EXPECT_EQ(names, std::vector<std::string>{"drawing.dwg"});
  EXPECT_GT(std::filesystem::file_size(m_folder.file("drawing.dwg")), 2u << 20) << "fewer than three pieces";
}

TEST_F(DrawingRoundTrip, ReadingTwiceGivesTheSameDrawing) {
  // A file read back and saved again reads as the same drawing (nothing drifts).
  for (const Format& format : kFormats) {
    SCOPED_TRACE(format.name);
    AcDbDatabase db(true);
    trlvtest::fillWithEveryKind(db);
    std::string first = m_folder.file(std::string("first_") + format.file);
    ASSERT_EQ(db.saveAs(first.c_str()), Acad::eOk);
    AcDbDatabase back(false);
    ASSERT_EQ(back.readDwgFile(first.c_str()), Acad::eOk) << trlvhost::transcript().text();
    expectRoundTrip(back, format.file);
  }
}

// A drawing opened and saved again is the same file, byte for byte: every handle that was read
// is written again, the BLOCK and ENDBLK records' included, and the seed does not grow.
TEST_F(DrawingRoundTrip, ADxfDrawingOpenedAndSavedAgainIsTheSameFile) {
  AcDbDatabase db(true);
  trlvtest::fillWithEveryKind(db);
  std::vector<std::string> saved = {m_folder.file("made.dxf")};
  ASSERT_EQ(db.saveAs(saved[0].c_str()), Acad::eOk);
  for (const char* name : {"opened_once.dxf", "opened_twice.dxf"}) {
    AcDbDatabase back(false);
    ASSERT_EQ(back.readDwgFile(saved.back().c_str()), Acad::eOk) << trlvhost::transcript().text();
    saved.push_back(m_folder.file(name));
    ASSERT_EQ(back.saveAs(saved.back().c_str()), Acad::eOk);
  }
  const std::string made = trlvhost::test::readFile(saved[0]);
  ASSERT_NE(made.find("\nENDBLK\n"), std::string::npos) << "the drawing has blocks";
  EXPECT_TRUE(trlvhost::test::readFile(saved[1]) == made) << "opened once and saved differs";
  EXPECT_TRUE(trlvhost::test::readFile(saved[2]) == made) << "opened twice and saved differs";
}

}  // namespace
