// Plot scale changes through the shell as a user makes them: a drawing built by the test
// (symbols, hatches of the engine, dimensions, 3D wall faces) with a support folder of its
// own, SCALEF run on it by a script, and the saved drawing read back by ezdxf.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "core/floors/tests/floor_shell_fixture.h"
#include "platform/support_path.h"
#include "testing/dxf_audit.h"

namespace trlv::test {

class ScaleScriptTest : public FloorShellTest {
 protected:
  // Keys of the catalogue and a pattern of lines 10 apart.
  static constexpr const char* kCatalogue =
      "K,KEYLAYER,3,Key,Continuous,-3\n3DK_H,KEY3DHATCH,4,Key hatch,Continuous,-3\n";
  static constexpr const char* kPatternFile = "*STRIPES, test stripes\n0, 0,0, 0,10\n";

  void SetUp() override {
    FloorShellTest::SetUp();
    folder.write("LAYERC.DEF", kCatalogue);
    folder.write("STRIPES.pat", kPatternFile);
    folder.write("trlvDconfig.cfg", "; the test's configuration folder\n");
    folder.write("brick.mxt", "Brick\nbrick\n1\n0\n2DWALLS\n");
    trlvhost::addSupportFolder(folder.path());
  }
  void TearDown() override {
    trlvhost::clearAddedSupportFolders();
    FloorShellTest::TearDown();
  }

  struct Run {
    std::string transcript;
    std::string state;  // data/scale_state.py on the saved drawing
  };

  // The test's drawing saved, the script run on it with the test's folder, and the result
  // opened as the working drawing.
  Run run(const std::string& script) {
    saveDrawing();
    const std::string saved = folder.file("saved.dxf");
    auto result = trlvhost::test::runShellScript(
        script, {drawing, "--support", folder.path(), "--config", folder.file("config"), "--save",
                 saved});
    EXPECT_EQ(result.exitStatus, trlvhost::kExitOk) << result.err << result.out;
    Run out{openSaved(saved, result.out), ""};
    out.state = trlvhost::test::runEzdxfScript("options/tests/data/scale_state.py", {saved}).output;
    return out;
  }

  static void expectLine(const std::string& text, const std::string& line) {
    EXPECT_NE(text.find(line + "\n"), std::string::npos) << line << "\nin:\n" << text;
  }
};

}  // namespace trlv::test
