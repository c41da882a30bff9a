// The plan boxes of what the entities of the layouts draw, by database.
#include "ed/scene_index.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <unordered_map>
#include <unordered_set>

#include "ed/drawn_geometry.h"
#include "ed/pick_geometry.h"

namespace trlvhost {
namespace {

struct PlanBox {
  double minX = 0.0, minY = 0.0, maxX = 0.0, maxY = 0.0;
  bool empty = true;
  void add(double x, double y) {
    if (empty) {
      minX = maxX = x, minY = maxY = y, empty = false;
      return;
    }
    minX = std::min(minX, x), maxX = std::max(maxX, x);
    minY = std::min(minY, y), maxY = std::max(maxY, y);
  }
  bool near(const AcGePoint3d& p, double reach) const {
    return !empty && p.x >= minX - reach && p.x <= maxX + reach && p.y >= minY - reach && p.y <= maxY + reach;
  }
};

std::uint64_t keyOf(AcDbObjectId id) { return id.handle().value(); }

// The box of every piece the entity draws: whole circles for arcs, which only widens it.
PlanBox drawnBox(AcDbEntity& entity) {
  CollectingWorldDraw collector;
  // What worldDraw answers (viewport-dependent drawing) does not matter headless.
  (void)entity.worldDraw(&collector);
  PlanBox box;
  for (const DrawnPrimitive& primitive : collector.primitives()) {
    for (const Piece& piece : piecesOf(primitive)) {
      if (piece.kind == Piece::Kind::Arc) {
        box.add(piece.center.x - piece.radius, piece.center.y - piece.radius);
        box.add(piece.center.x + piece.radius, piece.center.y + piece.radius);
      } else {
        box.add(piece.a.x, piece.a.y);
        box.add(piece.b.x, piece.b.y);
      }
    }
  }
  return box;
}

bool drawsBlock(const AcDbEntity& entity) {
  return AcDbBlockReference::cast(&entity) != nullptr || AcDbDimension::cast(&entity) != nullptr;
}

class SceneBoxes;
// The boxes of each database; those left at exit leave their databases first, which may be
// destroyed later and tell their reactors goodbye.
struct AllBoxes {
  std::map<const AcDbDatabase*, std::unique_ptr<SceneBoxes>> byDatabase;
  ~AllBoxes();
};
std::map<const AcDbDatabase*, std::unique_ptr<SceneBoxes>>& allBoxes() {
  static AllBoxes all;
  return all.byDatabase;
}

class SceneBoxes : public AcDbDatabaseReactor {
 public:
  explicit SceneBoxes(AcDbDatabase* db) { db->addReactor(this); }
  SceneBoxes(const SceneBoxes&) = delete;
  SceneBoxes& operator=(const SceneBoxes&) = delete;

  void objectAppended(const AcDbDatabase*, const AcDbObject* object) override { drop(object); }
  void objectUnAppended(const AcDbDatabase*, const AcDbObject* object) override { drop(object); }
  void objectReAppended(const AcDbDatabase*, const AcDbObject* object) override { drop(object); }
  void objectModified(const AcDbDatabase*, const AcDbObject* object) override { drop(object); }
  void objectErased(const AcDbDatabase*, const AcDbObject* object, bool) override { drop(object); }
  void goodbye(const AcDbDatabase* db) override {
    const_cast<AcDbDatabase*>(db)->removeReactor(this);
    allBoxes().erase(db);  // deletes this: nothing may follow
  }

  std::vector<AcDbObjectId> near(AcDbObjectId space, const AcGePoint3d& p, double reach) {
    std::vector<AcDbObjectId> found;
    AcDbBlockTableRecord* record = nullptr;
    if (acdbOpenObject(record, space, AcDb::kForRead) != Acad::eOk) return found;
    const AcDbObjectIdArray ids = record->entityIds();
    record->close();
    for (AcDbObjectId id : ids) {
      const PlanBox* box = boxOf(id);
      if (box != nullptr && box->near(p, reach)) found.push_back(id);
    }
    return found;
  }

 private:
  // The entity's box, drawn when missing; null for one that cannot be opened now (erased, or
  // open for write), which is left undrawn.
  const PlanBox* boxOf(AcDbObjectId id) {
    auto known = m_boxes.find(keyOf(id));
    if (known != m_boxes.end()) return &known->second;
    AcDbEntity* entity = nullptr;
    if (acdbOpenObject(entity, id, AcDb::kForRead) != Acad::eOk) return nullptr;
    const PlanBox box = drawnBox(*entity);
    if (drawsBlock(*entity)) m_blockDrawers.insert(keyOf(id));
    entity->close();
    return &m_boxes.emplace(keyOf(id), box).first->second;
  }

  bool isLayout(AcDbObjectId block) {
    auto known = m_layouts.find(keyOf(block));
    if (known != m_layouts.end()) return known->second;
    AcDbBlockTableRecord* record = nullptr;
    bool layout = false;
    if (acdbOpenObject(record, block, AcDb::kForRead, true) == Acad::eOk) {
      layout = record->isLayout();
      record->close();
    }
    return m_layouts.emplace(keyOf(block), layout).first->second;
  }

  void drop(const AcDbObject* object) {
    const AcDbEntity* entity = AcDbEntity::cast(object);
    if (entity != nullptr && isLayout(entity->ownerId())) {
      m_boxes.erase(keyOf(object->objectId()));
      return;
    }
    // What a block draws may have changed: every entity that draws one is drawn again.
    if (entity == nullptr && AcDbBlockTableRecord::cast(object) == nullptr) return;
    for (std::uint64_t key : m_blockDrawers) m_boxes.erase(key);
    m_blockDrawers.clear();
  }

  std::unordered_map<std::uint64_t, PlanBox> m_boxes;  // by handle
  std::unordered_set<std::uint64_t> m_blockDrawers;    // handles of boxes of block drawers
  std::unordered_map<std::uint64_t, bool> m_layouts;   // block record handle: is it a layout
};

AllBoxes::~AllBoxes() {
  for (auto& [db, boxes] : byDatabase) const_cast<AcDbDatabase*>(db)->removeReactor(boxes.get());
}

}  // namespace

std::vector<AcDbObjectId> entitiesNear(AcDbDatabase& db, AcDbObjectId space, const AcGePoint3d& p, double reach) {
  auto& all = allBoxes();
  auto found = all.find(&db);
  if (found == all.end()) found = all.emplace(&db, std::make_unique<SceneBoxes>(&db)).first;
  return found->second->near(space, p, reach);
}

}  // namespace trlvhost
