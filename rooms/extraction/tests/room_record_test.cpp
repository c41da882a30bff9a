// The room extraction's record: fields read by five characters, values scaled to metres,
// texts as stored, and the fields that stop a record.
#include <gtest/gtest.h>

#include <string>

#include "rooms/extraction/room_record.h"

namespace trlv {
namespace {

RoomLabelData label(int lastVariable) {
  RoomLabelData data;
  data.modelName = "tms_tab1";
  for (int n = kFirstLabelVariable; n <= lastVariable; ++n) {
    LabelValue v;
    v.number = n;
    v.real = n == 60 ? 2500.0 : n == 68 ? 75000.0 : n == 72 ? 0.5 : n;
    v.isText = n == 79 || n == 75;
    v.text = n == 79 ? "A" : "Kitchen";
    data.values.push_back(v);
  }
  return data;
}

TEST(RoomRecord, FieldsAreReplacedByTheLabelsValuesInMetres) {
  struct Case {
    const char* name;
    const char* pattern;
    int lastVariable;
    const char* record;  // null: the record stops
  } cases[] = {
      // The blank completes the first field's five characters and is not copied.
      {"worked example", "$79.0 ;$60.02;$68.03", 84, "A;25.00;75.000"},
      {"line feed kept", "$60.01\n", 84, "25.0\n"},
      {"length by u, number as it is", "$63.01|$72.02|$78.00", 84, "6.3|0.50|78"},
      {"text stored in a real's place", "$75.00", 84, "Kitchen"},
      {"model name as stored", "<$85.00>", 84, "<tms_tab1>"},
      {"no field", "plain; text", 84, "plain; text"},
      {"older label stops at 80", "$60.00;$80.00", 79, nullptr},
      {"variable outside", "$09.00", 84, nullptr},
      {"not two integers", "$ab.cd", 84, nullptr},
      // A "$" near the line's end reads only what remains, and the line ends there.
      {"field cut by the end", "x;$60.1", 84, "x;25.0"},
      {"a lone dollar at the end", "x;$", 84, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string record;
    const bool built = buildRoomRecord(c.pattern, label(c.lastVariable), 0.1, record);
    EXPECT_EQ(built, c.record != nullptr);
    if (c.record != nullptr) {
      EXPECT_EQ(record, c.record);
    }
  }
}

TEST(RoomRecord, ScalingFollowsTheKindOfTheVariable) {
  constexpr double kRounding = 1e-12;  // of a product of three decimal factors
  struct Case {
    int variable;
    double scaled;
  } cases[] = {{60, 1.0}, {61, 1.0}, {62, 1.0}, {64, 1.0}, {69, 1.0}, {63, 10.0},
               {67, 10.0}, {70, 10.0}, {68, 0.1}, {65, 1.0}, {66, 100.0}, {78, 100.0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.variable);
    EXPECT_NEAR(scaleLabelValue(c.variable, 100.0, 0.1), c.scaled, kRounding);
  }
}

}  // namespace
}  // namespace trlv
