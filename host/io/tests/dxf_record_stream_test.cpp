// Reading a DXF file's text a section and a record at a time: where the sections are, the
// highest handle, the order of the refusals, and the records of a body.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "io/dxf_records.h"

using namespace trlvhost;

namespace {

// The text of groups: a code line and a value line each.
std::string dxf(const std::vector<std::pair<int, std::string>>& groups) {
  // Nothing is checked or added, so a case can leave out ENDSEC or EOF, or give a value its code
  // does not allow.
  std::string text;
  for (const auto& [code, value] : groups) text += std::to_string(code) + "\n" + value + "\n";
  return text;
}

}  // namespace

TEST(DxfRecordStream, FindsTheSectionsAndTheHighestHandleOutsideTheHeader) {
  // The section name is in small letters on purpose: it is kept as written, yet the section must
  // still count as the header, or FFFF would be the highest handle.
  std::string text = dxf({{0, "SECTION"}, {2, "header"}, {9, "$HANDSEED"}, {5, "FFFF"},
                          {0, "ENDSEC"}, {0, "SECTION"}, {2, "ENTITIES"}, {0, "LINE"},
                          {5, "2A"}, {8, "0"}, {0, "DIMSTYLE"}, {105, "3B"}, {0, "ENDSEC"},
                          {0, "EOF"}});
  DxfSectionScan scan;
  IoResult result = scanSections(text, scan);
  ASSERT_TRUE(result.ok()) << result.message;
  ASSERT_EQ(scan.sections.size(), 2u);
  EXPECT_EQ(scan.sections[0].name, "header");
  EXPECT_EQ(scan.sections[1].name, "ENTITIES");
  // The line of the section's 0/SECTION pair: five pairs stand before it, so 5 * 2 + 1 = 11.
  EXPECT_EQ(scan.sections[1].line, 11);
  // 3B comes from group 105, which holds the handle of a DIMSTYLE in place of group 5; with group
  // 5 alone the answer would be 2A.
  EXPECT_EQ(scan.highestHandle, 0x3Bu);  // the seed of the header names no object

  // The body leaves out the SECTION pair, the name and ENDSEC, so only the variable's name and
  // value remain.
  std::vector<DxfGroup> header = bodyGroups(scan.sections[0].body);
  ASSERT_EQ(header.size(), 2u);
  EXPECT_EQ(header[1].text, "FFFF");
}

TEST(DxfRecordStream, GivesEachRecordWithItsGroupsAndLine) {
  std::string text = dxf({{0, "SECTION"}, {2, "ENTITIES"}, {0, "LINE"}, {8, "WALLS"},
                          {10, "1.5"}, {0, "POINT"}, {0, " TEXT "}, {1, "a"}, {0, "ENDSEC"},
                          {0, "EOF"}});
  DxfSectionScan scan;
  ASSERT_TRUE(scanSections(text, scan).ok());
  DxfRecordStream records(scan.sections.at(0));
  ASSERT_TRUE(records.start().ok());
  struct Expected {
    std::string type;
    int line;
    std::vector<int> codes;
  };
  // The 0 group gives the type and line and is not among the codes. The blanks around TEXT are
  // dropped from the type.
  const std::vector<Expected> expected = {
      {"LINE", 5, {8, 10}}, {"POINT", 11, {}}, {"TEXT", 13, {1}}};
  // One record is reused for all calls, so next() has to replace its groups: POINT, with none,
  // follows LINE, with two.
  DxfRecord record;
  for (const Expected& e : expected) {
    SCOPED_TRACE(e.type);
    ASSERT_TRUE(records.next(record));
    EXPECT_EQ(record.type, e.type);
    EXPECT_EQ(record.line, e.line);
    std::vector<int> codes;
    for (const DxfGroup& group : record.groups) codes.push_back(group.code);
    EXPECT_EQ(codes, e.codes);
  }
  EXPECT_FALSE(records.next(record));
  // Asking again after the end must give false again, not start over or read past the body.
  EXPECT_FALSE(records.next(record));
}

TEST(DxfRecordStream, AnEmptyBodyHasNoRecordsAndABodyMustStartWithARecord) {
  struct Case {
    const char* name;
    std::string text;
    const char* refusal;  // of start(); "" when none
  };
  const Case cases[] = {
      {"empty", dxf({{0, "SECTION"}, {2, "TABLES"}, {0, "ENDSEC"}, {0, "EOF"}}), ""},
      {"no record start",
       dxf({{0, "SECTION"}, {2, "TABLES"}, {8, "0"}, {0, "TABLE"}, {0, "ENDSEC"}, {0, "EOF"}}),
       "expected a 0 group in section TABLES, found group 8 at line 5"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DxfSectionScan scan;
    // The scan accepts both texts; what a body starts with is checked only by start().
    ASSERT_TRUE(scanSections(c.text, scan).ok());
    DxfRecordStream records(scan.sections.at(0));
    IoResult started = records.start();
    EXPECT_EQ(started.message, c.refusal);
    DxfRecord record;
    // After a refusal the stream gives nothing, even though a TABLE record follows the stray
    // group.
    EXPECT_FALSE(records.next(record));
  }
}

TEST(DxfRecordStream, RefusesBadGroupsBeforeABadOrderOfSections) {
  struct Case {
    const char* name;
    std::string text;
    const char* message;
  };
  const Case cases[] = {
      {"group outside a section", dxf({{0, "LINE"}, {0, "EOF"}}),
       "expected 0/SECTION, found 0/LINE at line 1"},
      {"bad value after a group outside a section",
       dxf({{0, "LINE"}, {10, "x"}, {0, "EOF"}}), "bad value 'x' for group 10 at line 4"},
      {"no name", dxf({{0, "SECTION"}, {0, "EOF"}}), "section without a name at line 1"},
      {"not ended", dxf({{0, "SECTION"}, {2, "BLOCKS"}, {0, "EOF"}}),
       "unexpected end of file: section BLOCKS is not ended (the file is truncated) at line 5"},
      {"no end marker", dxf({{0, "SECTION"}, {2, "BLOCKS"}, {0, "ENDSEC"}}),
       "unexpected end of file at line 6 (the file is truncated)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DxfSectionScan scan;
    IoResult result = scanSections(c.text, scan);
    EXPECT_FALSE(result.ok());
    // The whole message is compared, so any change to its wording has to be made here too.
    EXPECT_EQ(result.message, c.message);
  }
}

// Codes of more digits than the quick reading takes are read as any number is: leading zeros
// give the code, a run too long for any code is refused, never added up past its range.
TEST(DxfGroupCursor, CodesOfManyDigitsAreReadAsNumbers) {
  {
    DxfGroupCursor cursor("00000000000010\n1.5\n0\nEOF\n");
    DxfGroup group;
    bool atEnd = false;
    ASSERT_TRUE(cursor.next(group, atEnd).ok());
    EXPECT_EQ(group.code, 10);
  }
  // The number is too large even for 64 bits, so adding up its digits unchecked would overflow and
  // could end on a code that looks valid.
  DxfGroupCursor cursor("99999999999999999999999999\nx\n0\nEOF\n");
  DxfGroup group;
  bool atEnd = false;
  IoResult result = cursor.next(group, atEnd);
  EXPECT_FALSE(result.ok());
  EXPECT_NE(result.message.find("line 1"), std::string::npos) << result.message;
}

TEST(DxfGroupCursor, ACopyReadsOnFromWhereItWas) {
  DxfGroupCursor cursor("1\na\n2\nb\n0\nEOF\n");
  DxfGroup group;
  ASSERT_TRUE(cursor.next(group));
  // The copy has its own position, after the first pair; moving the original on to the end must
  // not move it.
  DxfGroupCursor copy = cursor;
  ASSERT_TRUE(cursor.next(group));
  EXPECT_EQ(group.text, "b");
  EXPECT_FALSE(cursor.next(group));
  ASSERT_TRUE(copy.next(group));
  EXPECT_EQ(group.text, "b");
  EXPECT_EQ(group.line, 3);
  EXPECT_FALSE(copy.next(group));
  EXPECT_EQ(copy.endLine(), 5);
}
