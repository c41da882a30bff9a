// A drawing for the scene tests: layers with material rows, 3D faces, light objects and photo
// cameras made as a user's objects would be, a documents folder and registry of the test's
// own, and povray run on a scene.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "core/geometry/tests/module_drawing_fixture.h"
#include "core/geometry/tolerance.h"
#include "core/geometry/xdata_names.h"
#include "core/records/pov_materials.h"
#include "testing/host_fixture.h"
#include "testing/registry_values.h"
#include "povray_run.h"

namespace trlv::test {

using Parameters = std::vector<std::pair<int, double>>;

class PovSceneTest : public ModuleDrawingTest {
 protected:
  void SetUp() override {
    ModuleDrawingTest::SetUp();
    TRLV_MATPOV::rxInit();
    m_savedTolerance = drawingTolerance;
    drawingTolerance = 0.001;
    trlvhost::test::setDocumentsFolder(documents());
  }
  void TearDown() override {
    drawingTolerance = m_savedTolerance;
    ModuleDrawingTest::TearDown();
    TRLV_MATPOV::rxRemove();
  }

  std::string documents() const { return m_folder.file("Documents"); }
  std::string includeFolder() const { return documents() + "/POV-Ray/v3.6/include"; }

  void setMaterials(const std::vector<PX_LAYERPOV>& rows) {
    TRLV_MATPOV* materials = openPovMaterials();
    ASSERT_NE(materials, nullptr);
    materials->materials().rows = rows;
    materials->close();
  }

  void face(const char* layer, const ads_point c[4]) {
    ads_name made;
    ASSERT_TRUE(makeEntity(
        ResbufPtr(acutBuildList(RTDXF0, "3DFACE", 8, layer, 10, c[0], 11, c[1], 12, c[2], 13, c[3], 0)), made));
  }

  // A block reference of the object: its TRLV5$_$PARAMETRI- data (definition, type code,
  // the fixed items, then the pairs) and, for a light, the kind in TRLV5$_$PARASPEC-.
  void object(const char* definition, int typeCode, const ads_point at, double rotation,
              const Parameters& pairs, int kind = 0) {
    ads_point o = {0, 0, 0}, a = {-5, 0, 0}, b = {5, 0, 0};
    if (!ResbufPtr(acdbTblSearch("BLOCK", "MARK", 0))) {
      ASSERT_EQ(acdbEntMake(ResbufPtr(acutBuildList(RTDXF0, "BLOCK", 2, "MARK", 10, o, 0)).get()), RTNORM);
      ASSERT_EQ(acdbEntMake(ResbufPtr(acutBuildList(RTDXF0, "LINE", 10, a, 11, b, 0)).get()), RTNORM);
      ASSERT_EQ(acdbEntMake(ResbufPtr(acutBuildList(RTDXF0, "ENDBLK", 0)).get()), RTNORM);
    }
    xdata::registerApplication(xdata::kParameters);
    xdata::registerApplication(xdata::kTypeValues);
    ResbufPtr list(acutBuildList(RTDXF0, "INSERT", 2, "MARK", 10, at, 50, rotation, -3, 1001,
                                 xdata::kParameters, 1000, definition, 1000, "SET", 1070, typeCode,
                                 1070, 0, 1010, o, 1070, 0, 1010, o, 1010, o, 0));
    resbuf* tail = list.get();
    const auto append = [&tail](resbuf* more) {
      while (tail->rbnext) tail = tail->rbnext;
      tail->rbnext = more;
    };
    for (const auto& [number, value] : pairs) append(acutBuildList(1070, number, 1040, value, 0));
    if (kind != 0) append(acutBuildList(1001, xdata::kTypeValues, 1070, 34, 1040, double(kind), 0));
    ASSERT_EQ(acdbEntMake(list.get()), RTNORM);
  }
  void camera(const ads_point at, double rotation, const Parameters& pairs) {
    object("TMS_PROS", 0, at, rotation, pairs);
  }
  void light(const ads_point at, double rotation, int kind, const Parameters& pairs) {
    object("LIGHT_CEILING", 49, at, rotation, pairs, kind);
  }

  // What povray complained of rendering the scene into a small PNG (povray_run.h).
  std::string povrayComplaints(const std::string& scene, const std::string& image) const {
    return test::povrayComplaints(m_folder.path(), scene, image, includeFolder());
  }

  trlvhost::test::TempFolder m_folder;

 private:
  double m_savedTolerance = 0.0;
};

}  // namespace trlv::test
