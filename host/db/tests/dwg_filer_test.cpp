// The DWG filers: every type round-trips over memory and over a file; truncation and type
// mismatches are reported and stick.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <limits>
#include <string>

#include "db/dwg_stream_filer.h"
#include "db_test_support.h"
#include "testing/temp_folder.h"

namespace {

// Checks the DWG filers with one pair of helpers: writeAll() writes a fixed run of values and
// expectAll() reads them back, over a memory buffer, a borrowed view, a file and a shared string
// table. Values carry a type tag, so reads have to follow the order of the writes. A memory filer
// needs rewind() between writing and reading, while the file is closed and opened again. The other
// tests use short or hand-made streams to pin down encoded sizes, error statuses and the places of
// strings.
void writeAll(AcDbDwgFiler& f, AcDbObjectId id) {
  f.writeBool(true);
  f.writeInt8(-7);
  f.writeInt16(-12345);
  f.writeInt32(-2000000000);
  f.writeInt64(-9000000000000LL);
  f.writeUInt16(65000);
  f.writeUInt32(4000000000u);
  f.writeDouble(-0.1);
  f.writeString("Città");
  f.writeString("");
  f.writePoint2d(AcGePoint2d(1.5, -2.5));
  f.writePoint3d(AcGePoint3d(1, 2, 3));
  f.writeVector3d(AcGeVector3d(0, 0, -1));
  f.writeDbHandle(AcDbHandle(0x2A1));
  f.writeHardOwnershipId(id);
  f.writeSoftOwnershipId(id);
  f.writeHardPointerId(AcDbObjectId());
  f.writeSoftPointerId(id);
}

// Reads in the exact order of writeAll(); a change to one of the two needs the same change in the
// other. The numbers start at zero and the bool at false, so a read that stores nothing shows up
// as a wrong value.
void expectAll(AcDbDwgFiler& f, AcDbObjectId id) {
  bool b = false;
  std::int8_t i8 = 0;
  std::int16_t i16 = 0;
  std::int32_t i32 = 0;
  std::int64_t i64 = 0;
  std::uint16_t u16 = 0;
  std::uint32_t u32 = 0;
  double d = 0;
  std::string s1, s2;
  AcGePoint2d p2;
  AcGePoint3d p3;
  AcGeVector3d v;
  AcDbHandle h;
  AcDbObjectId a, b2, c, e;
  f.readBool(&b);
  f.readInt8(&i8);
  f.readInt16(&i16);
  f.readInt32(&i32);
  f.readInt64(&i64);
  f.readUInt16(&u16);
  f.readUInt32(&u32);
  f.readDouble(&d);
  f.readString(&s1);
  f.readString(&s2);
  f.readPoint2d(&p2);
  f.readPoint3d(&p3);
  f.readVector3d(&v);
  f.readDbHandle(&h);
  f.readHardOwnershipId(&a);
  f.readSoftOwnershipId(&b2);
  f.readHardPointerId(&c);
  f.readSoftPointerId(&e);
  // The first failure sticks, so this one check covers all the reads above, whose own results are
  // dropped.
  EXPECT_EQ(f.filerStatus(), Acad::eOk);
  EXPECT_TRUE(b);
  EXPECT_EQ(i8, -7);
  EXPECT_EQ(i16, -12345);
  EXPECT_EQ(i32, -2000000000);
  EXPECT_EQ(i64, -9000000000000LL);
  EXPECT_EQ(u16, 65000);
  EXPECT_EQ(u32, 4000000000u);
  EXPECT_EQ(d, -0.1);  // exact: bits are copied
  EXPECT_EQ(s1, "Città");
  EXPECT_EQ(s2, "");
  EXPECT_EQ(p2, AcGePoint2d(1.5, -2.5));
  EXPECT_EQ(p3, AcGePoint3d(1, 2, 3));
  EXPECT_EQ(v, AcGeVector3d(0, 0, -1));
  EXPECT_EQ(h, AcDbHandle(0x2A1));
  EXPECT_EQ(a, id);
  EXPECT_EQ(b2, id);
  EXPECT_TRUE(c.isNull());
  EXPECT_EQ(e, id);
}

TEST(DwgFilers, EveryTypeRoundTripsThroughMemory) {
  AcDbDatabase db;
  trlvhost::MemoryDwgFiler filer(&db);
  writeAll(filer, db.layerTableId());
  filer.rewind();
  expectAll(filer, db.layerTableId());
  std::int8_t more = 0;
  // One read more shows that expectAll() has used up the stream to its last byte.
  EXPECT_EQ(filer.readInt8(&more), Acad::eEndOfFile);
}

TEST(DwgFilers, ABorrowedViewIsReadWhereItIsAndCopiedBeforeAWrite) {
  AcDbDatabase db;
  trlvhost::MemoryDwgFiler written(&db);
  writeAll(written, db.layerTableId());
  // A copy of its own, declared before the filer that borrows it, so the borrowed bytes outlive
  // their reader.
  const std::vector<std::uint8_t> source = written.bytes();
  trlvhost::MemoryDwgFiler filer(&db);
  filer.borrow(source);
  EXPECT_EQ(filer.remaining(), source.size());
  expectAll(filer, db.layerTableId());
  EXPECT_EQ(filer.position(), source.size());
  std::int8_t more = 0;
  EXPECT_EQ(filer.readInt8(&more), Acad::eEndOfFile);
  // A write keeps what was borrowed and adds to it; the borrowed bytes stay as they were.
  filer.rewind();
  // The read past the end had left a failed status, and rewind() has cleared it, or this write
  // would fail too. The value goes to the end of the stream although the position is back at the
  // start.
  ASSERT_EQ(filer.writeInt8(5), Acad::eOk);
  EXPECT_EQ(filer.remaining(), 0u) << "a write leaves nothing to read before a rewind";
  // The added integer takes two bytes: its tag and one for the value 5.
  EXPECT_EQ(filer.bytes().size(), source.size() + 2);
  EXPECT_EQ(source, written.bytes());
  filer.rewind();
  expectAll(filer, db.layerTableId());
  EXPECT_EQ(filer.readInt8(&more), Acad::eOk);
  EXPECT_EQ(more, 5);
}

TEST(DwgFilers, WritesAfterReadsAreReadAfterARewind) {
  // Each write may move the buffer: reads after it must follow.
  AcDbDatabase db;
  trlvhost::MemoryDwgFiler filer(&db);
  std::vector<std::int32_t> expected;
  // The second and third rounds write straight after reading to the end. Each rewind goes back to
  // the very start, so the rounds read 1000, 2000 and 3000 values; the one with i = 5 in the last
  // round is 2005.
  for (std::int32_t round = 0; round < 3; ++round) {
    for (std::int32_t i = 0; i < 1000; ++i) {
      expected.push_back(round * 1000 + i);
      filer.writeInt32(expected.back());
    }
    filer.rewind();
    for (std::int32_t value : expected) {
      // Starts at -1, which is not among the written values, so a read that leaves it alone is
      // noticed.
      std::int32_t read = -1;
      ASSERT_EQ(filer.readInt32(&read), Acad::eOk);
      ASSERT_EQ(read, value);
    }
  }
}

TEST(DwgFilers, EveryTypeRoundTripsThroughAFile) {
  AcDbDatabase db;
  trlvhost::test::TempFolder folder;
  const std::string path = folder.file("filer.bin");
  {
    trlvhost::FileDwgFiler out(&db);
    ASSERT_EQ(out.open(path, trlvhost::FileDwgFiler::Mode::Write), Acad::eOk);
    writeAll(out, db.layerTableId());
    // Closed before the same path is opened for reading. writeAll() drops the status of its
    // writes, so this is the one check on the writing side.
    EXPECT_EQ(out.close(), Acad::eOk);
  }
  trlvhost::FileDwgFiler in(&db);
  ASSERT_EQ(in.open(path, trlvhost::FileDwgFiler::Mode::Read), Acad::eOk);
  expectAll(in, db.layerTableId());
  in.close();
  // The reader is closed first, since some systems refuse to delete an open file. The path then
  // serves as the missing file below.
  std::filesystem::remove(path);
  trlvhost::FileDwgFiler missing(&db);
  EXPECT_EQ(missing.open(path, trlvhost::FileDwgFiler::Mode::Read), Acad::eFileNotFound);
}

TEST(DwgFilers, TruncationAndWrongTypesFailAndStick) {
  AcDbDatabase db;
  trlvhost::MemoryDwgFiler full(&db);
  full.writeInt32(-2000000000);  // a tag and five varint bytes
  full.writeString("abcdef");    // a tag, its length and six bytes, from byte 6
  struct Case {
    const char* name;
    std::size_t keep;  // bytes of the stream kept
    bool readStringFirst;
    Acad::ErrorStatus expected;
  };
  // The whole stream is 14 bytes: the integer in bytes 0 to 5, the string in 6 to 13. Keeping 3
  // leaves the tag and two of the five varint bytes; keeping 11 leaves the string's tag, its
  // length and "abc". The 100 is cut down to 14 below, so the last case has the full stream and
  // fails on the type alone.
  const Case cases[] = {
      {"empty stream", 0, false, Acad::eEndOfFile},
      {"cut inside the integer", 3, false, Acad::eEndOfFile},
      {"cut inside the string", 11, false, Acad::eEndOfFile},
      {"a string where an integer is", 100, true, Acad::eFilerError},
  };
  for (const Case& c : cases) {
    // Borrowed and copied bytes must fail alike, so each case runs both ways.
    for (bool borrowed : {false, true}) {
      SCOPED_TRACE(std::string(c.name) + (borrowed ? ", borrowed" : ", copied"));
      std::vector<std::uint8_t> bytes = full.bytes();
      bytes.resize(std::min(c.keep, bytes.size()));
      trlvhost::MemoryDwgFiler f(&db);
      if (borrowed) {
        f.borrow(bytes);
      } else {
        f.setBytes(bytes);
      }
      std::int32_t i = 0;
      std::string s;
      if (c.readStringFirst) {
        EXPECT_EQ(f.readString(&s), c.expected);
      } else {
        // With the cut string this read succeeds and the next one fails. In the two shorter
        // streams this one fails already, and the string read must not change the status.
        f.readInt32(&i);
        f.readString(&s);
      }
      EXPECT_EQ(f.filerStatus(), c.expected);
      EXPECT_EQ(f.readInt32(&i), c.expected) << "the first failure sticks";
    }
  }
}

TEST(DwgFilers, SmallValuesTakeFewBytes) {
  AcDbDatabase db;
  struct Case {
    const char* name;
    std::function<void(AcDbDwgFiler&)> write;
    std::size_t bytes;
  };
  // The sizes follow from a one-byte tag and whatever the tag can't say. Zero doubles add nothing,
  // so the point (1, 2, 0) takes 1 + 8 + 8 = 17 and the Z axis 1 + 8 = 9. Negative zero equals
  // zero in a comparison, yet has to be written in full to keep its sign. The handle 0x2A1 needs
  // ten bits, which is two varint bytes after the tag, and "abc" takes a tag, a length and three
  // characters.
  const Case cases[] = {
      {"a bool is its tag", [](AcDbDwgFiler& f) { f.writeBool(true); }, 1},
      {"a small integer", [](AcDbDwgFiler& f) { f.writeInt16(62); }, 2},
      {"a small negative integer", [](AcDbDwgFiler& f) { f.writeInt32(-1); }, 2},
      {"a zero double", [](AcDbDwgFiler& f) { f.writeDouble(0.0); }, 1},
      {"a negative zero keeps its bits", [](AcDbDwgFiler& f) { f.writeDouble(-0.0); }, 9},
      {"a point on the plane", [](AcDbDwgFiler& f) { f.writePoint3d(AcGePoint3d(1, 2, 0)); }, 17},
      {"the Z axis", [](AcDbDwgFiler& f) { f.writeVector3d(AcGeVector3d(0, 0, 1)); }, 9},
      {"a handle", [](AcDbDwgFiler& f) { f.writeDbHandle(AcDbHandle(0x2A1)); }, 3},
      {"a short string", [](AcDbDwgFiler& f) { f.writeString("abc"); }, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    trlvhost::MemoryDwgFiler f(&db);
    c.write(f);
    EXPECT_EQ(f.bytes().size(), c.bytes);
  }
}

TEST(DwgFilers, DamagedValuesAreRefused) {
  AcDbDatabase db;
  trlvhost::MemoryDwgFiler sample(&db);
  sample.writeInt16(1);
  sample.writeString("a");
  // Tags are taken from a real stream, so this test doesn't depend on their values. The integer 1
  // fills bytes 0 and 1, which puts the string's tag at byte 2.
  const std::uint8_t int16Tag = sample.bytes()[0];
  const std::uint8_t stringTag = sample.bytes()[2];
  // The shift binds tighter than the or, so this sets bit 5 of the string tag: the form that holds
  // an index into a shared table in place of the text.
  const std::uint8_t indexTag = stringTag | 1 << 5;
  struct Case {
    const char* name;
    std::vector<std::uint8_t> bytes;
    bool readString;
    Acad::ErrorStatus expected;
  };
  const Case cases[] = {
      {"a varint wider than 64 bits", {int16Tag, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F},
       false, Acad::eFilerError},
      {"an integer too wide for its type", {int16Tag, 0xC0, 0xC4, 0x07}, false, Acad::eFilerError},
      {"a varint cut short", {int16Tag, 0x80}, false, Acad::eEndOfFile},
      {"a string index without a table", {indexTag, 0x00}, true, Acad::eFilerError},
      {"a string longer than the stream", {stringTag, 0x7F, 'a'}, true, Acad::eEndOfFile},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    trlvhost::MemoryDwgFiler f(&db);
    f.setBytes(c.bytes);
    // Neither start value is what a failed read leaves behind, so a cleared target can be told
    // from an untouched one. The variable that is not read in a case must keep its value.
    std::int16_t i = 7;
    std::string text = "old";
    Acad::ErrorStatus es = c.readString ? f.readString(&text) : f.readInt16(&i);
    EXPECT_EQ(es, c.expected);
    EXPECT_EQ(i, c.readString ? 7 : 0) << "a failed read answers the neutral value";
    EXPECT_EQ(text, c.readString ? "" : "old");
  }
}

// The index names the table's texts by their places: it must follow the texts as the table
// grows and moves them, and a text a read table holds twice is found at its first place.
TEST(DwgFilers, AStringTableFindsEachTextAtItsFirstPlace) {
  trlvhost::DwgStringTable table;
  // append() takes a text as it comes, repeated or not, while enter() first looks for it and adds
  // it if it is new. Here "a" stands at 0 and 2 and is found at 0, and "c" becomes number 3 and is
  // found there the second time.
  for (const char* text : {"a", "b", "a"}) table.append(text);
  EXPECT_EQ(table.enter("a"), 0u);
  EXPECT_EQ(table.enter("b"), 1u);
  EXPECT_EQ(table.enter("c"), 3u);
  EXPECT_EQ(table.enter("c"), 3u);
  EXPECT_EQ(table.texts(), (std::vector<std::string>{"a", "b", "a", "c"}));
  // Short texts live inside the table's strings and long ones outside: both kinds move.
  for (int i = 0; i < 5000; ++i) {
    std::string text = (i % 2 == 0 ? "t" : "a text longer than a short string ") + std::to_string(i);
    // Four texts are in the table already, so text i gets place 4 + i: the one for i = 10 is
    // number 14.
    ASSERT_EQ(table.enter(text), 4u + i) << text;
  }
  // The step is odd, so the samples fall on short and long texts in turn.
  for (int i = 0; i < 5000; i += 37) {
    std::string text = (i % 2 == 0 ? "t" : "a text longer than a short string ") + std::to_string(i);
    EXPECT_EQ(table.enter(text), 4u + i) << text;
  }
  EXPECT_EQ(table.texts().size(), 5004u);
}

TEST(DwgFilers, ASharedStringTableHoldsEachStringOnce) {
  AcDbDatabase db;
  trlvhost::DwgStringTable written;
  trlvhost::MemoryDwgFiler out(&db, AcDb::kFileFiler);
  out.shareStrings(&written);
  for (int i = 0; i < 3; ++i) writeAll(out, db.layerTableId());
  // Six strings were written in three rounds, and two are held, in the order of their first use.
  EXPECT_EQ(written.texts(), (std::vector<std::string>{"Città", ""}));

  trlvhost::DwgStringTable read;
  // The stream names strings by place, so the reading table has to be filled in the order of the
  // written one.
  for (const std::string& text : written.texts()) read.append(text);
  trlvhost::MemoryDwgFiler in(&db, AcDb::kFileFiler);
  in.setBytes(out.bytes());
  in.shareStrings(&read);
  for (int i = 0; i < 3; ++i) expectAll(in, db.layerTableId());

  // Holds place 0 alone, so the empty string, which the stream names as place 1, lies outside it.
  trlvhost::DwgStringTable shorter;
  shorter.append("Città");
  in.rewind();
  in.shareStrings(&shorter);
  bool b;
  std::int8_t i8;
  std::int16_t i16;
  std::int32_t i32;
  std::int64_t i64;
  std::uint16_t u16;
  std::uint32_t u32;
  double d;
  std::string s1, s2;
  // These eight reads serve to reach the strings; the values they give are not looked at.
  in.readBool(&b);
  in.readInt8(&i8);
  in.readInt16(&i16);
  in.readInt32(&i32);
  in.readInt64(&i64);
  in.readUInt16(&u16);
  in.readUInt32(&u32);
  in.readDouble(&d);
  EXPECT_EQ(in.readString(&s1), Acad::eOk);
  EXPECT_EQ(in.readString(&s2), Acad::eFilerError) << "an index past the table";
}

TEST(DwgFilers, NumbersThatAreNotFiniteAreKeptOrRefused) {
  AcDbDatabase db;
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  trlvhost::MemoryDwgFiler snapshot(&db);
  snapshot.writeDouble(nan);
  snapshot.writePoint3d(AcGePoint3d(1, -inf, 0));
  snapshot.rewind();
  double d = 0;
  AcGePoint3d p;
  snapshot.readDouble(&d);
  snapshot.readPoint3d(&p);
  EXPECT_EQ(snapshot.filerStatus(), Acad::eOk);
  // NaN is not equal even to itself, so a plain comparison would fail here.
  EXPECT_TRUE(std::isnan(d));
  EXPECT_EQ(p.y, -inf);

  trlvhost::MemoryDwgFiler file(&db, AcDb::kFileFiler);
  // Refusal has to be switched on; the snapshot filer above keeps infinities and NaN as they are.
  file.refuseNonFiniteNumbers(true);
  EXPECT_EQ(file.writeDouble(1.5), Acad::eOk);
  EXPECT_FALSE(file.refusedNonFinite());
  EXPECT_EQ(file.writePoint3d(AcGePoint3d(1, inf, 0)), Acad::eInvalidInput);
  EXPECT_TRUE(file.refusedNonFinite());
  // The 9 bytes are the tag and eight bytes of 1.5. The point's good x is not there either, so the
  // whole point is checked before its first byte goes out.
  EXPECT_EQ(file.bytes().size(), 9u) << "nothing of the refused point is written";
}

}  // namespace
