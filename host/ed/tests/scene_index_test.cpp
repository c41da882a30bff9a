// Picks and snaps near a point draw only the entities whose drawing box comes near it: on a
// drawing of lines, arcs, circles, texts and block references (one block inside another),
// the items near every point of a grid are, in the same order, those of the whole space that
// come within reach of it, before and after entities are made, moved and erased, a layer is
// turned off and a block's contents change under its references.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "dbapi.h"
#include "ed/pick_geometry.h"
#include "ed/pick_scene.h"

namespace trlvhost {
namespace {

constexpr double kReach = 1.5;  // drawing units: about a PICKBOX
constexpr double kPi = 3.14159265358979323846;

class SceneIndexTest : public ::testing::Test {
 protected:
  void SetUp() override {
    acdbHostApplicationServices()->setWorkingDatabase(&m_db);
    m_inner = makeBlock("INNER");
    m_outer = makeBlock("OUTER");
    add(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(3, 1, 0)), m_inner);
    add(new AcDbCircle(AcGePoint3d(1, 1, 0), AcGeVector3d::kZAxis, 1.0), m_outer);
    add(new AcDbBlockReference(AcGePoint3d(4, 0, 0), m_inner), m_outer);
    addLayer("HIDDEN");
  }
  void TearDown() override { acdbHostApplicationServices()->setWorkingDatabase(nullptr); }

  AcDbObjectId add(AcDbEntity* entity, AcDbObjectId block = AcDbObjectId()) {
    AcDbBlockTableRecord* space = nullptr;
    EXPECT_EQ(acdbOpenObject(space, block.isNull() ? m_db.modelSpaceId() : block, AcDb::kForWrite), Acad::eOk);
    AcDbObjectId id;
    EXPECT_EQ(space->appendAcDbEntity(id, entity), Acad::eOk);
    entity->close();
    space->close();
    return id;
  }
  AcDbObjectId makeBlock(const char* name) {
    AcDbBlockTable* table = nullptr;
    EXPECT_EQ(m_db.getBlockTable(table, AcDb::kForWrite), Acad::eOk);
    auto* record = new AcDbBlockTableRecord();
    record->setName(name);
    AcDbObjectId id;
    EXPECT_EQ(table->add(id, record), Acad::eOk);
    record->close();
    table->close();
    return id;
  }
  void addLayer(const char* name) {
    AcDbLayerTable* table = nullptr;
    ASSERT_EQ(m_db.getLayerTable(table, AcDb::kForWrite), Acad::eOk);
    auto* layer = new AcDbLayerTableRecord();
    layer->setName(name);
    AcDbObjectId id;
    ASSERT_EQ(table->add(id, layer), Acad::eOk);
    layer->close();
    table->close();
  }
  void setLayerOff(const char* name, bool off) {
    AcDbLayerTable* table = nullptr;
    ASSERT_EQ(m_db.getLayerTable(table, AcDb::kForRead), Acad::eOk);
    AcDbLayerTableRecord* layer = nullptr;
    ASSERT_EQ(table->getAt(name, layer, AcDb::kForWrite), Acad::eOk);
    table->close();
    layer->setIsOff(off);
    layer->close();
  }

  double at(int range) { return std::uniform_int_distribution<int>(-range, range)(m_random); }
  // One entity of a random kind near a random grid point, some on the layer to turn off.
  void addRandom() {
    const AcGePoint3d p(at(30), at(30), 0);
    AcDbEntity* entity = nullptr;
    switch (std::uniform_int_distribution<int>(0, 4)(m_random)) {
      case 0: entity = new AcDbLine(p, p + AcGeVector3d(at(5), at(5), 0)); break;
      case 1: entity = new AcDbCircle(p, AcGeVector3d::kZAxis, 0.5 + std::abs(at(3))); break;
      case 2: entity = new AcDbArc(p, 1.0 + std::abs(at(3)), 0.0, kPi / 2); break;
      case 3: entity = new AcDbText(p, "note", AcDbObjectId::kNull, 1.0, 0.0); break;
      default: entity = new AcDbBlockReference(p, std::uniform_int_distribution<int>(0, 1)(m_random) ? m_inner : m_outer);
    }
    if (std::uniform_int_distribution<int>(0, 5)(m_random) == 0) entity->setLayer("HIDDEN");
    m_ids.push_back(add(entity));
  }
  // Moves an entity, or erases it.
  void editRandom() {
    AcDbObjectId id = m_ids[std::uniform_int_distribution<std::size_t>(0, m_ids.size() - 1)(m_random)];
    AcDbEntity* entity = nullptr;
    if (acdbOpenObject(entity, id, AcDb::kForWrite) != Acad::eOk) return;  // erased already
    if (std::uniform_int_distribution<int>(0, 2)(m_random) == 0) {
      EXPECT_EQ(entity->erase(), Acad::eOk);
    } else {
      // A refusal leaves it where it was.
      (void)entity->transformBy(AcGeMatrix3d::translation(AcGeVector3d(at(6), at(6), 0)));
    }
    entity->close();
  }

  static std::string describe(const SceneItem& item) {
    std::string text = std::to_string(item.id.handle().value());
    for (AcDbObjectId c : item.containers) text += " in " + std::to_string(c.handle().value());
    return text;
  }

  // At every grid point, for both kinds of items: what is near is every item that comes
  // within reach, and the rest only items of the whole space, in its order.
  void expectSameAsTheWholeSpace() {
    int within = 0;
    for (bool nested : {false, true}) {
      std::vector<std::string> whole;
      const std::vector<SceneItem> all = currentSpaceItems(nested);
      for (const SceneItem& item : all) whole.push_back(describe(item));
      for (double x = -36; x <= 36; x += 3)
        for (double y = -36; y <= 36; y += 3) {
          SCOPED_TRACE(testing::Message() << (nested ? "nested " : "") << "at " << x << "," << y);
          const AcGePoint3d p(x, y, 0);
          std::vector<std::string> expected, near;
          for (const SceneItem& item : all) {
            if (planDistance(item.primitives, p) <= kReach) expected.push_back(describe(item));
          }
          std::vector<std::string> nearWithin;
          std::size_t from = 0;
          for (const SceneItem& item : currentSpaceItemsNear(nested, p, kReach)) {
            const auto it = std::find(whole.begin() + static_cast<std::ptrdiff_t>(from), whole.end(), describe(item));
            ASSERT_NE(it, whole.end()) << describe(item) << ": not of the whole space, or out of its order";
            from = static_cast<std::size_t>(it - whole.begin()) + 1;
            if (planDistance(item.primitives, p) <= kReach) nearWithin.push_back(describe(item));
          }
          EXPECT_EQ(nearWithin, expected);
          within += static_cast<int>(expected.size());
        }
    }
    EXPECT_GT(within, 0) << "no item came within reach of a grid point";
  }

  AcDbDatabase m_db{true};
  AcDbObjectId m_inner, m_outer;
  std::vector<AcDbObjectId> m_ids;
  std::mt19937 m_random{3};
};

TEST_F(SceneIndexTest, TheItemsNearAPointAreThoseOfTheWholeSpaceThere) {
  for (int i = 0; i < 120; ++i) addRandom();
  expectSameAsTheWholeSpace();
  for (int i = 0; i < 60; ++i) editRandom();
  for (int i = 0; i < 20; ++i) addRandom();
  expectSameAsTheWholeSpace();
  setLayerOff("HIDDEN", true);
  expectSameAsTheWholeSpace();
  setLayerOff("HIDDEN", false);
  // A block grows under its references, nested ones included.
  add(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(0, 7, 0)), m_inner);
  expectSameAsTheWholeSpace();
}

}  // namespace
}  // namespace trlvhost
