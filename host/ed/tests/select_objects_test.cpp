// "Select objects:" answered from the input: picks, windows both ways, keywords, Remove.
#include <gtest/gtest.h>

#include "adsapi.h"
#include "dbapi.h"
#include "docapi.h"
#include "testing/editor_input.h"

namespace {

// Feeds typed answers to acedSSGet and counts the entities it selects. SetUp opens a document and
// draws two lines on the x axis, from 0 to 10 and from 20 to 30, so the coordinates in the cases
// decide which of them are hit. The selection set is freed after its length is read.
class SelectObjects : public ::testing::Test {
 protected:
  void SetUp() override {
    m_input = std::make_unique<trlvtest::EditorInput>();
    trlvhost::openDocument();
    ads_point a{0, 0, 0}, b{10, 0, 0}, c{20, 0, 0}, d{30, 0, 0};
    line(a, b);
    line(c, d);
  }
  void TearDown() override { trlvhost::closeAllDocuments(); }
  void line(const ads_point from, const ads_point to) {
    ResbufPtr list(acutBuildList(RTDXF0, "LINE", 10, from, 11, to, 0));
    ASSERT_EQ(acdbEntMake(list.get()), RTNORM);
  }
  // The number of entities acedSSGet answers for the queued answers; -1 when it fails.
  long selected(std::vector<std::string> answers) {
    // An empty string at the end of the answers is the Enter that closes the selection.
    for (const std::string& a : answers) *m_input << a;
    ads_name set{};
    if (acedSSGet(nullptr, nullptr, nullptr, nullptr, set) != RTNORM) return -1;
    std::int32_t length = 0;
    acedSSLength(set, &length);
    acedSSFree(set);
    return length;
  }
  std::unique_ptr<trlvtest::EditorInput> m_input;
};

// The window from -1,-1 to 15,1 holds only the first line. Dragged from 25,1 to 5,-1 it touches
// both, though it contains neither. In the Remove case the window takes both lines and the pick at
// 5,0 drops the first.
TEST_F(SelectObjects, AnswersOfTheSelectPrompt) {
  struct Case {
    const char* name;
    std::vector<std::string> answers;
    long expected;
  };
  const Case cases[] = {
      {"a pick on a line", {"5,0", ""}, 1},
      {"a window left to right takes what lies inside", {"-1,-1", "15,1", ""}, 1},
      {"right to left crosses", {"25,1", "5,-1", ""}, 2},
      {"the Crossing keyword", {"C", "5,-1", "25,1", ""}, 2},
      {"Remove takes a pick out again", {"W", "-1,-1", "31,1", "R", "5,0", ""}, 1},
      {"ALL", {"ALL", ""}, 2},
      {"nothing picked", {""}, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(selected(c.answers), c.expected);
  }
}

}  // namespace
