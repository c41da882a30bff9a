// Damaged files are refused with the line (DXF) or byte offset (binary) at fault, and the
// drawing in memory stays exactly as it was. A save that cannot complete keeps the old file.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <cmath>
#include <csignal>
#include <filesystem>
#include <functional>
#include <limits>

#include "db/dwg_stream_filer.h"
#include "drawing_samples.h"
#include "io/atomic_file.h"
#include "testing/temp_folder.h"
#include "transcript.h"

namespace {

// The 1-based number of the line that starts at offset.
int lineAt(const std::string& text, std::size_t offset) {
  return 1 + static_cast<int>(std::count(text.begin(), text.begin() + offset, '\n'));
}

// Replaces the value line after the first code line equal to code (e.g. " 10") in the
// entities and returns the line number of the value.
int replaceValueOf(std::string& text, const std::string& codeLine, const std::string& value) {
  std::size_t at = text.find("\n" + codeLine + "\n", text.find("ENTITIES"));
  std::size_t valueStart = at + codeLine.size() + 2;
  std::size_t valueEnd = text.find('\n', valueStart);
  text.replace(valueStart, valueEnd - valueStart, value);
  return lineAt(text, valueStart);
}

// Gives the first LINE of the entities the colour group " 62" with value, after its layer;
// returns the line number of the value.
int insertColourOfFirstLine(std::string& text, const std::string& value) {
  std::size_t line = text.find("\nLINE\n", text.find("ENTITIES"));
  std::size_t layer = text.find("\n  8\n", line);
  std::size_t after = text.find('\n', layer + 5) + 1;
  text.insert(after, " 62\n" + value + "\n");
  return lineAt(text, after) + 1;
}

// The string table of a binary drawing, and where its body (the handle seed) starts.
std::size_t binaryBodyStart(const std::string& bytes, trlvhost::DwgStringTable* strings = nullptr) {
  const std::size_t magic = 8;
  trlvhost::MemoryDwgFiler in(nullptr, AcDb::kFileFiler);
  in.setBytes(std::vector<std::uint8_t>(bytes.begin() + magic, bytes.end()));
  std::uint32_t version = 0;
  std::uint32_t count = 0;
  in.readUInt32(&version);
  in.readUInt32(&count);
  for (std::uint32_t i = 0; i < count; ++i) {
    std::string text;
    in.readString(&text);
    if (strings != nullptr) strings->append(text);
  }
  EXPECT_EQ(in.filerStatus(), Acad::eOk);
  return magic + in.position();
}

struct ObjectData {
  std::string handle;
  std::size_t start;  // the byte of the data's first tag
};

// The record of the first object of className: its class name (given by its index in the
// string table), its handle, the length of its data, then the data.
ObjectData firstObjectDataOf(const std::string& bytes, const std::string& className) {
  trlvhost::DwgStringTable strings;
  std::size_t body = binaryBodyStart(bytes, &strings);
  trlvhost::MemoryDwgFiler probe(nullptr, AcDb::kFileFiler);
  probe.shareStrings(&strings);
  probe.writeString(className);
  probe.writeDbHandle(AcDbHandle(1));
  std::string record(probe.bytes().begin(), probe.bytes().end() - 1);  // up to the handle's tag
  std::size_t at = bytes.find(record, body);
  EXPECT_NE(at, std::string::npos);
  trlvhost::MemoryDwgFiler in(nullptr, AcDb::kFileFiler);
  in.shareStrings(&strings);
  in.setBytes(std::vector<std::uint8_t>(bytes.begin() + at, bytes.end()));
  std::string name;
  AcDbHandle handle;
  std::uint32_t size = 0;
  in.readString(&name);
  in.readDbHandle(&handle);
  in.readUInt32(&size);
  return {handle.toString(), at + in.position()};
}

struct Case {
  const char* name;
  const char* file;
  // Damages the file's bytes; returns the text the refusal must contain.
  std::function<std::string(std::string&)> damage;
};

const Case kCases[] = {
    {"truncated DXF", "d.dxf",
     [](std::string& text) {
       text.resize(text.rfind('\n', text.size() / 2) + 1);  // after a whole line
       return std::string("unexpected end of file at line ");
     }},
    {"bad group code", "d.dxf",
     [](std::string& text) {
       std::size_t at = text.find("\n 10\n", text.find("ENTITIES")) + 1;
       text.replace(at, 3, " x1");
       return "bad group code ' x1' at line " + std::to_string(lineAt(text, at));
     }},
    {"value not a number", "d.dxf",
     [](std::string& text) {
       int line = replaceValueOf(text, " 10", "1,5");
       return "bad value '1,5' for group 10 at line " + std::to_string(line);
     }},
    {"value out of range", "d.dxf",
     [](std::string& text) {
       int line = insertColourOfFirstLine(text, "300");
       return "bad value for LINE in group 62 (status 3) at line " + std::to_string(line);
     }},
    {"truncated binary", "d.dwg",
     [](std::string& bytes) {
       bytes.resize(bytes.size() * 2 / 3);
       return std::string("(the file is truncated)");
     }},
    {"binary of another kind", "d.dwg",
     [](std::string& bytes) {
       bytes = "AC1015" + bytes.substr(6);
       return std::string("not a drawing file of this host");
     }},
    {"binary with a damaged value", "d.dwg",
     [](std::string& bytes) {
       std::size_t at = binaryBodyStart(bytes);  // the handle seed's tag
       bytes[at] = '\x1f';
       return "bad handle seed at byte " + std::to_string(at);
     }},
    {"binary with damaged object data", "d.dwg",
     [](std::string& bytes) {
       ObjectData line = firstObjectDataOf(bytes, "AcDbLine");
       bytes[line.start] = '\x1f';  // the owner's tag
       return "bad data of AcDbLine object " + line.handle + " at byte " +
              std::to_string(line.start);
     }},
    {"binary of an earlier release", "d.dwg",
     [](std::string& bytes) {
       bytes = std::string("TRLVDWG\n\x07\x01\0\0\0", 13) + bytes.substr(10);
       return std::string("format version 1 of an earlier release of this host is no longer "
                          "read (this release reads version 2), at byte 8");
     }},
};

class BadFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    trlvhost::transcript().clear();
    trlvtest::fillWithEveryKind(m_db);
    m_db.setFilename("current.dxf");
  }
  AcDbDatabase m_db{true};
  trlvhost::test::TempFolder m_folder;
};

TEST_F(BadFiles, AreRefusedNamingTheSpotAndLeaveTheDrawing) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    std::string path = m_folder.file(c.file);
    AcDbDatabase source(true);
    trlvtest::fillWithEveryKind(source);
    ASSERT_EQ(source.saveAs(path.c_str()), Acad::eOk);
    std::string bytes;
    ASSERT_TRUE(trlvhost::readWholeFile(path, bytes).ok());
    std::string expected = c.damage(bytes);
    ASSERT_TRUE(trlvhost::writeFileAtomically(path, bytes).ok());

    auto before = trlvtest::snapshot(m_db);
    trlvhost::transcript().clear();
    EXPECT_NE(m_db.readDwgFile(path.c_str()), Acad::eOk);
    const std::string& message = trlvhost::transcript().text();
    EXPECT_NE(message.find(expected), std::string::npos) << message;
    EXPECT_NE(message.find(path), std::string::npos) << message;
    EXPECT_TRUE(trlvtest::snapshot(m_db) == before) << "the drawing changed";
    EXPECT_STREQ(m_db.filename(), "current.dxf");
  }
}

TEST_F(BadFiles, AFailedSaveKeepsTheOldFile) {
  // The file size limit cuts the write short, as a full disk or a quota would (even for root,
  // who writes into read-only folders).
  std::string path = m_folder.file("kept.dxf");
  AcDbDatabase small(true);
  ASSERT_EQ(small.saveAs(path.c_str()), Acad::eOk);
  std::string old;
  ASSERT_TRUE(trlvhost::readWholeFile(path, old).ok());
  rlimit saved{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
  rlimit limit = saved;
  limit.rlim_cur = old.size() + 1;
  auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limit), 0);
  Acad::ErrorStatus es = m_db.saveAs(path.c_str());
  ::setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, oldHandler);
  EXPECT_NE(es, Acad::eOk);
  EXPECT_NE(trlvhost::transcript().text().find("cannot write"), std::string::npos);
  EXPECT_STREQ(m_db.filename(), "current.dxf") << "a failed save does not rename the drawing";
  std::string now;
  ASSERT_TRUE(trlvhost::readWholeFile(path, now).ok());
  EXPECT_EQ(now, old);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(m_folder.path()), {}), 1);
}

TEST_F(BadFiles, ASaveIntoAFolderThatCannotBeWrittenKeepsTheOldFile) {
  if (::geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders";
  std::string path = m_folder.file("kept.dwg");
  AcDbDatabase small(true);
  ASSERT_EQ(small.saveAs(path.c_str()), Acad::eOk);
  std::string old;
  ASSERT_TRUE(trlvhost::readWholeFile(path, old).ok());
  std::filesystem::permissions(m_folder.path(), std::filesystem::perms::owner_read |
                                                      std::filesystem::perms::owner_exec);
  EXPECT_NE(m_db.saveAs(path.c_str()), Acad::eOk);
  std::filesystem::permissions(m_folder.path(), std::filesystem::perms::owner_all);
  std::string now;
  ASSERT_TRUE(trlvhost::readWholeFile(path, now).ok());
  EXPECT_EQ(now, old);
}

TEST_F(BadFiles, UnknownExtensionsAreRefused) {
  EXPECT_EQ(m_db.saveAs(m_folder.file("drawing.txt").c_str()), Acad::eInvalidInput);
  EXPECT_NE(trlvhost::transcript().text().find("neither a .dxf nor a .dwg"), std::string::npos);
}

}  // namespace

namespace {

using trlvtest::appendLine;

// What the refusal says after "cannot write "path": ".
std::string refusalOfSave(AcDbDatabase& db, const std::string& path) {
  trlvhost::transcript().clear();
  EXPECT_NE(db.saveAs(path.c_str()), Acad::eOk);
  EXPECT_FALSE(std::filesystem::exists(path)) << "no file is left behind";
  const std::string& text = trlvhost::transcript().text();
  std::size_t after = text.find("\": ");
  return after == std::string::npos ? text : text.substr(after + 3);
}

TEST(NonFiniteNumbers, AreRefusedByBothWritersAlike) {
  const double inf = std::numeric_limits<double>::infinity();
  struct Case {
    const char* name;
    std::function<void(AcDbDatabase&)> spoil;
    std::string reason;  // the start of the refusal
  };
  const Case cases[] = {
      {"a line's start",
       [](AcDbDatabase& db) { appendLine(db, AcGePoint3d(std::nan(""), 0, 0)); },
       "cannot write a number that is not finite in group 10 of object "},
      {"a line's end y",
       [inf](AcDbDatabase& db) { appendLine(db, AcGePoint3d(1, 2, 0), AcGePoint3d(3, -inf, 0)); },
       "cannot write a number that is not finite in group 21 of object "},
      {"a header variable",
       [inf](AcDbDatabase& db) {
         resbuf value{};
         value.restype = RTREAL;
         value.resval.rreal = inf;
         ASSERT_TRUE(db.setHeaderVar("TEXTSIZE", value));
       },
       "cannot write a number that is not finite in group 40 of header variable $TEXTSIZE"},
  };
  trlvhost::test::TempFolder folder;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AcDbDatabase db(true);
    c.spoil(db);
    std::string dxf = refusalOfSave(db, folder.file("spoilt.dxf"));
    std::string binary = refusalOfSave(db, folder.file("spoilt.dwg"));
    EXPECT_EQ(dxf.rfind(c.reason, 0), 0u) << dxf;
    EXPECT_EQ(binary, dxf);
  }
}

}  // namespace
