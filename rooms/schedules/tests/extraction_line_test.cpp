// The extraction template filled from parameters, and the proposed file name.
#include <gtest/gtest.h>

#include <string>

#include "rooms/schedules/extraction_line.h"

namespace trlv {
namespace {

ParameterList parameters() {
  ParameterList list;
  auto add = [&list](int number, char type, double value, const char* text) {
    ParameterRecord fields;
    fields.number = number;
    fields.typeLetter = type;
    fields.value = value;
    fields.text = text;
    setParameter(fields, list);
  };
  add(64, 'I', 3.9, "");
  add(65, 'R', 120.456, "");
  add(66, 'I', -3.9, "");
  add(67, 'B', 1.0, "");
  add(73, 'S', 0.0, "Kitchen");
  add(74, 'D', 2.5, "");
  return list;
}

TEST(ExtractionLine, FieldsAreReplacedByTheirValuesByType) {
  struct Case {
    const char* pattern;
    bool complete;
    const char* line;
  } cases[] = {
      {"no fields at all;", true, "no fields at all;"},
      {"$064.00;$066.00", true, "3;-3"},            // I truncated toward zero
      {"$65.002|$65.000|$074.01", true, "120.46|120|2.5"},
      {"$073.05 $067.03", true, "Kitchen 1"},        // S whatever the decimals; B an integer
      {"$64abcd-", false, ""},  // "%d.%d" reads the number only
      {"a$064.0", false, "a"},                        // fewer than six characters left
      {"x;$099.00;y", false, "x;"},                   // no such parameter
      {"$ab.cde", false, ""},
      {"", true, ""},
  };
  const ParameterList list = parameters();
  for (const Case& c : cases) {
    std::string line;
    EXPECT_EQ(buildExtractionLine(c.pattern, list, line), c.complete) << c.pattern;
    EXPECT_EQ(line, c.line) << c.pattern;
  }
}

TEST(ExtractionLine, TheProposedFileIsTheDrawingLessItsExtension) {
  EXPECT_EQ(extractionFileName("plan.dwg"), "plan");
  EXPECT_EQ(extractionFileName("abc"), "abc");
  EXPECT_EQ(extractionFileName(".dwg"), ".dwg");
  EXPECT_EQ(extractionFileName("a.b.dxf"), "a.b");
  EXPECT_EQ(extractionFileName("plan.dwgx"), "plan.dwgx");
}

}  // namespace
}  // namespace trlv
