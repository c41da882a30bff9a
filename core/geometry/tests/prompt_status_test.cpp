// The yes/no and distance prompts, and the status line written through SETVAR.
#include <gtest/gtest.h>

#include <cstdlib>

#include "core/geometry/prompt_helpers.h"
#include "core/geometry/status_line.h"
#include "core/geometry/tests/module_drawing_fixture.h"

namespace trlv {
namespace {

// Runs the prompts and the status line against scripted input and setup values. Prompt tests push
// one answer into `input` before each call, compare the returned code, then look for the prompt
// text in the transcript. Status line tests store setup values at the indices below, let
// updateStatusLine run and read MODEMACRO back.
constexpr int kDecimalsIndex = 16;   // CIFRE_COMPUTO
constexpr int kRealVariable = 0;     // SQPAV, a real
constexpr int kUnitFactorIndex = 5;  // SFTMTCM
constexpr int kViewModeIndex = 123;  // VXDSTATE

class PromptTest : public test::ModuleDrawingTest {};

TEST_F(PromptTest, AskYesNoAnswers) {
  struct Case {
    const char* answer;
    int result;
  };
  // The default passed is 7, so the empty answer's result cannot be mistaken for a yes (1) or a no
  // (0); cancelling gives -1.
  const Case cases[] = {{"yes", 1}, {"Y", 1}, {"No", 0}, {"n", 0}, {"", 7}, {"*cancel*", -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer);
    input << c.answer;
    EXPECT_EQ(askYesNo("Erase the old lines?", 7), c.result);
  }
  EXPECT_NE(trlvtest::transcriptText().find("\nErase the old lines?"), std::string::npos);
}

TEST_F(PromptTest, DistanceWithDefault) {
  setSetupInt(kDecimalsIndex, 2);
  setSetupReal(kRealVariable, 12.5);
  struct Case {
    const char* answer;
    double result;
    int status;
  };
  // Both the empty answer and a cancel store the default 12.5, and only the status tells them
  // apart. The -1.0 set before each call shows that the result was really written.
  const Case cases[] = {{"30", 30.0, RTNORM}, {"", 12.5, RTNONE}, {"*cancel*", 12.5, RTCAN}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer);
    input << c.answer;
    double result = -1.0;
    EXPECT_EQ(getDistDefault(result, "\nWall height ", kRealVariable), c.status);
    EXPECT_EQ(result, c.result);
  }
  EXPECT_NE(trlvtest::transcriptText().find("\nWall height <12.50>:"), std::string::npos);
}

class StatusLineTest : public test::ModuleDrawingTest {
 protected:
  std::string modemacro() {
    resbuf value{};
    EXPECT_EQ(acedGetVar("MODEMACRO", &value), RTNORM);
    std::string text = value.resval.rstring != nullptr ? value.resval.rstring : "";
    // The caller owns the string, so it is copied before being freed; free accepts null.
    std::free(value.resval.rstring);
    return text;
  }
};

TEST_F(StatusLineTest, ShowsFloorAndViewMode) {
  struct Case {
    const char* what;
    double unitFactor;
    double elevation;
    int viewMode;
    const char* text;
  };
  // The unit factor picks the decimals: 100 shows 300.0, while 0.001 shows 3.0000.
  const Case cases[] = {
      {"unit factor 100", 100.0, 300.0, '2', "Current floor:300.0 View:2D"},
      {"unit factor 0.001", 0.001, 3.0, 'E', "Current floor:3.0000 View:2D+3D"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    setSetupReal(kUnitFactorIndex, c.unitFactor);
    setSetupReal(kRealVariable, c.elevation);
    setSetupInt(kViewModeIndex, c.viewMode);
    test::CommandRecorder recorder;
    updateStatusLine();
    EXPECT_EQ(modemacro(), c.text);
    EXPECT_EQ(recorder.commands, (std::vector<std::string>{"SETVAR"}));
  }
}

}  // namespace
}  // namespace trlv
