// The drafting utilities driven through the shell as a user would: a support and
// configuration folder of the test's own (searched before the tree's), drawings made for it,
// and the saved drawing's block references as ezdxf reads them.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dbapi.h"
#include "rx/exit_status.h"
#include "testing/dxf_audit.h"
#include "testing/host_fixture.h"
#include "testing/temp_folder.h"

namespace trlv::test {

struct ScriptRun {
  std::string transcript;
  std::string inserts;  // one line per block reference (data/inserts.py), or the drawing's
                        // state (data/drawing_state.py)
};

// A drawing file holding a line and, when given, attribute definitions with these tags.
inline void writeLibraryDrawing(const std::string& path, const std::vector<std::string>& tags) {
  AcDbDatabase drawing(true);
  AcDbBlockTableRecord* space = nullptr;
  ASSERT_EQ(acdbOpenObject(space, drawing.modelSpaceId(), AcDb::kForWrite), Acad::eOk);
  std::vector<AcDbEntity*> entities = {new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 1, 0))};
  double y = 0.0;
  for (const std::string& tag : tags)
    entities.push_back(
        new AcDbAttributeDefinition(AcGePoint3d(0, y -= 1.0, 0), "", tag.c_str(), tag.c_str()));
  for (AcDbEntity* entity : entities) {
    ASSERT_EQ(space->appendAcDbEntity(entity), Acad::eOk);
    entity->close();
  }
  space->close();
  ASSERT_EQ(drawing.saveAs(path.c_str()), Acad::eOk);
}

class UtilitiesScriptTest : public trlvhost::test::HostFixture {
 protected:
  void SetUp() override {
    HostFixture::SetUp();
    folder.write("trlvDconfig.cfg", "; the test's configuration folder\n");
  }

  // Runs the script with the test's folder and saves the drawing; the transcript and the
  // block references of the saved drawing.
  ScriptRun run(const std::string& script) {
    const std::string saved = folder.file("saved.dxf");
    return runAndRead(script, {"--save", saved}, saved, trlvhost::kExitOk);
  }

  // A run with a step that fails on purpose: the shell saves nothing at its end, so the
  // script saves the drawing itself.
  ScriptRun runFailing(const std::string& script) {
    const std::string saved = folder.file("kept.dxf");
    return runAndRead(script + "SAVEAS\n" + saved + "\n", {}, saved, trlvhost::kExitFailure);
  }

  ScriptRun runAndRead(const std::string& script, std::vector<std::string> args, const std::string& saved,
                       int exitStatus) {
    args.insert(args.begin(), {"--support", folder.path(), "--config", folder.file("config")});
    auto result = trlvhost::test::runShellScript(script, args);
    EXPECT_EQ(result.exitStatus, exitStatus) << result.err << result.out;
    return {result.out, trlvhost::test::runEzdxfScript("utilities/tests/data/inserts.py", {saved}).output};
  }

  // Runs the script with the test's folder (on the drawing when one is named), saves the
  // drawing and answers the transcript and what the reader (an ezdxf program) prints of the
  // saved drawing: by default its layers and entities (see data/drawing_state.py).
  ScriptRun runState(const std::string& script, int exitStatus = trlvhost::kExitOk,
                     const char* reader = "utilities/tests/data/drawing_state.py", const std::string& drawing = "") {
    const std::string saved = folder.file("saved.dxf");
    std::vector<std::string> args = {"--support", folder.path(), "--config", folder.file("config"), "--save", saved};
    if (!drawing.empty()) args.push_back(drawing);
    auto result = trlvhost::test::runShellScript(script, args);
    EXPECT_EQ(result.exitStatus, exitStatus) << result.err << result.out;
    return {result.out, trlvhost::test::runEzdxfScript(reader, {saved}).output};
  }

  static void expectShown(const std::string& out, const std::string& text) {
    EXPECT_NE(out.find(text), std::string::npos) << text << "\n--- transcript:\n" << out;
  }

  // Every text of present is in the output, none of absent.
  static void expectTexts(const std::string& out, const std::vector<std::string>& present,
                          const std::vector<std::string>& absent) {
    for (const std::string& text : present) expectShown(out, text);
    for (const std::string& text : absent) EXPECT_EQ(out.find(text), std::string::npos) << text << "\n---\n" << out;
  }

  trlvhost::test::TempFolder folder;
};

}  // namespace trlv::test
