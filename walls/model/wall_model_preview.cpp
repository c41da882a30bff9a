// The wall-model preview: what it draws, and its short stay in model space.
#include "core/geometry/working_database.h"
#include "walls/drawing/wall_preview_entities.h"
#include "walls/model/floor_walls_model.h"
#include "walls/model/wall_model.h"

namespace trlv {
namespace {

// Draws the model as a temporary entity: flagged faces first, then unpaired sides, then both sides
// of each pair. showWallPreview adds the entity to model space and returns the id that
// eraseWallPreview later takes. The entity reads the caller's own lists whenever the host draws
// it, so no node may be freed while the preview can still be drawn.
constexpr std::uint16_t kExternalFaceColour = 8;

void drawLine(AcGiWorldDraw* mode, const Point3& a, const Point3& b, int colour) {
  mode->subEntityTraits().setColor(static_cast<std::uint16_t>(colour));
  const AcGePoint3d points[2] = {{a.x, a.y, a.z}, {b.x, b.y, b.z}};
  mode->geometry().polyline(2, points);
}

// One flagged segment is enough for the whole face to be drawn, from face start to face end.
bool isExternal(const WallFace* face) {
  for (const FaceSegment* s = face->segments; s != nullptr; s = s->next) {
    if (s->external != 0) return true;
  }
  return false;
}

}  // namespace

bool TRLV_MUROESTERNO::worldDraw(AcGiWorldDraw* mode) {
  for (const WallFace* f = faces; f != nullptr; f = f->next) {
    if (isExternal(f)) drawLine(mode, f->start, f->end, kExternalFaceColour);
  }
  for (const WallSide* s = sides; s != nullptr; s = s->next) drawLine(mode, s->start, s->end, s->colour);
  for (const WallPair* p = pairs; p != nullptr; p = p->next) {
    drawLine(mode, p->side->start, p->side->end, p->side->colour);
    drawLine(mode, p->partner->start, p->partner->end, p->partner->colour);
  }
  // True tells the host that the drawing is complete and needs no separate pass per viewport.
  return true;
}

AcDbObjectId showWallPreview(WallFace* faces, WallSide* sides, WallPair* pairs) {
  // Without its runtime class the host could not tell what the entity is.
  if (TRLV_MUROESTERNO::desc() == nullptr) return {};
  AcDbDatabase* db = workingDatabase();
  AcDbBlockTableRecord* space = nullptr;
  if (db == nullptr || acdbOpenObject(space, db->modelSpaceId(), AcDb::kForWrite) != Acad::eOk) return {};
  auto* preview = new TRLV_MUROESTERNO;
  preview->faces = faces;
  preview->sides = sides;
  preview->pairs = pairs;
  AcDbObjectId id;
  // Once appended, the entity belongs to the database and is only closed here; a refused one still
  // belongs to this function, which deletes it and returns a null id.
  if (space->appendAcDbEntity(id, preview) == Acad::eOk) {
    preview->close();
  } else {
    delete preview;
    id = AcDbObjectId();
  }
  space->close();
  return id;
}

void eraseWallPreview(const AcDbObjectId& preview) {
  AcDbEntity* entity = nullptr;
  if (preview.isNull() || acdbOpenObject(entity, preview, AcDb::kForWrite) != Acad::eOk) return;
  // An open entity of the drawing can always be erased.
  (void)entity->erase();
  entity->close();
}

}  // namespace trlv
