// Thickness expressions of build-up layers: the unit factor on the first number of a term,
// layer references, the errors and the guard against references that loop.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "walls/model/wall_model.h"
#include "walls/tests/floor_walls_fixture.h"

namespace trlv::test {
namespace {

using ThicknessExpressionTest = ModuleDrawingTest;

// Fills in just the thickness text. The position gives the number used in references: the first
// expression is s1, the second s2.
CListStrati layersOf(const std::vector<std::string>& expressions) {
  CListStrati layers;
  for (const std::string& e : expressions) {
    CStrato layer;
    layer.thickness = e;
    layers.append(layer);
  }
  return layers;
}

TEST_F(ThicknessExpressionTest, ValuesAndErrors) {
  struct Case {
    const char* name;
    const char* text;
    std::vector<std::string> layers;  // the build-up the references read
    double unitFactor, thickness;
    double value;
    bool error;
  };
  // With a wall thickness of 30 and unit factor 1 these are worth 5, 15 and 3. So s+s2 is 5 + 15 =
  // 20, and $-s1-s3 is (30 - 5) - 3 = 22, where grouping from the right would give 28.
  const std::vector<std::string> three = {"5", "$*0.5", "3"};
  // With factor 10, "2*3" is 20 * 3 = 60 and not 600, while "1+2*3" is 10 + 20 * 3 = 70, as the
  // new term scales its first number again.
  const Case cases[] = {
      {"half the thickness", "$*0.5", three, 1, 30, 15, false},
      {"a number, unit factor 1", "12", three, 1, 30, 12, false},
      {"a number, unit factor 10", "12", three, 10, 30, 120, false},
      {"only the first number of a product is scaled", "2*3", three, 10, 30, 60, false},
      {"blanks are skipped", " 2 * 3 ", three, 1, 30, 6, false},
      {"sums are left-associative", "$-s1-s3", three, 1, 30, 22, false},
      {"each term of a sum is scaled again", "1+2*3", three, 10, 30, 70, false},
      {"s without digits is the first layer", "s+s2", three, 1, 30, 20, false},
      {"a divisor below EPS gives 0", "5/0.0000001", three, 1, 30, 0, false},
      {"two numbers without an operator", "2 3", three, 1, 30, 0, true},
      {"a value after a value", "$$", three, 1, 30, 0, true},
      {"a letter other than s", "x", three, 1, 30, 0, true},
      {"a layer the build-up does not have", "s7", three, 1, 30, 0, true},
      {"a reference of zero thickness", "s1", {"0", "s1"}, 1, 30, 0, true},
      {"a layer that refers to itself", "s1", {"s1"}, 1, 30, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DEFMURI m;
    m.unitFactor = c.unitFactor;
    m.errorFlag = 1;  // cleared by the evaluation
    const CListStrati layers = layersOf(c.layers);
    // The position is passed by reference and moved along the text, so it starts at 0 for each
    // case.
    std::size_t pos = 0;
    EXPECT_NEAR(m.evalThicknessExpression(false, 0, pos, c.text, layers, c.thickness), c.value, 1e-9);
    EXPECT_EQ(m.errorFlag != 0, c.error);
  }
}

TEST_F(ThicknessExpressionTest, StopAtSignLeavesTheSignForTheCaller) {
  DEFMURI m;
  const CListStrati layers = layersOf({"1"});
  std::size_t pos = 0;
  // The product 4*2 is finished and the minus at index 3 is left unread, so a caller can go on
  // from pos.
  EXPECT_DOUBLE_EQ(m.evalThicknessExpression(true, 0, pos, "4*2-1", layers, 30), 8.0);
  EXPECT_EQ(pos, 3u);
  pos = 0;
  // A plain "1" is valid in itself; the error comes from starting with 16 in the second argument,
  // the limit that ends looping references.
  m.evalThicknessExpression(false, 16, pos, "1", layers, 30);
  EXPECT_EQ(m.errorFlag, 1);
}

}  // namespace
}  // namespace trlv::test
