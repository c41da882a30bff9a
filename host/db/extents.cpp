// Bounding boxes, and the drawing extents grown by written entities (or measured once after a
// file is read).
#include <algorithm>
#include <limits>

#include "db/database_events.h"
#include "db/database_store.h"

namespace {

// Grows boxes point by point and merges the boxes of written entities into the drawing extents in
// the store. While extentsDeferred is set, noteExtentsOf skips that work and settleExtents has the
// database measure instead.
constexpr double kHuge = std::numeric_limits<double>::max();

AcGePoint3d transformed(const AcGeMatrix3d& m, const AcGePoint3d& p) {
  AcGePoint3d out;
  for (int row = 0; row < 3; ++row) {
    out[row] = m(row, 0) * p.x + m(row, 1) * p.y + m(row, 2) * p.z + m(row, 3);
  }
  return out;
}

}  // namespace

// Starts inside out, so the first point added becomes both the minimum and the maximum.
AcDbExtents::AcDbExtents() : m_min(kHuge, kHuge, kHuge), m_max(-kHuge, -kHuge, -kHuge) {}

AcDbExtents::AcDbExtents(const AcGePoint3d& minPoint, const AcGePoint3d& maxPoint)
    : AcDbExtents() {
  // Adding the points one by one lets the two corners come in any order.
  addPoint(minPoint);
  addPoint(maxPoint);
}

// Testing x is enough because addPoint updates all three axes together.
bool AcDbExtents::isEmpty() const { return m_min.x > m_max.x; }

void AcDbExtents::addPoint(const AcGePoint3d& p) {
  for (int i = 0; i < 3; ++i) {
    m_min[i] = std::min(m_min[i], p[i]);
    m_max[i] = std::max(m_max[i], p[i]);
  }
}

void AcDbExtents::addExt(const AcDbExtents& other) {
  // An empty box holds huge corners that would stretch this one to the limits.
  if (other.isEmpty()) return;
  addPoint(other.m_min);
  addPoint(other.m_max);
}

void AcDbExtents::transformBy(const AcGeMatrix3d& m) {
  if (isEmpty()) return;
  AcDbExtents box;
  // The three bits of corner choose max or min per axis: 5 is binary 101, so max x, min y, max z.
  // All eight are needed because a rotation can make any corner an extreme.
  for (int corner = 0; corner < 8; ++corner) {
    AcGePoint3d p((corner & 1) ? m_max.x : m_min.x, (corner & 2) ? m_max.y : m_min.y,
                  (corner & 4) ? m_max.z : m_min.z);
    box.addPoint(transformed(m, p));
  }
  *this = box;
}

namespace trlvhost {

void noteExtentsOf(AcDbDatabase::Store& store, const AcDbObject& object) {
  if (store.extentsDeferred) return;
  const AcDbEntity* entity = AcDbEntity::cast(&object);
  if (entity == nullptr || entity->isErased()) return;
  AcDbObjectId space = entity->ownerId();
  // Entities inside other block definitions do not count directly towards the drawing extents.
  if (space.isNull() || (space != store.ids.modelSpace && space != store.ids.paperSpace)) return;
  AcDbExtents box;
  if (entity->getGeomExtents(box) == Acad::eOk) store.extents.addExt(box);
}

void deferExtents(AcDbDatabase& db) { db.store().extentsDeferred = true; }

void settleExtents(AcDbDatabase& db) {
  if (db.store().extentsDeferred) db.updateExt(true);
}

}  // namespace trlvhost
