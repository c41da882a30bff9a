// A room label's extended data: the items the writer puts, in order, and the reader on data
// of this release and of older ones.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "core/geometry/xdata_names.h"
#include "rooms/labels/room_label_data.h"

namespace trlv {
namespace {

// "code:value" per item, from the 1001 on.
std::string describe(const resbuf* list) {
  // Items are told apart by restype: 1040, 1070 and 1011 are formatted from their own members of
  // resval, and any other code is read as a string, so a list passed here may hold only string
  // items besides those three. Reals print with %g, so 60.0 appears as "1040:60".
  std::string text;
  for (const resbuf* rb = list; rb != nullptr; rb = rb->rbnext) {
    char item[128];
    if (rb->restype == 1040) {
      std::snprintf(item, sizeof item, "%d:%g", rb->restype, rb->resval.rreal);
    } else if (rb->restype == 1070) {
      std::snprintf(item, sizeof item, "%d:%d", rb->restype, rb->resval.rint);
    } else if (rb->restype == 1011) {
      std::snprintf(item, sizeof item, "%d:%g,%g,%g", rb->restype, rb->resval.rpoint[0],
                    rb->resval.rpoint[1], rb->resval.rpoint[2]);
    } else {
      std::snprintf(item, sizeof item, "%d:%s", rb->restype, rb->resval.rstring);
    }
    text += (text.empty() ? "" : " ") + std::string(item);
  }
  return text;
}

// Each real value equals its own number, so an item written or read one place off shows up at
// once: variable 62 must come out as 62. Only 75 and 79 are texts, and isText decides which of the
// two members counts.
std::vector<LabelValue> values60to84() {
  std::vector<LabelValue> values;
  for (int n = kFirstLabelVariable; n < kFirstLabelVariable + kLabelVariableCount; ++n) {
    LabelValue v;
    v.number = n;
    v.isText = n == 75 || n == 79;
    v.text = n == 75 ? "Kitchen" : "A";
    v.real = n;
    values.push_back(v);
  }
  return values;
}

// The two arguments after the values become "1040:1" (the 1.0) and "1070:0" (the false), ahead of
// the room point and the insertion point. A link adds a second application group with its flag and
// handle; a null link adds nothing.
TEST(RoomLabelData, TheWriterPutsEveryItemInOrder) {
  const RoomPolylineLink link{true, "2A"};
  struct Case {
    const char* name;
    const RoomPolylineLink* link;
    const char* tail;  // the items after the 25 values
  } cases[] = {
      {"without polyline", nullptr, "1040:1 1070:0 1011:10,20,0 1011:30,40,0"},
      {"with its polyline", &link,
       "1040:1 1070:0 1011:10,20,0 1011:30,40,0 1001:TRLV5$_$POLILINE- 1070:1 1005:2A"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ResbufPtr data = buildRoomLabelXdata("TMS_TAB1", values60to84(), 1.0, false, {10, 20, 0},
                                         {30, 40, 0}, c.link);
    std::string expected = "1001:TRLV5$_$ETICHETTEVANI- 1000:TMS_TAB1";
    for (int n = 60; n <= 84; ++n) {
      expected += n == 75 ? " 1000:Kitchen" : n == 79 ? " 1000:A" : " 1040:" + std::to_string(n);
    }
    EXPECT_EQ(describe(data.get()), expected + " " + c.tail);
  }
}

// Stored values carry no number: the first after the model name is 60, the next 61, whether real
// or text. The full list therefore gives 26 values, the 25 of the helper and the height as 85,
// while the 1070 flag is not counted. In these cases heightFromDefinition is true exactly where
// the data has no 1070 item.
TEST(RoomLabelData, ReadersTakeTheValuesInOrderUpToTheFirstPoint) {
  const double room[3] = {1, 2, 0};
  const double at[3] = {3, 4, 0};
  struct Case {
    const char* name;
    ResbufPtr data;
    std::size_t values;
    bool heightTyped;
    bool points;
    const char* some;  // "number=value" of a few values; "-" for one absent
  };
  std::vector<Case> cases;
  {
    ResbufPtr full = buildRoomLabelXdata("TMS_ETI1", values60to84(), 0.0, false, {1, 2, 0},
                                         {3, 4, 0}, nullptr);
    cases.push_back({"this release", std::move(full), 26, false, true, "60=60 75=Kitchen 85=0"});
  }
  // An older release wrote the values 60 to 79 only and then the two points.
  ResbufPtr old(acutBuildList(1001, xdata::kRoomLabel, 1000, "OLDMODEL", 0));
  resbuf* last = old->rbnext;
  // The assignment runs right to left, so last moves to the item just linked and stays the tail.
  // The factor 1.0 matters: a 1040 item takes a double from the variable arguments, and an int
  // there would be misread.
  for (int n = 60; n <= 79; ++n) last = last->rbnext = acutBuildList(1040, 1.0 * n, 0);
  last->rbnext = acutBuildList(1011, room, 1011, at, 0);
  cases.push_back({"older, 60 to 79", std::move(old), 20, true, true, "79=79 80=- 85=-"});
  cases.push_back({"no points", ResbufPtr(acutBuildList(1001, xdata::kRoomLabel, 1000, "M", 1040,
                                                        5.0, 1000, "x", 0)),
                   2, true, false, "60=5 61=x 62=-"});
  cases.push_back({"leader and flag then points",
                   ResbufPtr(acutBuildList(1001, xdata::kRoomLabel, 1000, "M", 1040, 5.0, 1070, 0,
                                           1011, room, 1011, at, 0)),
                   1, false, true, "60=5 85=-"});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ResbufPtr entity(acutBuildList(RTDXF0, "INSERT", -3, 0));
    entity->rbnext->rbnext = acutBuildList(1001, "OTHER", 1000, "x", 0);
    // The label's group goes behind the two items of the OTHER group, so the reader has to pass
    // over another application's data first. release() hands the list to entity, which then frees
    // the whole chain once; the case holds no data afterwards.
    entity->rbnext->rbnext->rbnext->rbnext = const_cast<Case&>(c).data.release();
    const std::optional<RoomLabelData> label = parseRoomLabel(entity.get());
    ASSERT_TRUE(label.has_value());
    EXPECT_EQ(label->values.size(), c.values);
    EXPECT_EQ(label->heightFromDefinition, c.heightTyped);
    EXPECT_EQ(label->pointsRead, c.points);
    // Without both points in the data the members hold nothing to compare. Checking x of the first
    // and y of the second also catches the two points being swapped.
    if (c.points) {
      EXPECT_EQ(label->roomPoint.x, 1.0);  // exact: copied from the data
      EXPECT_EQ(label->insertionPoint.y, 4.0);
    }
    std::string seen;
    std::string wanted(c.some);
    // Splits the wanted text at blanks, so no value in it may contain one, and each number must
    // have two digits. For "60=5 85=-" the tokens start at 0 and 5; after the last one start
    // passes the end and the loop stops.
    for (std::size_t start = 0; start < wanted.size();) {
      std::size_t end = wanted.find(' ', start);
      if (end == std::string::npos) end = wanted.size();
      const int number = std::stoi(wanted.substr(start, 2));
      const LabelValue* v = label->value(number);
      char text[64];
      // Reals are cut to whole numbers, 5.0 giving "60=5", and a value not found gives "-". The
      // temporary string behind c_str() lives until the snprintf call has finished.
      std::snprintf(text, sizeof text, "%d=%s", number,
                    v == nullptr ? "-" : v->isText ? v->text.c_str() : std::to_string(static_cast<int>(v->real)).c_str());
      seen += (seen.empty() ? "" : " ") + std::string(text);
      start = end + 1;
    }
    EXPECT_EQ(seen, c.some);
  }
}

TEST(RoomLabelData, DataWithoutTheGroupOrTheModelIsNoLabel) {
  ResbufPtr none(acutBuildList(RTDXF0, "INSERT", -3, 1001, "OTHER", 1000, "x", 0));
  EXPECT_FALSE(parseRoomLabel(none.get()).has_value());
  // Here the group is present but starts with a real where the model name belongs, which is enough
  // to reject it.
  ResbufPtr noModel(acutBuildList(RTDXF0, "INSERT", -3, 1001, xdata::kRoomLabel, 1040, 1.0, 0));
  EXPECT_FALSE(parseRoomLabel(noModel.get()).has_value());
}

}  // namespace
}  // namespace trlv
