// A drawing for the hatch engine: a support folder of its own with a three-key layer
// catalogue and one pattern file, builders of boundaries, and readers of what was made.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "core/geometry/contour_list.h"
#include "core/geometry/tests/module_drawing_fixture.h"
#include "dbapi.h"
#include "platform/support_path.h"
#include "testing/temp_folder.h"
#include "utilities/hatch/hatch_xdata.h"

namespace trlv::test {

struct Vertex {
  double x, y, z;
  int code = 0;
};

// What readHatchXData gave for an entity: its loops (null when it read none) and values.
struct ReadBack {
  ContourList loops;
  HatchTag tag;
};

inline ReadBack readBack(const ads_name entity) {
  ReadBack r;
  HatchTag& t = r.tag;
  t.offset = -1.0;  // so that a reader that leaves it shows
  r.loops.reset(readHatchXData(entity, t.kind, t.scale, t.angle, t.pattern, t.a, t.b, t.c, t.layer,
                               t.offset));
  return r;
}

class HatchTest : public ModuleDrawingTest {
 protected:
  // Keys and the layers the catalogue gives them: the names differ so that a lookup shows.
  static constexpr const char* kCatalogue =
      "K,KEYLAYER,3,Key,Continuous,-3\n"
      "3DK_H,KEY3DHATCH,4,Key hatch,Continuous,-3\n"
      "K_H,KEYPROFILEHATCH,5,Key profile hatch,Continuous,-3\n";
  // Lines 10 apart along the pattern's x.
  static constexpr const char* kPatternFile = "*STRIPES, test stripes\n0, 0,0, 0,10\n";

  void SetUp() override {
    ModuleDrawingTest::SetUp();
    m_support.write("LAYERC.DEF", kCatalogue);
    m_support.write("STRIPES.pat", kPatternFile);
    trlvhost::addSupportFolder(m_support.path());
  }
  void TearDown() override {
    trlvhost::clearAddedSupportFolders();
    ModuleDrawingTest::TearDown();
  }

  static ContourList loops(std::initializer_list<std::vector<Vertex>> rings) {
    ContourNode* head = nullptr;
    ContourNode** tail = &head;
    for (const std::vector<Vertex>& ring : rings) {
      PointNode* points = nullptr;
      for (const Vertex& v : ring) appendPoint(&points, {v.x, v.y, v.z}, v.code, 0, 0);
      *tail = newContour(points);
      tail = &(*tail)->next;
    }
    return ContourList(head);
  }

  // The entities of model space, in order.
  std::vector<AcDbObjectId> modelSpace() {
    AcDbBlockTableRecord* space = nullptr;
    EXPECT_EQ(acdbOpenObject(space, db().modelSpaceId(), AcDb::kForRead), Acad::eOk);
    std::vector<AcDbObjectId> ids(space->entityIds().begin(), space->entityIds().end());
    space->close();
    return ids;
  }
  static bool nameOf(AcDbObjectId id, ads_name& name) { return acdbGetAdsName(name, id) == Acad::eOk; }

 private:
  trlvhost::test::TempFolder m_support;
};

}  // namespace trlv::test
