// acedSSGet's interactive modes ask "Select objects:" from the input.
#include <gtest/gtest.h>

#include <utility>

#include "adsapi.h"
#include "edapi.h"
#include "testing/cmds_draw_fixture.h"
#include "transcript.h"

namespace {

class SSGetInteractive : public trlvtest::CommandFixture {
 protected:
  void SetUp() override {
    CommandFixture::SetUp();
    addLine({0, 0, 0}, {10, 0, 0});
    addLine({20, 0, 0}, {30, 0, 0});
  }
  // The number of entities acedSSGet answers for the queued answers; -1 when it fails.
  long selected(const char* mode, const void* pt1, const std::vector<std::string>& answers) {
    for (const std::string& a : answers) input << a;
    ads_name set{};
    if (acedSSGet(mode, pt1, nullptr, nullptr, set) != RTNORM) return -1;
    std::int32_t length = 0;
    acedSSLength(set, &length);
    acedSSFree(set);
    return length;
  }
};

TEST_F(SSGetInteractive, AnswersOfTheSelectPrompt) {
  struct Case {
    const char* name;
    const char* mode;
    std::vector<std::string> answers;
    long expected;
  };
  const Case cases[] = {
      // Picks within PICKBOX (3 units) take the line; the corners lie farther away.
      {"a pick on a line", nullptr, {"5,0", ""}, 1},
      {"a window left to right takes what lies inside", nullptr, {"-5,-5", "15,5", ""}, 1},
      {"right to left crosses", nullptr, {"25,5", "5,-5", ""}, 2},
      {"a window polygon", nullptr, {"WP", "-1,-1", "15,-1", "15,1", "-1,1", "", ""}, 1},
      {"a crossing polygon", nullptr, {"CP", "5,-1", "25,-1", "25,1", "5,1", "", ""}, 2},
      {"Remove takes a pick out again", nullptr, {"W", "-1,-1", "31,1", "R", "5,0", ""}, 1},
      {"single ends after the first find", ":S", {"25,0"}, 1},
      {"nothing picked", nullptr, {""}, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(selected(c.mode, nullptr, c.answers), c.expected);
  }
}

TEST_F(SSGetInteractive, PromptsOfTheCaller) {
  const char* prompts[] = {"\nPick the walls: ", "\nDrop walls: "};
  EXPECT_EQ(selected(":$", prompts, {"5,0", "25,0", "R", "5,0", ""}), 1);
  const std::string& text = trlvhost::transcript().text();
  EXPECT_NE(text.find("Pick the walls: 5,0"), std::string::npos) << text;
  EXPECT_NE(text.find("Drop walls: 5,0"), std::string::npos) << text;
}

// A block reference drawing the square -5,-20 15,20 around the first line, made after it (so
// on top of it): a pick inside the square but off its sides takes the line beneath, as
// acedEntSel does; a pick on a side takes the reference.
TEST_F(SSGetInteractive, ABlockReferenceIsPickedOnWhatItDraws) {
  const ads_point corners[5] = {{-10, -20, 0}, {10, -20, 0}, {10, 20, 0}, {-10, 20, 0}, {-10, -20, 0}};
  const ads_point origin = {0, 0, 0}, at = {5, 0, 0};
  ASSERT_EQ(acdbEntMake(ResbufPtr(acutBuildList(RTDXF0, "BLOCK", 2, "SQUARE", 70, 0, 10, origin, 0)).get()), RTNORM);
  for (int i = 0; i < 4; ++i) {
    ResbufPtr side(acutBuildList(RTDXF0, "LINE", 10, corners[i], 11, corners[i + 1], 0));
    ASSERT_EQ(acdbEntMake(side.get()), RTNORM);
  }
  ASSERT_EQ(acdbEntMake(ResbufPtr(acutBuildList(RTDXF0, "ENDBLK", 0)).get()), RTNORM);
  ASSERT_EQ(acdbEntMake(ResbufPtr(acutBuildList(RTDXF0, "INSERT", 2, "SQUARE", 10, at, 0)).get()), RTNORM);
  for (const auto& [pick, type] : {std::pair{"2,0", "LINE"}, std::pair{"-5,20", "INSERT"}}) {
    SCOPED_TRACE(pick);
    input << pick << "";
    ads_name set{}, first{};
    ASSERT_EQ(acedSSGet(nullptr, nullptr, nullptr, nullptr, set), RTNORM);
    ASSERT_EQ(acedSSName(set, 0, first), RTNORM);
    acedSSFree(set);
    ResbufPtr data(acdbEntGet(first));
    const resbuf* kind = data.get();
    while (kind != nullptr && kind->restype != 0) kind = kind->rbnext;
    ASSERT_NE(kind, nullptr);
    EXPECT_STREQ(kind->resval.rstring, type);
  }
}

// The count of what a pick found ends its line: what the caller writes next (a prompt without
// its own line end, a dialog) starts a line of its own.
TEST_F(SSGetInteractive, WhatAPickFoundIsALineOfItsOwn) {
  EXPECT_EQ(selected(":S", nullptr, {"25,0"}), 1);
  acutPrintf("Next:");
  const std::string& text = trlvhost::transcript().text();
  EXPECT_NE(text.find("Select objects: 25,0\n1 found\nNext:"), std::string::npos) << text;
}

}  // namespace
