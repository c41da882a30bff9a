// A drawing for the covering tests: a support folder of its own (a layer catalogue whose
// layer names differ from their keys, so that a lookup shows, and one hatch pattern), covering
// INSERTs built from their data, and readers of the faces of a block.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "core/geometry/resbuf_chain.h"
#include "core/geometry/tests/module_drawing_fixture.h"
#include "core/geometry/tolerance.h"
#include "core/geometry/xdata_names.h"
#include "coverings/model/covering_model.h"
#include "platform/support_path.h"
#include "testing/temp_folder.h"

namespace trlv::test {

struct V {
  double x, y, z;
  int code = 1;
};
using Ring = std::vector<V>;

// One 3DFACE or LINE of a block, as its entity list gives it.
struct BlockEntity {
  std::string type;
  std::string layer;
  std::vector<Point3> corners;  // 10, 11 (12, 13 for a face)
  int flags = 0;                // 70 of a face
};

// What a covering's data holds, with the flags group optional as in an older release.
struct CoveringSpec {
  std::string prefix = "FLOORSLAB";
  std::string key = "key_nes";
  double thickness = 25.0;
  std::optional<int> flags = 0;
  std::vector<Ring> contours;
};

inline ResbufPtr coveringXData(const CoveringSpec& spec) {
  ResbufChain chain;
  chain.add(-3).text(1001, xdata::kCovering).text(1000, spec.prefix.c_str());
  chain.text(1000, spec.key.c_str()).real(1040, spec.thickness);
  if (spec.flags) chain.integer(1070, *spec.flags);
  for (const Ring& ring : spec.contours) {
    chain.text(1002, "{");
    for (const V& v : ring) chain.point(1011, {v.x, v.y, v.z}).integer(1070, v.code);
    chain.text(1002, "}");
  }
  return chain.release();
}

inline ContourList contourList(std::initializer_list<Ring> rings) {
  ContourNode* head = nullptr;
  ContourNode** tail = &head;
  int number = 0;
  for (const Ring& ring : rings) {
    PointNode* points = nullptr;
    for (const V& v : ring) appendPoint(&points, {v.x, v.y, v.z}, v.code, 0, number);
    *tail = newContour(points);
    tail = &(*tail)->next;
    ++number;
  }
  return ContourList(head);
}

inline const Ring kSquare100 = {{0, 0, 0}, {100, 0, 0}, {100, 100, 0}, {0, 100, 0}};
inline const Ring kRectangle = {{0, 0, 0}, {100, 0, 0}, {100, 50, 0}, {0, 50, 0}};

class CoveringTest : public ModuleDrawingTest {
 protected:
  static constexpr const char* kCatalogue =
      "3DFLOORSLAB_S,FS_SIDES,1,Sides,Continuous,-3\n"
      "3DFLOORSLAB_T,FS_TOPS,2,Tops,Continuous,-3\n"
      "3DFLOORSLAB_B,FS_SOFFITS,3,Soffits,Continuous,-3\n"
      "2DFLOORSLAB,FS_PLAN,4,Plan,Continuous,-3\n"
      "3DFLOORSLAB_H,FS_HATCH,5,Hatch,Continuous,-3\n"
      "3DGIRDER,GIRDER_FACES,6,Girder,Continuous,-3\n"
      "3DSWALK,PROFILE_FACES,7,Profile,Continuous,-3\n"
      "2DSWALK,PROFILE_PLAN,8,Profile plan,Continuous,-3\n";
  static constexpr const char* kPatternFile = "*STRIPES, test stripes\n0, 0,0, 0,10\n";

  static constexpr double kUnitTolerance = 0.001;  // unit factor 1 x 0.001

  void SetUp() override {
    ModuleDrawingTest::SetUp();
    m_savedTolerance = drawingTolerance;
    drawingTolerance = kUnitTolerance;
    m_support.write("LAYERC.DEF", kCatalogue);
    m_support.write("STRIPES.pat", kPatternFile);
    trlvhost::addSupportFolder(m_support.path());
    const ads_point origin = {0, 0, 0};
    ResbufPtr header(acutBuildList(RTDXF0, "BLOCK", 2, "COVERING", 10, origin, 0));
    ASSERT_EQ(acdbEntMake(header.get()), RTNORM);
    ResbufPtr end(acutBuildList(RTDXF0, "ENDBLK", 0));
    ASSERT_EQ(acdbEntMake(end.get()), RTNORM);
  }
  void TearDown() override {
    drawingTolerance = m_savedTolerance;
    trlvhost::clearAddedSupportFolders();
    ModuleDrawingTest::TearDown();
  }

  // A covering INSERT of a placeholder block on the layer at (0, 0, z) with the data.
  void addCovering(const CoveringSpec& spec, ads_name name, const char* layer = "0",
                   double z = 0.0) {
    const ads_point at = {0, 0, z};
    ResbufPtr list(acutBuildList(RTDXF0, "INSERT", 8, layer, 2, "COVERING", 10, at, 0));
    appendList(list.get(), coveringXData(spec));
    ASSERT_TRUE(makeEntity(list, name));
  }

  // An object carrying the hole polygon (notch flag first when given) in stored order.
  void addHoleObject(const Ring& polygon, std::optional<int> notchFlag, ads_name name) {
    ResbufChain chain;
    chain.add(-3).text(1001, xdata::kSlabHole);
    if (notchFlag) chain.integer(1070, *notchFlag);
    for (const V& v : polygon) chain.integer(1070, v.code).point(1011, {v.x, v.y, v.z});
    const ads_point at = {0, 0, 0};
    ResbufPtr list(acutBuildList(RTDXF0, "INSERT", 8, "0", 2, "COVERING", 10, at, 0));
    appendList(list.get(), chain.release());
    ASSERT_TRUE(makeEntity(list, name));
  }

  // The covering's contours as read back, each vertex "x,y,z/code".
  static std::vector<std::vector<std::string>> contoursOf(const ads_name covering) {
    CFALDA model;
    double elevation = 0.0;
    std::vector<std::vector<std::string>> out;
    if (!model.readXdata(covering, elevation)) return out;
    for (const ContourNode* c = model.contours; c != nullptr; c = c->next) {
      std::vector<std::string>& ring = out.emplace_back();
      for (const PointNode* p = c->head; p != nullptr; p = p->next) {
        char text[96];
        // + 0.0 writes a negative zero as 0.
        std::snprintf(text, sizeof text, "%g,%g,%g/%d#%d", p->point.x + 0.0, p->point.y + 0.0,
                      p->point.z + 0.0,
                      p->edgeCode, p->contourIndex);
        ring.push_back(text);
      }
    }
    return out;
  }

  // The entities of the block, in order.
  std::vector<BlockEntity> blockEntities(const std::string& blockName) {
    std::vector<BlockEntity> out;
    AcDbBlockTable* table = nullptr;
    EXPECT_EQ(db().getBlockTable(table, AcDb::kForRead), Acad::eOk);
    AcDbObjectId id;
    const Acad::ErrorStatus es = table->getAt(blockName.c_str(), id);
    table->close();
    if (es != Acad::eOk) return out;
    AcDbBlockTableRecord* block = nullptr;
    EXPECT_EQ(acdbOpenObject(block, id, AcDb::kForRead), Acad::eOk);
    const std::vector<AcDbObjectId> ids(block->entityIds().begin(), block->entityIds().end());
    block->close();
    for (AcDbObjectId entityId : ids) {
      ads_name name;
      EXPECT_EQ(acdbGetAdsName(name, entityId), Acad::eOk);
      out.push_back(readEntity(name));
    }
    return out;
  }

  static BlockEntity readEntity(const ads_name name) {
    ResbufPtr list(acdbEntGet(name));
    BlockEntity e;
    for (const resbuf* n = list.get(); n != nullptr; n = n->rbnext) {
      if (n->restype == 0) e.type = n->resval.rstring;
      if (n->restype == 8) e.layer = n->resval.rstring;
      if (n->restype == 70) e.flags = n->resval.rint;
      if (n->restype >= 10 && n->restype <= 13) {
        e.corners.push_back({n->resval.rpoint[0], n->resval.rpoint[1], n->resval.rpoint[2]});
      }
    }
    return e;
  }

  // A text group of the entity's list.
  static std::string textGroup(const ads_name name, int code) {
    ResbufPtr list(acdbEntGet(name));
    for (const resbuf* n = list.get(); n != nullptr; n = n->rbnext) {
      if (n->restype == code) return n->resval.rstring;
    }
    return {};
  }

 private:
  trlvhost::test::TempFolder m_support;
  double m_savedTolerance = 0.0;
};

}  // namespace trlv::test
