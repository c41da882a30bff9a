// System-variable swaps: reading only, setting and restoring, and variables the host lacks.
#include "core/geometry/sysvar_helpers.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "docapi.h"
#include "testing/host_fixture.h"

namespace trlv {
namespace {

// Checks that the swap functions hand back a variable's old value and write the new one only when
// asked to. The variables are reset before and after each test, and the expected starting values,
// such as 1 for CMDECHO and 0 for ELEVATION, rest on that reset.
class SysVarSwapTest : public trlvhost::test::HostFixture {
 protected:
  void SetUp() override {
    HostFixture::SetUp();
    trlvhost::resetSysVars();
  }
  void TearDown() override { trlvhost::resetSysVars(); }

  // Reads through the host directly, so the checks do not lean on the swap function being tested.
  static int cmdecho() {
    resbuf value{};
    EXPECT_EQ(acedGetVar("CMDECHO", &value), RTNORM);
    return value.resval.rint;
  }
};

TEST_F(SysVarSwapTest, IntegerNegativeOnlyReads) {
  EXPECT_EQ(swapIntSysVar("CMDECHO", -1), 1);
  EXPECT_EQ(cmdecho(), 1);
}

TEST_F(SysVarSwapTest, IntegerSetsAndRestores) {
  int old = swapIntSysVar("CMDECHO", 0);
  EXPECT_EQ(old, 1);
  EXPECT_EQ(cmdecho(), 0);
  EXPECT_EQ(swapIntSysVar("CMDECHO", old), 0);
  EXPECT_EQ(cmdecho(), 1);
  {
    // The old value comes back when the block ends, without a call to restore it.
    ScopedIntSysVar quiet("CMDECHO", 0);
    EXPECT_EQ(cmdecho(), 0);
  }
  EXPECT_EQ(cmdecho(), 1);
}

TEST_F(SysVarSwapTest, UnknownVariableReadsZero) {
  // A missing variable gives the same 0 as one that holds 0, so the return value alone cannot tell
  // them apart.
  EXPECT_EQ(swapIntSysVar("NOSUCHVARIABLE", 3), 0);
  EXPECT_EQ(swapRealSysVar("NOSUCHVARIABLE", 3.0, true), 0.0);
}

TEST_F(SysVarSwapTest, RealSetOnlyWhenAsked) {
  EXPECT_EQ(swapRealSysVar("ELEVATION", 300.0, false), 0.0);
  // Getting 0.0 here shows that the call before, with its flag false, did not store its 300.
  EXPECT_EQ(swapRealSysVar("ELEVATION", 300.0, true), 0.0);
  EXPECT_EQ(swapRealSysVar("ELEVATION", 0.0, false), 300.0);
}

TEST_F(SysVarSwapTest, StringSwapKeepsOldTextAndSkipsEmptyNewText) {
  std::string old = "untouched";
  EXPECT_EQ(swapStringSysVar("MODEMACRO", "first", old), RTNORM);
  EXPECT_EQ(old, "");
  // Empty new text makes the call a plain read: the next swap still finds "first", so passing ""
  // does not clear the variable.
  EXPECT_EQ(swapStringSysVar("MODEMACRO", "", old), RTNORM);
  EXPECT_EQ(old, "first");
  EXPECT_EQ(swapStringSysVar("MODEMACRO", "second", old), RTNORM);
  EXPECT_EQ(old, "first");
}

TEST_F(SysVarSwapTest, StringSwapOfMissingVariableLeavesOutput) {
  std::string old = "untouched";
  EXPECT_NE(swapStringSysVar("NOSUCHVARIABLE", "x", old), RTNORM);
  EXPECT_EQ(old, "untouched");
}

TEST_F(SysVarSwapTest, PointSwapReadsAndSets) {
  const double target[3] = {1.0, 2.0, 3.0};
  double old[3] = {9.0, 9.0, 9.0};
  EXPECT_EQ(swapPointSysVar("LASTPOINT", target, old), RTNORM);
  double now[3] = {};
  // A null target reads without setting.
  EXPECT_EQ(swapPointSysVar("LASTPOINT", nullptr, now), RTNORM);
  EXPECT_EQ(now[0], 1.0);
  EXPECT_EQ(now[1], 2.0);
  EXPECT_EQ(now[2], 3.0);
  EXPECT_EQ(old[0], 0.0);
}

}  // namespace
}  // namespace trlv
