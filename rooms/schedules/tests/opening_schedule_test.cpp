// The model file's lines and the values a schedule passes to a context, by kind.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/geometry/resbuf_helpers.h"
#include "rooms/schedules/opening_schedule.h"
#include "testing/host_fixture.h"

namespace trlv {
namespace {

// Checks the reading of a model file's names and the parameters a schedule puts into a context.
// Both are table driven and compare short texts, held() turning a stored parameter into its type
// letter and value. The opening is a list built in memory, so no entity has to be drawn.
TEST(OpeningModelFile, KeysAtTheLineStartAnyCaseTheLastOneWinsUpToEnd) {
  struct Case {
    const char* name;
    std::vector<std::string> lines;
    bool complete;
    const char* names;  // table|record|total
  } cases[] = {
      {"all three", {"tab=T1", "rec=R1 comment", "tot=  S1", "end"}, true, "T1|R1|S1"},
      {"no total", {"TAB=T1", "Rec=R1", "END"}, true, "T1|R1|"},
      {"a later line replaces", {"tab=T1", "tab=T2", "rec=R1", "end"}, true, "T2|R1|"},
      {"after end ignored", {"tab=T1", "end", "rec=R1"}, true, "T1||"},
      {"other lines ignored", {"; a model", " tab=X", "tab=T1", "rec=R1", "end"}, true, "T1|R1|"},
      {"no end", {"tab=T1", "rec=R1"}, false, "T1|R1|"},
  };
  for (const Case& c : cases) {
    OpeningModelNames names;
    // The result says whether the end line was reached, not whether the names are all there:
    // "after end ignored" is complete with no record, and "no end" still fills two names.
    EXPECT_EQ(parseOpeningModelFile(c.lines, names), c.complete) << c.name;
    EXPECT_EQ(names.table + "|" + names.record + "|" + names.total, c.names) << c.name;
  }
}

class ScheduleValuesTest : public trlvhost::test::HostFixture {
 protected:
  // What the context holds of the number: "S text", "R value" or "I value"; "-" when absent.
  static std::string held(const ObjectContext& context, int number) {
    // "-" marks an absent parameter, which differs from "S ", a text that is present but empty.
    const ParameterRecord* p = findParameter(number, context.parameters);
    if (p == nullptr) return "-";
    if (p->typeLetter == 'S') return "S " + p->text;
    char text[64];
    std::snprintf(text, sizeof text, "%c %g", p->typeLetter, p->value);
    return text;
  }
};

TEST_F(ScheduleValuesTest, EachKindPassesItsValues) {
  CABACHI schedule;
  schedule.modelName = "TRLVOA01";
  schedule.tableValue40 = 12;
  schedule.tablePoint = {700, -5, 0};
  // The six texts become parameters 79 to 84 and the three reals 85 to 87. Item 23 would fall on
  // 79 by the 56 + k rule, which the first text holds, so it goes to 88.
  schedule.texts = {"WINDOWS", "b", "c", "d", "e", "f"};
  schedule.reals = {1.5, 2.5, 3.5};
  // The opening's 23 items, from a text: item k is parameter 56 + k, the last one 88.
  ResbufPtr opening(acutBuildList(
      1001, "TRLV6$_$ABINFISSI_OBJ-", 1000, "WINDOW", 1000, "FINESTRE", 1000, "Set", 1000, "",
      1000, "", 1040, 7.0, 1000, "W-", 1070, 3, 1040, 120.0, 1040, 0.0, 1040, 16800.0, 1070, 1,
      1040, 14300.0, 1040, 0.0, 1040, 0.0, 1070, 4, 1000, "Kitchen", 1070, 5, 1000, "Hall",
      1000, "", 1040, 30.0, 1070, 9, 1040, 7150.0, 1001, "OTHER", 1000, "not an item", 0));
  // The schedule only borrows the list. The second application in it checks that reading stops at
  // the opening's own items.
  schedule.openingData = opening.get();
  struct Case {
    ScheduleValues kind;
    std::vector<std::pair<int, std::string>> expected;
  } cases[] = {
      {ScheduleValues::Table, {{41, "S TRLVOA01"}, {40, "-"}, {55, "-"}, {57, "-"}, {79, "-"}}},
      {ScheduleValues::TablePoint,
       {{41, "S TRLVOA01"}, {40, "R 12"}, {55, "R 700"}, {56, "R -5"}, {57, "-"}, {79, "-"}}},
      {ScheduleValues::Opening,
       {{55, "R 700"}, {57, "S WINDOW"}, {58, "S FINESTRE"}, {62, "R 7"}, {64, "I 3"},
        {72, "I 4"}, {73, "S Kitchen"}, {74, "I 5"}, {75, "S Hall"}, {78, "I 9"}, {88, "R 7150"},
        {79, "S WINDOWS"}, {84, "S f"}, {85, "R 1.5"}, {87, "R 3.5"}}},
  };
  for (const Case& c : cases) {
    // A new context for each kind, so that "-" shows what this kind leaves out and not what an
    // earlier one passed.
    ObjectContext context;
    schedule.setVariables(context, c.kind);
    for (const auto& [number, value] : c.expected) {
      EXPECT_EQ(held(context, number), value) << static_cast<int>(c.kind) << " $" << number;
    }
  }
  // The list is declared after the schedule and so is destroyed before it; clearing the pointer
  // keeps it from dangling.
  schedule.openingData = nullptr;
}

TEST_F(ScheduleValuesTest, WithoutOpeningDataTheItemsAreLeftOutAnd88IsZero) {
  CABACHI schedule;
  ObjectContext context;
  schedule.setVariables(context, ScheduleValues::Opening);
  EXPECT_EQ(held(context, 88), "R 0");
  EXPECT_EQ(held(context, 57), "-");
  // This text comes from the schedule itself, so it is present even without an opening.
  EXPECT_EQ(held(context, 79), "S ");
}

}  // namespace
}  // namespace trlv
