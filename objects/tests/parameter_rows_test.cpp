// The rows of the parameter dialogs: their order, their values as text and back, the worded
// position and the sets built from a context.
#include <gtest/gtest.h>

#include "objects/parameters/parameter_rows.h"
#include "objects/tests/objects_fixture.h"

namespace trlv {
namespace {

using ParameterRowsTest = test::ObjectsTest;

// An orderIndex of -1 stands for a row without an order index, so row(5) is placed by its number
// alone, while row(9, 0) asks for the first place.
CInfoParametri row(int number, int orderIndex = -1) {
  CInfoParametri r;
  r.number = number;
  r.orderIndex = orderIndex;
  return r;
}

std::vector<int> numbers(const CTipologia& set) {
  std::vector<int> out;
  for (const CInfoParametri& r : set.parameters) out.push_back(r.number);
  return out;
}

TEST(ParameterRows, ArrangedByOrderIndexThenNumber) {
  struct Case {
    const char* what;
    CArrayInfoParametri rows;
    bool freeOpenings, prefixComponents;
    int mode;
    std::vector<int> arranged;
  };
  // In the third case row 3 takes place 2 from its index. Index 7 of row 5 lies past the three
  // rows, so 5 and 9 fill the places before it by number, which gives {5, 9, 3}. Rows 1 and 11098
  // drop out in mode 0 with prefixComponents on, but the same flags in mode 3 keep both.
  const Case cases[] = {
      {"no order indexes", {row(5), row(3), row(9)}, false, false, 0, {3, 5, 9}},
      {"order index 0 first", {row(5), row(3), row(9, 0)}, false, false, 0, {9, 3, 5}},
      {"an index past the rows counts as none", {row(5, 7), row(3, 2), row(9)}, false, false, 0,
       {5, 9, 3}},
      {"the wall thickness and the prefix left out", {row(1), row(11098), row(4)}, false, true, 0,
       {4}},
      {"free openings keep the thickness", {row(1), row(11098), row(4)}, true, false, 0,
       {1, 4, 11098}},
      {"the sets editor keeps both", {row(11098), row(1), row(4)}, false, true, 3,
       {1, 4, 11098}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CTipologia set;
    set.parameters = c.rows;
    // The rows are sorted and dropped in the set itself, so a fresh CTipologia is filled for each
    // case.
    set.arrangeRows(c.freeOpenings, c.prefixComponents, c.mode);
    EXPECT_EQ(numbers(set), c.arranged);
  }
}

TEST_F(ParameterRowsTest, ValuesShownAndReadBackByType) {
  struct Case {
    char16_t letter;
    double value;
    std::string text, shown, typed;
    double read;
  };
  // Integers are cut toward zero: -3.7 shows as -3 and "42.9" reads as 42. A number is read up to
  // the first character that does not fit, so "12.5cm" gives 12.5 and "wide" gives 0. The letter X
  // shows nothing and reads 0.
  const Case cases[] = {
      {u'D', 30, "", "30", "12.5cm", 12.5},  {u'B', 1, "", "Yes", "yes", 1},
      {u'B', 0, "", "No", "No", 0},          {u'I', -3.7, "", "-3", "42.9", 42},
      {u'S', 0, "Oak", "Oak", "Pine", 0},    {u'R', 2, "", "2", "wide", 0},
      {u'X', 2, "", "", "5", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown);
    CInfoParametri r;
    r.typeLetter = c.letter;
    r.value = c.value;
    r.text = c.text;
    EXPECT_EQ(r.formatValue(false), c.shown);
    // What is typed goes to newValue or newText. A text row fills newText and leaves newValue at
    // 0.
    r.parseNewValue(c.typed);
    EXPECT_DOUBLE_EQ(r.newValue, c.read);
    if (c.letter == u'S') {
      EXPECT_EQ(r.newText, c.typed);
    }
  }
}

TEST_F(ParameterRowsTest, SetsFromTheContextWordTheirPosition) {
  ObjectContextPtr context = createObjectContext("door");
  auto user = [&context](int number, const char* description, double value, int order = -1) {
    // The order index as the VAR line gives it.
    test::setUserParameter(context->parameters, number, 'D', value, "", description)->orderIndex = order;
  };
  user(40, "Width from % face, % side", 80);
  user(41, "Height", 210, 0);
  setSystemValue(11008, 1, context->parameters);
  // Both % marks follow 11108 here: at 0 they read inside, and raising it to 1 at the end turns
  // both to outside while 11008 stays at 1.
  setSystemValue(11108, 0, context->parameters);
  ParameterSet small{"Small", {}};
  small.parameters.push_back(test::setRecord(40, 'D', 60));
  small.parameters.push_back(test::setRecord(11108, 'D', 1));  // not user-assigned
  context->parameterSets.push_back(small);
  for (bool onlyDeclared : {true, false}) {
    SCOPED_TRACE(onlyDeclared);
    const CArrayTipologie sets = buildParameterSets(*context, onlyDeclared);
    ASSERT_EQ(sets.size(), 2u);
    EXPECT_EQ(sets.findByName("Last insert parameters"), 0);
    // Names are matched with their case, so "small" does not find "Small".
    EXPECT_EQ(sets.findByName("small"), -1);
    // Height is declared second but has order index 0, which puts 41 ahead of 40.
    EXPECT_EQ(numbers(sets[0]), (std::vector<int>{41, 40}));
    EXPECT_EQ(sets[0].parameters[1].description, "Width from inside face, inside side");
    const std::vector<int> kept = onlyDeclared ? std::vector<int>{40} : std::vector<int>{40, 11108};
    EXPECT_EQ(numbers(sets[1]), kept);
    // The set's own 60 wins over the 80 that the context holds for parameter 40, while the
    // description comes from the context's declaration.
    EXPECT_DOUBLE_EQ(sets[1].parameters[0].value, 60.0);
    EXPECT_EQ(sets[1].parameters[0].description, "Width from inside face, inside side");
  }
  // The wording is fixed when the sets are built, so they must be built again to show the changed
  // value.
  setSystemValue(11108, 1, context->parameters);
  EXPECT_EQ(buildParameterSets(*context, true)[0].parameters[1].description,
            "Width from outside face, outside side");
}

}  // namespace
}  // namespace trlv
