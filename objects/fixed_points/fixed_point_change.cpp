// FIXEDPCH: another fixed point of an object chosen with the marker jig and given to other
// objects of the same definition. Only the stored index and point change, in the
// definition's coordinates: the block is not rebuilt.
#include <strings.h>

#include <algorithm>
#include <string>

#include "core/commands/command_handlers.h"
#include "core/geometry/matrix4.h"
#include "core/geometry/resbuf_helpers.h"
#include "core/geometry/xdata_names.h"
#include "core/records/setup_record.h"
#include "objects/definitions/definition_files.h"
#include "objects/expressions/expressions.h"
#include "objects/fixed_points/fixed_points.h"
#include "objects/object_selection.h"
#include "objects/object_values.h"
#include "objects/parameters/parameter_sections.h"
#include "objects/parameters/stored_parameters.h"
#include "objects/parameters/system_parameters.h"
#include "objects/placement/entity_pick.h"
#include "objects/placement/placement_jigs_marks.h"
#include "objects/placement/placement_sections.h"
#include "objects/records/drawing_values.h"
#include "objects/records/xdata_reader.h"

namespace trlv {
namespace {

constexpr int kMarkersShownVar = 261;  // SET_PFISSOATTIVO

// The picked object's data with all applications and its parameters group found in it.
struct PickedObject {
  ads_name entity{0, 0};
  ResbufPtr data;
  StoredParameterItems items;
};

bool pickObject(PickedObject& picked) {
  for (;;) {
    if (!pickEntity("\nSelect the object which you want change the fixed point:", picked.entity)) {
      return false;
    }
    picked.data = readAllData(picked.entity);
    picked.items = findStoredParameters(picked.data.get(), xdata::kParameters);
    if (picked.items.fixedPoint != nullptr) return true;
    acutPrintf("\nThe selected entity is not a parametric object");
  }
}

// The object's stored values given to the records the context has for their numbers.
void copyStoredValues(const resbuf* data, ObjectContext& context) {
  XdataReader reader(data, xdata::kParameters);
  StoredObjectHead head;
  if (readObjectHead(reader, head)) readStoredValues(context, reader);
}

int fixedPointCount(const ObjectContext& context) {
  int count = 0;
  for (const PointNode* node = context.fixedPoints.get(); node != nullptr; node = node->next) {
    ++count;
  }
  return count;
}

// The context with its parameters evaluated and its fixed points read, the object's stored
// point current; null when the definition or the stored point cannot be had.
ObjectContextPtr loadFixedPoints(const PickedObject& picked) {
  const std::string name = storedFile(picked.items);
  ObjectContextPtr context = createObjectContext(name);
  if (loadObjectDefinitionFile(*context, name) < 1) {
    acutPrintf("\nI cannot find the object definition file :%s", context->definitionFile.c_str());
    return freeObjectContext(std::move(context));
  }
  const double unitFactor = setupNumber(setupvar::kUnitFactor);
  if (parseVarSection(false, *context) != 0) return freeObjectContext(std::move(context));
  loadSystemParameters(*context);
  copyStoredValues(picked.data.get(), *context);
  evaluateComputedParameters(context->parameters, unitFactor, nullptr);
  parseFixpSection(*context, true);
  context->fixedPointIndex = std::max<int>(1, picked.items.fixedPointIndex != nullptr
                                                   ? picked.items.fixedPointIndex->resval.rint
                                                   : 1);
  if (fixedPointCount(*context) < context->fixedPointIndex) {
    return freeObjectContext(std::move(context));
  }
  return context;
}

// Insertion point times rotation about z times the scale factors of the reference.
Matrix4 objectPlacement(const resbuf* data) {
  resbuf* list = const_cast<resbuf*>(data);
  auto real = [&](int code, double fallback) {
    const resbuf* rb = findGroup(list, code);
    return rb != nullptr ? rb->resval.rreal : fallback;
  };
  const resbuf* at = findGroup(list, 10);
  const Point3 insertion =
      at != nullptr ? Point3{at->resval.rpoint[0], at->resval.rpoint[1], at->resval.rpoint[2]}
                    : Point3{};
  Matrix4 move, turn, scale, turned, m;
  translationMatrix(move, insertion);
  rotationMatrixZ(turn, real(50, 0.0));
  scalingMatrix(scale, {real(41, 1.0), real(42, 1.0), real(43, 1.0)});
  multiplyMatrix(move, turn, turned);
  multiplyMatrix(turned, scale, m);
  return m;
}

void storeFixedPoint(StoredParameterItems& items, int index, const Point3& point) {
  items.fixedPointIndex->resval.rint = static_cast<short>(index);
  items.fixedPoint->resval.rpoint[0] = point.x;
  items.fixedPoint->resval.rpoint[1] = point.y;
  items.fixedPoint->resval.rpoint[2] = point.z;
}

// The other selected objects of the definition get the index and point; the count of those
// of another definition.
int assignToOthers(const std::string& definition, int index, const Point3& point) {
  EntityList others;
  if (!selectWithPrompt("Select other objects of the same type, to which you want assign the "
                        "same fixed point:",
                        others)) {
    return 0;
  }
  int different = 0;
  for (const EntityRef& other : others) {
    ResbufPtr data = readAllData(other.name);
    StoredParameterItems items = findStoredParameters(data.get(), xdata::kParameters);
    if (items.fixedPoint == nullptr || strcasecmp(storedFile(items), definition.c_str()) != 0) {
      ++different;
      continue;
    }
    storeFixedPoint(items, index, point);
    // An object the host refuses to change keeps its point; the others are done all the same.
    (void)acdbEntMod(data.get());
  }
  return different;
}

// The drag loop: the count of objects of another definition after a save, -1 when cancelled.
int chooseFixedPoint(PickedObject& picked, ObjectContext& context) {
  Point3 current;
  int kind = 0;
  currentFixedPoint(context, current, kind);
  const Matrix4 placement = objectPlacement(picked.data.get());
  AJIG_SPFISSI jig;
  transformPoint(placement, current, jig.preview->centre);
  for (;;) {
    jig.setDispPrompt("\nEnter to save and exit[Next fixed point]:");
    const AcEdJig::DragStatus status = jig.drag();
    if (status == AcEdJig::kCancel) return -1;
    if (status == AcEdJig::kKW1) {
      Point3 next;
      nextFixedPoint(current, context, next, kind);
      current = next;
      transformPoint(placement, current, jig.preview->centre);
      continue;
    }
    if (status != AcEdJig::kNull) continue;
    const std::string definition = storedFile(picked.items);
    storeFixedPoint(picked.items, context.fixedPointIndex, current);
    // A refused change leaves the object as it was; the others may still take the point.
    (void)acdbEntMod(picked.data.get());
    return assignToOthers(definition, context.fixedPointIndex, current);
  }
}

}  // namespace

void cmd_FIXEDPCH() {
  PickedObject picked;
  if (!pickObject(picked)) return;
  ObjectContextPtr context = loadFixedPoints(picked);
  if (!context) return;
  int shown = 0;
  getSetupInt(kMarkersShownVar, shown);
  if (shown != 0) cmd_FIXEDPOFF();
  const std::string definition = storedFile(picked.items);
  const int different = chooseFixedPoint(picked, *context);
  freeObjectContext(std::move(context));
  if (shown != 0) cmd_FIXEDPON();
  if (different > 0) {
    acutPrintf("\n%d objects hadn't been of the same type of the first one selected  (%s).",
               different, definition.c_str());
  }
}

}  // namespace trlv
