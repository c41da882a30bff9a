// UA_DEF.DLC: the full reader of the definition dialogs, the one-definition reader of
// labelling with its messages, and the writer read back.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "rooms/room_calculator.h"
#include "rooms_fixture.h"

namespace trlv::test {
namespace {

// Definition texts are read in three ways and compared as the one-line texts that describe makes
// of them. parseLabelDefinitions works on lines split in memory, CCALCVANI reads the definition of
// its own model from the support folder and reports failures in the transcript, and CArrayUnitaAmb
// loads a whole file and saves it again. The two readers differ in what they tolerate, so each has
// its own table of cases. The save tests compare bytes, because a save keeps the original text of
// definitions that did not change.
std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  // A line feed at the very end adds no empty line, while blank lines inside are kept: "a\n\nb\n"
  // gives "a", "" and "b".
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    lines.push_back(text.substr(start, end - start));
    // Without a further line feed, end is npos, and npos + 1 would wrap to 0 and start the text
    // over without end.
    start = end == std::string::npos ? text.size() : end + 1;
  }
  return lines;
}

std::vector<std::string> describeAll(const CArrayUnitaAmb& definitions) {
  std::vector<std::string> texts;
  for (const CArrayDefEti& definition : definitions) texts.push_back(describe(definition));
  return texts;
}

// A field is a token, a kind word and a prompt, each on its own line. A list adds a count and that
// many values, here 2 with Kitchen and Bath.
constexpr const char* kLabel =
    "[TMS_ETI1]\nRoom label\n$70\nT_EDIT\nHeight\n$75\nT_LIST\nUse\n2\nKitchen\nBath\n[END]\n";

TEST(LabelDefinitionFile, FullReaderKeepsWhatItCanRead) {
  struct Case {
    const char* name;
    std::string text;
    std::vector<std::string> expected;
  };
  // How describe writes kLabel: name, caption, then each field as token=number, E for free text or
  // L for a list, the prompt, and the list's values in brackets.
  const std::string label = "TMS_ETI1|Room label|$70=70 E Height|$75=75 L Use [Kitchen,Bath]";
  // The counts show how far damage spreads. With 9, only x and [END] are left, so the reader runs
  // out of lines, and the field is lost together with its definition. With -1 only the field goes,
  // and reading resumes at $78. A word instead of a count gives an empty list. A bare $ keeps the
  // number 72.
  const Case cases[] = {
      {"two definitions, text between them ignored",
       std::string("junk\n") + kLabel + "between\n[B]\nCap\n$78\nT_EDIT\nNumber\n[END]\n",
       {label, "B|Cap|$78=78 E Number"}},
      {"a definition without fields is dropped", "[EMPTY]\nCap\n[END]\n" + std::string(kLabel),
       {label}},
      {"a count of 0 gives a list without values", "[A]\nC\n$75\nT_LIST\nUse\n0\n[END]\n",
       {"A|C|$75=75 L Use []"}},
      {"a count beyond the file drops the field and its unended definition",
       std::string(kLabel) + "[A]\nC\n$75\nT_LIST\nUse\n9\nx\n[END]\n", {label}},
      {"a negative count drops the field only",
       "[A]\nC\n$75\nT_LIST\nUse\n-1\n$78\nT_EDIT\nN\n[END]\n", {"A|C|$78=78 E N"}},
      {"a count that is no number counts 0", "[A]\nC\n$75\nT_LIST\nUse\nmany\n[END]\n",
       {"A|C|$75=75 L Use []"}},
      {"t_edit in any case is free text, and the next field is kept",
       "[A]\nC\n$70\nt_edit\nHeight\n$78\nT_EDIT\nN\n[END]\n",
       {"A|C|$70=70 E Height|$78=78 E N"}},
      {"any other kind word is a list", "[A]\nC\n$75\nCHOICE\nUse\n1\nHall\n[END]\n",
       {"A|C|$75=75 L Use [Hall]"}},
      {"[END] is exact: [end] does not end the definition", "[A]\nC\n$70\nT_EDIT\nH\n[end]\n",
       {}},
      {"no [END] drops the definition", std::string(kLabel) + "[A]\nC\n$70\nT_EDIT\nH\n",
       {label}},
      {"the file ends in a field", "[A]\nC\n$70\nT_EDIT\n", {}},
      {"the file ends after the name", "[A]", {}},
      {"a name without its bracket runs to the end of the line",
       "[OPEN\nC\n$70\nT_EDIT\nH\n[END]\n", {"OPEN|C|$70=70 E H"}},
      {"a token without a number keeps the default number", "[A]\nC\n$\nT_EDIT\nH\n[END]\n",
       {"A|C|$=72 E H"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(describeAll(parseLabelDefinitions(linesOf(c.text))), c.expected);
  }
}

class LabelDefinitionFileTest : public RoomsSupportTest {
 protected:
  // The calculator of the model after reading its definition; read is the result.
  CCALCVANI loadOne(const char* model, const std::string& text, bool& read) {
    // The name is in lower case although the messages give it in capitals, so the cases also rely
    // on the file being found in either spelling.
    folder.write("ua_def.dlc", text);
    CCALCVANI calculator;
    calculator.modelName = model;
    read = calculator.loadLabelDefinition();
    // The calculator is returned after a failure too, since the cases also check what had been
    // read up to that point.
    return calculator;
  }
};

// This reader is looser than the full one about the name, [END] and empty definitions, but
// stricter about numbers: a count or token without a number is an error here, where the full
// reader goes on with 0 or 72. A kind word it does not know is passed over instead of being taken
// as a list.
TEST_F(LabelDefinitionFileTest, OneDefinitionReaderAndItsMessages) {
  struct Case {
    const char* name;
    const char* model;
    std::string text;
    bool read;
    const char* message;  // the transcript starts on a new line: no leading line feed shows
    std::string expected;
  };
  // Shared by the failures inside a definition that was found; a model that is not in the file
  // gets a message with its own name instead.
  const char* kReadError = "Error reading file UA_DEF.DLC";
  // The definition takes the model's spelling of the name, as tms_eti1 shows. Fields completed
  // before an error stay: the count of 5 with too few lines loses $75 but leaves $70. An undefined
  // model leaves even the name empty, giving "|".
  const Case cases[] = {
      {"the name is found in any letter case", "tms_eti1", kLabel, true, "",
       "tms_eti1|Room label|$70=70 E Height|$75=75 L Use [Kitchen,Bath]"},
      {"a definition without fields is read empty", "A", "[A]\nC\n[END]\n", true, "", "A|C"},
      {"[end] by its first five letters in any case", "A", "[A]\nC\n$70\nT_EDIT\nH\n[end] x\n",
       true, "", "A|C|$70=70 E H"},
      {"t_edit is free text", "A", "[A]\nC\n$70\nt_edit\nH\n[END]\n", true, "",
       "A|C|$70=70 E H"},
      {"a count of 0", "A", "[A]\nC\n$75\nt_list\nU\n0\n[END]\n", true, "", "A|C|$75=75 L U []"},
      {"another kind word is passed over", "A", "[A]\nC\n$70\nT_BOX\nT_EDIT\nH\n[END]\n", true,
       "", "A|C|$70=70 E H"},
      {"a kind word takes the last token", "A", "[A]\nC\n$78\nT_EDIT\nN\nT_EDIT\nM\n[END]\n",
       true, "", "A|C|$78=78 E N|$78=78 E M"},
      {"a count beyond the file", "A", "[A]\nC\n$70\nT_EDIT\nH\n$75\nT_LIST\nU\n5\nx\n[END]\n",
       false, kReadError, "A|C|$70=70 E H"},
      {"a count that is no number", "A", "[A]\nC\n$75\nT_LIST\nU\nfew\n[END]\n", false,
       kReadError, "A|C"},
      {"a token without a number", "A", "[A]\nC\n$x\nT_EDIT\nH\n[END]\n", false, kReadError,
       "A|C"},
      {"no [END]", "A", "[A]\nC\n$70\nT_EDIT\nH\n", false, kReadError, "A|C|$70=70 E H"},
      {"no caption", "A", "[A]", false, kReadError, "A|"},
      {"the model is not defined", "TMS_X", kLabel, false, "TMS_X:The dialog box is not defined",
       "|"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The transcript is shared by the cases and compared as a whole, so it is emptied before each
    // one; a successful read must print nothing.
    trlvhost::transcript().clear();
    bool read = false;
    CCALCVANI calculator = loadOne(c.model, c.text, read);
    EXPECT_EQ(read, c.read);
    EXPECT_EQ(transcriptText(), c.message);
    EXPECT_EQ(describe(calculator.definition), c.expected);
  }
}

TEST_F(LabelDefinitionFileTest, MissingFileIsReported) {
  CCALCVANI calculator;
  calculator.modelName = "TMS_ETI1";
  // This setting belongs to the host and not to the fixture, so it is cleared after each use to
  // keep it from reaching other tests.
  trlvhost::setInstalledSupportFolder(folder.path());
  EXPECT_FALSE(calculator.loadLabelDefinition());
  trlvhost::setInstalledSupportFolder("");
  EXPECT_EQ(transcriptText(), "UA_DEF.DLC:File not found");
  CArrayUnitaAmb definitions;
  trlvhost::setInstalledSupportFolder(folder.path());
  EXPECT_FALSE(definitions.load(kLabelDefinitionFile));
  // Saving a list whose load failed is refused as well, and the last check shows that it creates
  // no file.
  EXPECT_FALSE(definitions.save(kLabelDefinitionFile));
  trlvhost::setInstalledSupportFolder("");
  EXPECT_FALSE(std::filesystem::exists(folder.file("UA_DEF.DLC")));
}

TEST_F(LabelDefinitionFileTest, SavedDefinitionsReadBackWithoutValues) {
  std::string path = folder.write("UA_DEF.DLC", kLabel);
  CArrayUnitaAmb definitions;
  ASSERT_TRUE(definitions.load(kLabelDefinitionFile));
  CArrayDefEti added;
  added.name = "NEW";
  added.caption = "";
  CDefEti field;
  field.setToken("$79");
  field.kind = CDefEti::kList;
  field.prompt = "";
  // A value is what was typed for a field and has no place in the file: neither this one nor the
  // 270 below may be written.
  field.value = "typed";
  added.push_back(field);
  definitions.push_back(added);
  definitions[0][0].value = "270";
  ASSERT_TRUE(definitions.save(kLabelDefinitionFile));
  // The changed value does not count as a change of the definition, so kLabel comes back as it
  // was. In the new one the empty caption and prompt keep their blank lines, because lines are
  // read by position, and a list without values is written with the count 0.
  EXPECT_EQ(trlvhost::test::readFile(path),
            std::string(kLabel) + "[NEW]\n\n$79\nT_LIST\n\n0\n[END]\n");
  CArrayUnitaAmb again;
  ASSERT_TRUE(again.load(kLabelDefinitionFile));
  // The two agree although definitions still holds the typed values, because describe leaves
  // values out; that is why the values are checked on their own.
  EXPECT_EQ(describeAll(again), describeAll(definitions));
  EXPECT_EQ(again[0][0].value, "");
  EXPECT_EQ(again[1][0].value, "");
}

// What the reader passes over or cuts: text outside the definitions, a definition without
// fields, a prompt longer than the reader's line, CRLF line ends, an unended definition last.
const std::string kDroppedByTheReader =
    "; kept as it is\r\n[EMPTY]\r\nCap\r\n[END]\r\n" + std::string(kLabel) +
    "[LONG]\nC\n$70\nT_EDIT\n" + std::string(300, 'p') + "\n[END]\nbetween\n" +
    "[B]\nCap\n$78\nT_EDIT\nNumber\n[END]\n[UNENDED]\nC\n$70\nT_EDIT\nH";

TEST_F(LabelDefinitionFileTest, AnUnchangedSaveWritesNothing) {
  const std::string path = folder.write("UA_DEF.DLC", kDroppedByTheReader);
  const auto old = std::filesystem::file_time_type::clock::now() - std::chrono::hours(24);
  std::filesystem::last_write_time(path, old);
  CArrayUnitaAmb definitions;
  ASSERT_TRUE(definitions.load(kLabelDefinitionFile));
  // TMS_ETI1, LONG and B remain; EMPTY has no fields and UNENDED has no [END].
  EXPECT_EQ(describeAll(definitions).size(), 3u);
  // The raw text is kept beside the parsed definitions, which is what lets a save put back the
  // parts the reader passed over.
  EXPECT_EQ(definitions.fileText(), kDroppedByTheReader);
  ASSERT_TRUE(definitions.save(kLabelDefinitionFile));
  EXPECT_EQ(trlvhost::test::readFile(path), kDroppedByTheReader);
  EXPECT_EQ(std::filesystem::last_write_time(path), old) << "the file was written";
}

TEST_F(LabelDefinitionFileTest, OnlyTheChangedDefinitionsAreWrittenAnew) {
  const std::string path = folder.write("UA_DEF.DLC", kDroppedByTheReader);
  CArrayUnitaAmb definitions;
  ASSERT_TRUE(definitions.load(kLabelDefinitionFile));
  definitions[definitions.findByName("TMS_ETI1")].caption = "Label";
  ASSERT_TRUE(definitions.removeByName("B"));
  // Taken after the caption was changed, so the new definition also carries "Label"; it is a copy,
  // and renaming it leaves TMS_ETI1 alone.
  CArrayDefEti added = definitions[definitions.findByName("TMS_ETI1")];
  added.name = "NEW";
  definitions.push_back(added);
  ASSERT_TRUE(definitions.save(kLabelDefinitionFile));
  const std::string changed =
      "[TMS_ETI1]\nLabel\n$70\nT_EDIT\nHeight\n$75\nT_LIST\nUse\n2\nKitchen\nBath\n[END]\n";
  // The expected text is the original with edits in place: TMS_ETI1 is replaced where it stood and
  // B is cut out. LONG keeps all its 300 characters, though the reader holds fewer.
  std::string expected = kDroppedByTheReader;
  expected.replace(expected.find(kLabel), std::string(kLabel).size(), changed);
  expected.erase(expected.find("[B]"), std::string("[B]\nCap\n$78\nT_EDIT\nNumber\n[END]\n").size());
  // The original ends without a line feed, so one is needed before the added definition or its
  // name would join the last line.
  expected += "\n" + changed;
  // The search runs from the end to reach the added block; a search from the start would rename
  // the first definition.
  expected.replace(expected.rfind("[TMS_ETI1]"), std::string("[TMS_ETI1]").size(), "[NEW]");
  EXPECT_EQ(trlvhost::test::readFile(path), expected);
}

TEST_F(LabelDefinitionFileTest, AFileInLatin1StaysInOneEncoding) {
  const std::string other = "[B]\nCap\n$78\nT_EDIT\nNumber\n[END]\n";
  // \xE8 is the Latin-1 e with grave accent. The letters c and e after it are written as escapes
  // because both are hex digits and would otherwise be read as part of \xE8.
  const std::string path = folder.write("UA_DEF.DLC", "[A]\nPi\xE8\x63\x65\n$70\nT_EDIT\nH\n[END]\n" + other);
  CArrayUnitaAmb definitions;
  ASSERT_TRUE(definitions.load(kLabelDefinitionFile));
  // In memory the caption is UTF-8, where the same letter takes two bytes.
  EXPECT_EQ(definitions[0].caption, "Pi\xC3\xA8\x63\x65");
  ASSERT_TRUE(definitions.save(kLabelDefinitionFile));
  EXPECT_EQ(trlvhost::test::readFile(path), "[A]\nPi\xE8\x63\x65\n$70\nT_EDIT\nH\n[END]\n" + other);
  definitions[1].caption = "Other";
  ASSERT_TRUE(definitions.save(kLabelDefinitionFile));
  // One changed definition turns the whole file to UTF-8, the untouched A included; keeping A's
  // old byte would mix two encodings in one file.
  EXPECT_EQ(trlvhost::test::readFile(path), "[A]\nPi\xC3\xA8\x63\x65\n$70\nT_EDIT\nH\n[END]\n"
                                            "[B]\nOther\n$78\nT_EDIT\nNumber\n[END]\n");
}

TEST_F(LabelDefinitionFileTest, LinesOfUpTo257CharactersAreReadWhole) {
  std::string whole(257, 'w');
  std::string longer(300, 'l');
  folder.write("UA_DEF.DLC", "[A]\nC\n$70\nT_EDIT\n" + whole + "\n$78\nT_EDIT\n" + longer +
                                 "\n[END]\n");
  CArrayUnitaAmb definitions;
  ASSERT_TRUE(definitions.load(kLabelDefinitionFile));
  ASSERT_EQ(definitions[0].size(), 2u);
  EXPECT_EQ(definitions[0][0].prompt, whole);
  // The 43 characters beyond the limit are dropped, not read as a line of their own: the
  // definition still has two fields and its [END] is found.
  EXPECT_EQ(definitions[0][1].prompt, longer.substr(0, 257));
}

TEST(LabelDefinitions, FindAndRemoveByExactName) {
  CArrayUnitaAmb definitions = parseLabelDefinitions(
      linesOf("[A]\nC\n$70\nT_EDIT\nH\n[END]\n[B]\nC\n$70\nT_EDIT\nH\n[END]\n"
              "[A]\nD\n$70\nT_EDIT\nH\n[END]\n"));
  EXPECT_EQ(definitions.findByName("B"), 1);
  EXPECT_EQ(definitions.findByName("b"), -1);
  EXPECT_FALSE(definitions.removeByName("a"));
  // Of two definitions with the same name the first is removed. B moves to index 0 and the second
  // A, with the caption D, to 1.
  EXPECT_TRUE(definitions.removeByName("A"));
  ASSERT_EQ(definitions.size(), 2u);
  EXPECT_EQ(definitions.findByName("A"), 1);
  EXPECT_EQ(definitions[1].caption, "D");
}

}  // namespace
}  // namespace trlv::test
