// A drawing built by the test, saved, run through the shell with a script and the saved
// result opened as the working drawing, with readers of what the floor commands leave: the
// elevations of the entities of a layer and the stairs with their blocks.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/geometry/entity_access.h"
#include "core/geometry/resbuf_helpers.h"
#include "core/geometry/xdata_names.h"
#include "core/records/setup_record.h"
#include "floors_fixture.h"
#include "rx/exit_status.h"

namespace trlv::test {

class FloorShellTest : public FloorsTest {
 protected:
  void TearDown() override {
    acdbHostApplicationServices()->setWorkingDatabase(&db());
    m_saved.reset();
    FloorsTest::TearDown();
  }

  // The test's drawing as the shell will open it.
  void saveDrawing() {
    drawing = folder.path() + "/two_floors.dxf";
    ASSERT_EQ(db().saveAs(drawing.c_str()), Acad::eOk);
  }

  // Runs the script on the saved drawing, with the shell's further options, and opens the
  // result as the working drawing; the transcript.
  std::string runAndOpen(const std::string& script, std::vector<std::string> options = {}) {
    std::string saved = folder.path() + "/saved.dxf";
    options.insert(options.begin(), {drawing, "--save", saved});
    auto run = trlvhost::test::runShellScript(script, options);
    EXPECT_EQ(run.exitStatus, trlvhost::kExitOk) << run.err << run.out;
    return openSaved(saved, run.out);
  }

  // A script whose command refuses: the run fails, and the shell saves nothing at its end, so
  // the script saves the drawing itself.
  std::string runRefusedAndOpen(const std::string& script) {
    std::string saved = folder.path() + "/kept.dxf";
    auto run = trlvhost::test::runShellScript(script + "SAVEAS\n" + saved + "\n", {drawing});
    EXPECT_EQ(run.exitStatus, trlvhost::kExitFailure) << run.err << run.out;
    return openSaved(saved, run.out);
  }

  // Opens the saved drawing as the working drawing; the transcript.
  std::string openSaved(const std::string& saved, const std::string& transcript) {
    m_saved = std::make_unique<AcDbDatabase>(false);
    EXPECT_EQ(m_saved->readDwgFile(saved.c_str()), Acad::eOk);
    acdbHostApplicationServices()->setWorkingDatabase(m_saved.get());
    return transcript;
  }

  // The elevations of the entities on the layer (a polyline by its first vertex), sorted.
  std::vector<double> zOn(const char* layer) {
    std::vector<double> found;
    for (const EntityName& entity : selected(acutBuildList(8, layer, 0))) {
      ResbufPtr data(acdbEntGet(entity.data()));
      if (std::string(findGroup(data.get(), 0)->resval.rstring) == "POLYLINE") {
        ads_name vertex;
        acdbEntNext(entity.data(), vertex);
        data.reset(acdbEntGet(vertex));
      }
      found.push_back(findGroup(data.get(), 10)->resval.rpoint[2]);
    }
    std::sort(found.begin(), found.end());
    return found;
  }

  struct Stair {
    double z = 0;
    std::vector<double> stored;  // start and arrival elevations
    std::string layer;
    std::string block;
    std::string blockLayer;  // of the block's first entity
  };
  // Every stair of the drawing, lowest first.
  std::vector<Stair> stairs() {
    std::vector<Stair> found;
    for (const EntityName& entity : selected(acutBuildList(-3, 1001, xdata::kStair, 0))) {
      ResbufPtr data = getAppXData(entity.data(), xdata::kStair);
      Stair stair;
      stair.z = findGroup(data.get(), 10)->resval.rpoint[2];
      for (resbuf* node = findXDataApp(data.get(), xdata::kStair); node; node = node->rbnext)
        if (node->restype == 1040) stair.stored.push_back(node->resval.rreal);
      stair.stored = {stair.stored[12], stair.stored[13]};
      stair.layer = findGroup(data.get(), 8)->resval.rstring;
      stair.block = findGroup(data.get(), 2)->resval.rstring;
      ResbufPtr block(acdbTblSearch("BLOCK", stair.block.c_str(), 0));
      ResbufPtr part(acdbEntGet(findGroup(block.get(), -2)->resval.rlname));
      stair.blockLayer = findGroup(part.get(), 8)->resval.rstring;
      found.push_back(stair);
    }
    std::stable_sort(found.begin(), found.end(),
                     [](const Stair& a, const Stair& b) { return a.z < b.z; });
    return found;
  }

  double currentFloor() {
    double elevation = -1;
    getSetupReal(0, elevation);
    return elevation;
  }

  static void expectShown(const std::string& out, const char* text) {
    EXPECT_NE(out.find(text), std::string::npos) << text;
  }

  trlvhost::test::TempFolder folder;
  std::string drawing;

 private:
  using EntityName = std::array<std::int64_t, 2>;

  // The entities the filter selects ("X"); the filter is freed.
  static std::vector<EntityName> selected(resbuf* filter) {
    ResbufPtr owned(filter);
    std::vector<EntityName> found;
    ads_name set;
    if (acedSSGet("X", nullptr, nullptr, owned.get(), set) != RTNORM) return found;
    std::int32_t length = 0;
    acedSSLength(set, &length);
    for (std::int32_t i = 0; i < length; ++i) {
      EntityName entity{};
      acedSSName(set, i, entity.data());
      found.push_back(entity);
    }
    acedSSFree(set);
    return found;
  }

  std::unique_ptr<AcDbDatabase> m_saved;
};

}  // namespace trlv::test
