// entmake takes each entity list the drawing primitives make, in the primitives' own group
// order and without subclass markers, and entget gives the values back.
#include <string>

#include "ads/pending_input.h"
#include "drawing_fixture.h"

namespace {

// Gives entmake one group list for each row of a table and compares one group of the finished
// entity with the expected number. An anonymous block is made first, because the dimension rows
// name it in group 2 and its name is known only after ENDBLK. The loop then builds each list,
// makes the entity, finds it with entlast and reads it back.
struct PrimitiveCase {
  const char* name;
  // Builds a new list at each call, which the caller then owns. The block name comes in as an
  // argument because the lambdas capture nothing; rows that need no block ignore it.
  resbuf* (*list)(const char* block);
  int code;      // a group to read back
  double value;  // its number (first coordinate of a point)
};

class EntMakePrimitives : public DrawingTest {};

const ads_point kP1 = {1, 2, 0}, kP2 = {5, 2, 0}, kP3 = {5, 6, 0}, kP4 = {1, 6, 0};
const ads_point kUp = {0, 0, 1};

TEST_F(EntMakePrimitives, EveryPrimitiveListIsTaken) {
  // The temporary pointer lives to the end of the whole statement, so the list outlasts the call
  // that reads it.
  ASSERT_EQ(acdbEntMake(ResbufPtr(acutBuildList(RTDXF0, "BLOCK", 2, "*U", 70, 1, 10, kP1, 0)).get()), RTNORM);
  ASSERT_EQ(acdbEntMake(ResbufPtr(acutBuildList(RTDXF0, "ENDBLK", 0)).get()), RTNORM);
  std::string dimBlock = trlvhost::takePendingInputAnswer().value_or("");
  const PrimitiveCase cases[] = {
      {"LINE", [](const char*) {
         return acutBuildList(RTDXF0, "LINE", 8, "L", 62, 256, 10, kP1, 11, kP2, 39, 0.0, 0);
       }, 11, 5},
      // A group the entity leaves out at its default (no thickness) stays in its own section.
      {"LINE with its thickness before the points", [](const char*) {
         return acutBuildList(RTDXF0, "LINE", 8, "L", 62, 256, 39, 0.0, 10, kP1, 11, kP2, 0);
       }, 11, 5},
      {"CIRCLE with a normal", [](const char*) {
         return acutBuildList(RTDXF0, "CIRCLE", 8, "L", 62, 256, 10, kP1, 40, 3.0, 39, 0.5, 210, kUp, 0);
       }, 40, 3},
      {"ARC", [](const char*) {
         return acutBuildList(RTDXF0, "ARC", 8, "L", 62, 256, 10, kP1, 40, 3.0, 39, 0.0, 210, kUp, 50, 0.0, 51, 1.5, 0);
       }, 51, 1.5},
      {"3DFACE", [](const char*) {
         return acutBuildList(RTDXF0, "3DFACE", 8, "L", 62, 256, 10, kP1, 11, kP2, 12, kP3, 13, kP4, 70, 4, 0);
       }, 70, 4},
      {"TEXT", [](const char*) {
         return acutBuildList(RTDXF0, "TEXT", 8, "L", 41, 1.0, 51, 0.0, 62, 256, 10, kP1, 11, kP1, 1, "T",
                              7, "STANDARD", 40, 2.0, 50, 0.0, 71, 2, 72, 1, 73, 2, 0);
       }, 71, 2},
      {"ATTDEF", [](const char*) {
         return acutBuildList(RTDXF0, "ATTDEF", 8, "L", 62, 256, 1, "0", 2, "TAG", 3, "Prompt", 7, "STANDARD",
                              10, kP1, 11, kP1, 40, 2.0, 41, 1.0, 51, 0.0, 70, 2, 72, 1, 74, 2, 0);
       }, 74, 2},
      {"DIMENSION aligned", [](const char* block) {
         return acutBuildList(RTDXF0, "DIMENSION", 2, block, 3, "STANDARD", 8, "L", 10, kP1, 11, kP3,
                              13, kP1, 14, kP2, 15, kP3, 70, 1, 0);
       }, 14, 5},
      {"DIMENSION angular", [](const char* block) {
         return acutBuildList(RTDXF0, "DIMENSION", 2, block, 3, "STANDARD", 8, "L", 10, kP3, 11, kP2,
                              13, kP1, 14, kP2, 16, kP4, 70, 2, 0);
       }, 13, 1},
  };
  for (const PrimitiveCase& c : cases) {
    // Names the row in a failure message. A failed ASSERT ends the test at that row, while a wrong
    // value lets the later rows run.
    SCOPED_TRACE(c.name);
    ResbufPtr list(c.list(dimBlock.c_str()));
    ASSERT_EQ(acdbEntMake(list.get()), RTNORM);
    ads_name made;
    ASSERT_EQ(acdbEntLast(made), RTNORM);
    ResbufPtr got(acdbEntGet(made));
    const resbuf* rb = group(got.get(), c.code);
    ASSERT_NE(rb, nullptr);
    // The group code decides which field of the value is valid. Code 40 reads the real 3.0 and
    // code 70 the short 4; a point such as group 11 = (5, 2, 0) is compared by its x alone, giving
    // 5.
    int kind = acdbGroupCodeToType(c.code);
    double v = kind == RTREAL ? rb->resval.rreal : kind == RTSHORT ? rb->resval.rint : rb->resval.rpoint[0];
    EXPECT_EQ(v, c.value);
  }
}

}  // namespace
