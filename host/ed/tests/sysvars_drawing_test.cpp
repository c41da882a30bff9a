// Drawing variables live in the working drawing: header variables in its header, the others
// kept per drawing by the host; session variables are shared.
#include <gtest/gtest.h>

#include "dbapi.h"
#include "docapi.h"

namespace {

// Switches the working database between two drawings and checks which variable values follow the
// drawing and which are shared. The variable calls name no database, so use() must come before
// them. TearDown clears the working database and the values kept for both drawings while the two
// databases still exist, then resets the rest.
class DrawingSysVars : public ::testing::Test {
 protected:
  AcDbDatabase first;
  AcDbDatabase second;
  void use(AcDbDatabase& db) { acdbHostApplicationServices()->setWorkingDatabase(&db); }
  void TearDown() override {
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
    trlvhost::forgetDrawingSysVars(&first);
    trlvhost::forgetDrawingSysVars(&second);
    trlvhost::resetSysVars();
  }
  static int getInt(const char* name) {
    resbuf rb{};
    EXPECT_EQ(acedGetVar(name, &rb), RTNORM);
    return rb.resval.rint;
  }
  static int setInt(const char* name, int value) {
    resbuf rb{};
    rb.restype = RTSHORT;
    rb.resval.rint = static_cast<short>(value);
    return acedSetVar(name, &rb);
  }
};

TEST_F(DrawingSysVars, HeaderVariablesAreTheDatabasesHeader) {
  use(first);
  EXPECT_EQ(setInt("LUPREC", 2), RTNORM);
  resbuf rb{};
  // Read straight from the database, so the value is proved to be in the header and not only in
  // the host's table.
  ASSERT_TRUE(first.getHeaderVar("LUPREC", rb));
  EXPECT_EQ(rb.resval.rint, 2);
  use(second);
  EXPECT_EQ(getInt("LUPREC"), 4);
}

TEST_F(DrawingSysVars, OtherDrawingVariablesAreKeptPerDrawing) {
  use(first);
  EXPECT_EQ(setInt("SNAPMODE", 1), RTNORM);
  EXPECT_EQ(setInt("PICKBOX", 9), RTNORM);
  use(second);
  EXPECT_EQ(getInt("SNAPMODE"), 0);
  EXPECT_EQ(getInt("PICKBOX"), 9);  // a session variable
}

// A name without a layer record is rejected; layer "0" exists in a new drawing and is accepted.
TEST_F(DrawingSysVars, ClayerNamesAnExistingLayer) {
  use(first);
  resbuf rb{};
  rb.restype = RTSTR;
  rb.resval.rstring = const_cast<char*>("NO SUCH LAYER");
  EXPECT_EQ(acedSetVar("CLAYER", &rb), RTREJ);
  rb.resval.rstring = const_cast<char*>("0");
  EXPECT_EQ(acedSetVar("CLAYER", &rb), RTNORM);
}

// Setting TILEMODE to 0 makes paper space current, and CVPORT follows with 1.
TEST_F(DrawingSysVars, TilemodeSwitchesTheCurrentSpace) {
  use(first);
  EXPECT_EQ(first.currentSpaceId(), first.modelSpaceId());
  EXPECT_EQ(setInt("TILEMODE", 0), RTNORM);
  EXPECT_EQ(first.currentSpaceId(), first.paperSpaceId());
  EXPECT_EQ(getInt("CVPORT"), 1);
}

}  // namespace
