// The current space follows TILEMODE and, in a layout, CVPORT: a viewport above 1 is its
// model space, where new entities and picks go.
#include <gtest/gtest.h>

#include "dbapi.h"
#include "docapi.h"
#include "testing/editor_input.h"

namespace {

TEST(ActiveSpace, FollowsTileModeAndTheActiveViewport) {
  trlvtest::EditorInput input;
  AcApDocument* doc = trlvhost::openDocument();
  AcDbDatabase* db = doc->database();
  struct Step {
    const char* name;
    int value;
    bool model;
  };
  const Step steps[] = {
      {"TILEMODE", 0, false}, {"CVPORT", 2, true}, {"CVPORT", 1, false},
      {"CVPORT", 3, true},    {"TILEMODE", 1, true}, {"TILEMODE", 0, false},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(std::string(step.name) + " " + std::to_string(step.value));
    resbuf value{};
    value.restype = RTSHORT;
    value.resval.rint = static_cast<short>(step.value);
    ASSERT_EQ(acedSetVar(step.name, &value), RTNORM);
    EXPECT_EQ(db->currentSpaceId(), step.model ? db->modelSpaceId() : db->paperSpaceId());
  }
  trlvhost::closeAllDocuments();
}

}  // namespace
