// The parameter sets written back as the TYPO section of the definition file.
#include <gtest/gtest.h>

#include "core/records/setup_record.h"
#include "objects/definitions/typo_writer.h"
#include "objects/records/drawing_values.h"
#include "objects/tests/objects_fixture.h"
#include "testing/host_fixture.h"

namespace trlv {
namespace {

using TypoWriterTest = test::ObjectsTest;

// The first set carries the reserved name the writer must leave out. The second has one parameter
// each of type letters D, S and B, so a single section shows how a number, a text and a flag are
// written.
ParameterSetList twoSets() {
  ParameterSetList sets(2);
  sets.front().name = kLastInsertParameters;
  sets.front().parameters.push_back({});
  sets.back().name = "Small";
  ParameterRecord width, name, open;
  width.number = 40;
  width.typeLetter = 'D';
  width.value = 600;
  name.number = 42;
  name.typeLetter = 'S';
  name.text = "Red oak";
  open.number = 43;
  open.typeLetter = 'B';
  open.value = 1;
  sets.back().parameters = {width, name, open};
  return sets;
}

TEST_F(TypoWriterTest, SetsAreWrittenButTheLastInsertOnes) {
  // With a unit factor of 10 the D value 600 comes out as 60.000000, while the B value 1 stays
  // 1.000000: only the length is divided.
  setSetupReal(setupvar::kUnitFactor, 10.0);
  EXPECT_EQ(buildTypoSection(twoSets()),
            (std::vector<std::string>{"TYPO\n", "BEGIN\n", "Small\n", "$40 = 60.000000\n",
                                      "$42 = \"Red oak\"\n", "$43 = 1.000000\n", "END_TYPO\n"}));
}

// The section found as the parsers find it replaces exactly its lines; a file without one
// gets it at its end.
TEST_F(TypoWriterTest, SectionTakesThePlaceOfTheOneTheParsersRead) {
  struct Case {
    const char* what;
    std::string text;
    // 1 when a section was replaced, 0 when it was added at the end, -1 when the section has no
    // END_TYPO and the file must stay as it was.
    int result;
    std::string written;
  };
  const std::string section =
      "TYPO\nBEGIN\nSmall\n$40 = 600.000000\n$42 = \"Red oak\"\n$43 = 1.000000\nEND_TYPO\n";
  // An added section is set off by one blank line, whether or not the last line of the file ended
  // in a newline. TYPOLOGY must not count as the start of a section, though it begins with the
  // same letters.
  const Case cases[] = {
      {"no section", "VAR\nEND_VAR", 0, "VAR\nEND_VAR\n\n" + section},
      {"a remark that begins like it", "VAR\nEND_VAR\nTYPOLOGY of the doors\nTYPO\nBEGIN\nOld\n"
       "$40 = 1\nEND_TYPO\nDRAW\nEND\n", 1,
       "VAR\nEND_VAR\nTYPOLOGY of the doors\n" + section + "DRAW\nEND\n"},
      {"only the remark", "VAR\nEND_VAR\nTYPOLOGY of the doors\nDRAW\nEND\n", 0,
       "VAR\nEND_VAR\nTYPOLOGY of the doors\nDRAW\nEND\n\n" + section},
      {"no END_TYPO", "VAR\nEND_VAR\nTYPO\nBEGIN\nOld\nDRAW\nEND\n", -1,
       "VAR\nEND_VAR\nTYPO\nBEGIN\nOld\nDRAW\nEND\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string path = library.write("door.txt", c.text);
    ObjectContextPtr context = loaded("door");
    EXPECT_EQ(replaceTypoSection(*context->lines, buildTypoSection(twoSets())), c.result);
    // The context is released first, so the text compared is what remains on disk once nothing
    // holds the lines any more.
    freeObjectContext(std::move(context));
    EXPECT_EQ(trlvhost::test::readFile(path), c.written);
  }
}

TEST_F(TypoWriterTest, IncludedFilesAfterTheSectionKeepTheirPlace) {
  // The file is included from DRAW, after the section. The new section is longer than the old one,
  // so the include line moves down; it must stay an include line, with the text of part.inc
  // neither copied into door.txt nor changed.
  const std::string part = writeIn(support, "part.inc", "$41 = 2\n");
  const std::string main = library.write(
      "door.txt", "VAR\n$40 =\"W\"D1\nEND_VAR\nTYPO\nEND_TYPO\nDRAW\n@\"part.inc\"\nEND\n");
  ObjectContextPtr context = loaded("door");
  EXPECT_EQ(replaceTypoSection(*context->lines, buildTypoSection(twoSets())), 1);
  freeObjectContext(std::move(context));
  EXPECT_EQ(trlvhost::test::readFile(main),
            "VAR\n$40 =\"W\"D1\nEND_VAR\nTYPO\nBEGIN\nSmall\n$40 = 600.000000\n"
            "$42 = \"Red oak\"\n$43 = 1.000000\nEND_TYPO\nDRAW\n@\"part.inc\"\nEND\n");
  EXPECT_EQ(trlvhost::test::readFile(part), "$41 = 2\n");
}

}  // namespace
}  // namespace trlv
