// Entity getters over acdbEntGet and the entity classes.
#include "core/geometry/entity_access.h"

#include <strings.h>

#include <cstdlib>

#include "core/geometry/resbuf_helpers.h"
#include "core/geometry/xdata_names.h"
#include "dbapi.h"

namespace trlv {
namespace {

// Reads entities in two ways: most getters fetch the entity's data as a resbuf list and pick
// values out of it by group code, while arcs and highlighting open the database object itself. The
// lists sit in ResbufPtr holders, so an early return needs no clean-up, but an opened object has
// to be closed by hand before the function returns. The getters for lines and 3D faces share one
// checked copy of consecutive point groups. Effective colour goes from the entity to its layer's
// record.
constexpr int kByLayer = 256;
constexpr const char* kTemporaryObjectName = "$$TEMP$$__$$";

ResbufPtr entityData(const ads_name entity) { return ResbufPtr(acdbEntGet(entity)); }

bool isType(resbuf* data, const char* type) {
  resbuf* node = findGroup(data, 0);
  return node != nullptr && node->resval.rstring != nullptr &&
         strcasecmp(node->resval.rstring, type) == 0;
}

Point3 toPoint(const resbuf* node) {
  return {node->resval.rpoint[0], node->resval.rpoint[1], node->resval.rpoint[2]};
}

// The points of the groups first, first + 1, ... of an entity of that type.
bool copyPoints(const ads_name entity, const char* type, int first, int count, Point3* points) {
  ResbufPtr data = entityData(entity);
  if (!data || !isType(data.get(), type)) return false;
  // All the groups are looked up before the first point is written, so a false return leaves the
  // caller's array untouched. For a LINE the groups are 10 and 11, for a 3DFACE 10 to 13.
  for (int i = 0; i < count; ++i) {
    if (findGroup(data.get(), first + i) == nullptr) return false;
  }
  for (int i = 0; i < count; ++i) points[i] = toPoint(findGroup(data.get(), first + i));
  return true;
}

// The absolute colour of the layer's record; 256 when the layer is not found.
int layerColour(const char* layer) {
  ResbufPtr record(acdbTblSearch("LAYER", layer, 0));
  if (!record) return kByLayer;
  resbuf* colour = findGroup(record.get(), 62);
  // The layer table stores the colour of a layer that is off as a negative number, so -3 has to
  // come back as 3.
  return colour != nullptr ? std::abs(colour->resval.rint) : kByLayer;
}

}  // namespace

ResbufPtr getAppXData(const ads_name entity, const char* appName) {
  ResbufPtr apps(acutBuildList(RTSTR, appName, 0));
  ResbufPtr data(acdbEntGetX(entity, apps.get()));
  // acdbEntGetX returns the entity's ordinary groups even when it carries no data for the
  // application, so a list alone proves nothing; group 1001, which opens an application's data,
  // does.
  if (!data || findGroup(data.get(), 1001) == nullptr) return nullptr;
  return data;
}

bool getLinePoints(const ads_name entity, Point3 points[2]) {
  return copyPoints(entity, "LINE", 10, 2, points);
}

bool get3dFacePoints(const ads_name entity, Point3 points[4]) {
  return copyPoints(entity, "3DFACE", 10, 4, points);
}

bool getCircle(const ads_name entity, ArcData& arc) {
  ResbufPtr data = entityData(entity);
  if (!data || !isType(data.get(), "CIRCLE")) return false;
  resbuf* centre = findGroup(data.get(), 10);
  resbuf* radius = findGroup(data.get(), 40);
  // Both groups are checked before arc is changed, so a failed read leaves it whole.
  if (centre == nullptr || radius == nullptr) return false;
  arc.centre = toPoint(centre);
  arc.radius = radius->resval.rreal;
  return true;
}

bool getArcData(const ads_name entity, ArcData& arc, Point3* normal) {
  AcDbObjectId id;
  if (acdbGetObjectId(id, entity) != Acad::eOk) return false;
  AcDbArc* opened = nullptr;
  // Opening as AcDbArc is also the type test: it fails for an object of another class, and nothing
  // is then open to close.
  if (acdbOpenObject(opened, id, AcDb::kForRead) != Acad::eOk) return false;
  AcGePoint3d centre = opened->center();
  arc.centre = {centre.x, centre.y, centre.z};
  arc.radius = opened->radius();
  arc.startAngle = opened->startAngle();
  arc.endAngle = opened->endAngle();
  if (normal != nullptr) {
    AcGeVector3d n = opened->normal();
    *normal = {n.x, n.y, n.z};
  }
  opened->close();
  return true;
}

void getEntityTypeColor(const ads_name entity, std::string& type, int* colour) {
  type.clear();
  ResbufPtr data = entityData(entity);
  if (data) {
    resbuf* node = findGroup(data.get(), 0);
    if (node != nullptr && node->resval.rstring != nullptr) type = node->resval.rstring;
  }
  if (colour == nullptr) return;
  resbuf* own = data ? findGroup(data.get(), 62) : nullptr;
  // acdbEntGet leaves group 62 out for a BYLAYER entity, so a missing group and a stored 256 both
  // go on to the layer.
  if (own != nullptr && own->resval.rint != kByLayer) {
    *colour = std::abs(own->resval.rint);
    return;
  }
  resbuf* layer = data ? findGroup(data.get(), 8) : nullptr;
  *colour = layer != nullptr && layer->resval.rstring != nullptr ? layerColour(layer->resval.rstring)
                                                                : 0;
}

int getParametricTypeCode(const ads_name entity) {
  ResbufPtr data = getAppXData(entity, xdata::kParameters);
  if (!data) return -1;
  resbuf* app = findXDataApp(data.get(), xdata::kParameters);
  // The object's data begins with the definition name and the parameter-set name; the type
  // code follows them.
  resbuf* definition = app != nullptr ? app->rbnext : nullptr;
  // Each step passes a null on, so a list that ends early shows up as a null typeCode.
  resbuf* setName = definition != nullptr ? definition->rbnext : nullptr;
  resbuf* typeCode = setName != nullptr ? setName->rbnext : nullptr;
  // A typeCode that is not null proves that definition and setName are not null either, so their
  // types can be read without further checks.
  if (typeCode == nullptr || definition->restype != 1000 || setName->restype != 1000 ||
      typeCode->restype != 1070)
    return -1;
  if (definition->resval.rstring != nullptr &&
      strcasecmp(definition->resval.rstring, kTemporaryObjectName) == 0)
    return -1;
  return typeCode->resval.rint;
}

void highlightEntity(const ads_name entity, bool unhighlight) {
  AcDbObjectId id;
  if (acdbGetObjectId(id, entity) != Acad::eOk) return;
  AcDbEntity* opened = nullptr;
  if (acdbOpenAcDbEntity(opened, id, AcDb::kForRead) != Acad::eOk) return;
  // Highlighting is display only; a refusal leaves the display as it was.
  (void)(unhighlight ? opened->unhighlight() : opened->highlight());
  // The object must be closed whatever the highlight call answered, or it would stay open for
  // reading.
  opened->close();
}

}  // namespace trlv
