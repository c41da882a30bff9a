// Setting drawing variables and option flags by name: the type rules and their messages.
#include <gtest/gtest.h>

#include <limits>

#include "core/records/setup_by_name.h"
#include "core/records/setup_record.h"
#include "docapi.h"
#include "records_fixture.h"

namespace trlv::test {
namespace {

using SetupByNameTest = RecordsTest;

// Checks setSetupVarByName, which takes a kind code, a name and one argument each for a text, an
// integer and a real, the kind telling which of them counts. Each test sets a variable or an
// option flag by name, then reads the value back by index through the typed accessors and compares
// the transcript with the expected message. The loops clear the transcript before each call,
// because messages would otherwise add up from case to case.
constexpr int kText = 5005;
constexpr int kReal = 5001;
constexpr int kInteger = 5003;

constexpr const char* kNoSuchName = "\nDoesn't exist a variable with this name %s";
constexpr const char* kTypeMessage =
    "\nThe variable is o type %s cannot be assigned to a varable of kind %s";

// The message as the command line shows it after an empty transcript: the editor drops a
// leading line end at the start of a line.
std::string formatted(const char* format, const char* a, const char* b = "") {
  char text[256];
  std::snprintf(text, sizeof text, format, a, b);
  // The format has to begin with a line end, since the first character is cut whatever it is. A
  // format with a single %s ignores the second argument.
  return std::string(text).substr(1);
}

int flags() {
  int value = 0;
  getSetupInt(3, value);
  return value;
}

TEST_F(SetupByNameTest, FloorElevationByNameLeavesTheHostElevation) {
  // The lower-case name still finds SQPAV, variable 0, and the integer 300 is stored as a real.
  // Unlike setSetupReal(0, ...), setting it by name does not touch the host's ELEVATION.
  setSetupVarByName(kInteger, "sqpav", nullptr, 300, 0.0);
  double elevation = 0;
  getSetupReal(0, elevation);
  EXPECT_EQ(elevation, 300.0);
  resbuf host{};
  ASSERT_EQ(acedGetVar("ELEVATION", &host), RTNORM);
  EXPECT_EQ(host.resval.rreal, 0.0);
  EXPECT_EQ(transcript(), "");
}

TEST_F(SetupByNameTest, MismatchedKindsChangeNothingAndSaySo) {
  struct Case {
    const char* name;
    int valueType;
    const char* typeWord;
    const char* kindWord;
  };
  const Case cases[] = {
      {"SFILEARTICOLI", kInteger, "TEXT", "INTEGER"},
      {"SFATSCALA", kReal, "INTEGER", "REAL"},
      {"DISCMURO", kText, "REAL", "TEXT"},
      {"SFATSCALA", 5010, "INTEGER", "UNKNOWN"},  // a 32-bit LISP integer
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " " + c.kindWord);
    trlvhost::transcript().clear();
    std::string before;
    int shortBefore = 0;
    getSetupText(10, before);
    getSetupInt(95, shortBefore);
    // All three value arguments are filled, so a wrongly accepted kind would have something to
    // store.
    setSetupVarByName(c.valueType, c.name, "text", 5, 100.0);
    EXPECT_EQ(transcript(), formatted(kTypeMessage, c.typeWord, c.kindWord));
    std::string after;
    int shortAfter = 0;
    getSetupText(10, after);
    getSetupInt(95, shortAfter);
    EXPECT_EQ(after, before);
    EXPECT_EQ(shortAfter, shortBefore);
  }
}

TEST_F(SetupByNameTest, AnIntegerIntoARealVariableIsStored) {
  setSetupVarByName(kInteger, "DISCMURO", nullptr, 40, 0.0);
  double value = 0;
  getSetupReal(4, value);
  EXPECT_EQ(value, 40.0);
  EXPECT_EQ(transcript(), "");
}

TEST_F(SetupByNameTest, UnknownNamesSayTheyDoNotExist) {
  // SQPAVX shows that a name must match to its end, and 10006 that a number alone does not make a
  // flag name.
  for (const char* name : {"SQPAVX", "10006", ""}) {
    SCOPED_TRACE(name);
    trlvhost::transcript().clear();
    setSetupVarByName(kInteger, name, nullptr, 1, 0.0);
    EXPECT_EQ(transcript(), formatted(kNoSuchName, name));
  }
}

TEST_F(SetupByNameTest, FlagNamesSetAndClearTheirBitAndDropTheHighBits) {
  // A flag name is 10000 plus the bit number: 10003 stands for bit 3, value 8. Starting from 129,
  // setting it leaves 9, because the write also drops the bit of value 128.
  setSetupInt(3, 128 | 1);
  setSetupVarByName(kInteger, "10003", nullptr, 1, 0.0);
  EXPECT_EQ(flags(), 1 | 8);
  setSetupVarByName(kInteger, "10003", nullptr, 0, 0.0);
  EXPECT_EQ(flags(), 1);
  // Any value but zero sets the bit, so 2 works like 1 here: bit 5, value 32, joins the 1 and
  // gives 33.
  setSetupVarByName(kInteger, "10005abc", nullptr, 2, 0.0);  // what follows the number is not read
  EXPECT_EQ(flags(), 1 | 32);
  trlvhost::transcript().clear();
  // Flags take integers; with a real the name counts as unknown and the flags stay at 33.
  setSetupVarByName(kReal, "10003", nullptr, 0, 1.0);
  EXPECT_EQ(transcript(), formatted(kNoSuchName, "10003"));
  EXPECT_EQ(flags(), 1 | 32);
}

TEST_F(SetupByNameTest, TheUnitFactorMustBePositive) {
  for (double factor : {0.0, -0.01}) {
    SCOPED_TRACE(factor);
    trlvhost::transcript().clear();
    setSetupVarByName(kReal, "SFTMTCM", nullptr, 0, factor);
    double unit = 0;
    getSetupReal(5, unit);
    // The refused factor leaves the 1.0 of a new drawing in place.
    EXPECT_EQ(unit, 1.0);
    EXPECT_NE(transcript().find("is not a valid value for variable <SFTMTCM>"), std::string::npos)
        << transcript();
  }
  setSetupVarByName(kReal, "SFTMTCM", nullptr, 0, 0.01);
  double unit = 0;
  getSetupReal(5, unit);
  EXPECT_EQ(unit, 0.01);
}

TEST_F(SetupByNameTest, RealVariablesRefuseNumbersThatAreNotFinite) {
  constexpr double kInfinity = std::numeric_limits<double>::infinity();
  struct Case {
    const char* name;
    int index;
    double value;
    const char* shown;
  };
  // NaN fails every comparison and infinity is greater than zero, so a test for a positive factor
  // alone would not be enough to refuse them all.
  const Case cases[] = {
      {"DISCMURO", 4, std::numeric_limits<double>::quiet_NaN(), "nan"},
      {"DISCMURO", 4, kInfinity, "inf"},
      {"SFTMTCM", 5, kInfinity, "inf"},
      {"sqpav", 0, -kInfinity, "-inf"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " " + c.shown);
    trlvhost::transcript().clear();
    double before = 0;
    getSetupReal(c.index, before);
    setSetupVarByName(kReal, c.name, nullptr, 0, c.value);
    double after = 0;
    getSetupReal(c.index, after);
    EXPECT_EQ(after, before);
    // The message repeats the name as the caller wrote it, so sqpav stays in lower case.
    EXPECT_EQ(transcript(), formatted("\nThis value <%s> is not a valid value for variable <%s>:",
                                      c.shown, c.name));
  }
}

}  // namespace
}  // namespace trlv::test
