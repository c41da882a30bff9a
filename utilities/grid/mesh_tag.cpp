// Generating and inserting the tags of the structural grid.
#include "utilities/grid/mesh_tag.h"

#include "core/geometry/quiet_command.h"
#include "core/geometry/sysvar_helpers.h"
#include "core/records/setup_record.h"
#include "edapi.h"
#include "objects/commands/object_routines.h"
#include "objects/draw/text_styles.h"
#include "objects/object_context.h"
#include "objects/parameters/parameters.h"
#include "objects/parameters/system_parameters.h"
#include "utilities/grid/mesh_settings.h"

namespace trlv {
namespace {

constexpr const char* kTagDefinition = "key_etiMaglia";
constexpr int kConstantAttribute = 2;

// The generated block, set up with the tag's values; null when it was not made.
ObjectContextPtr generateTag(const Point3& point, MeshTagSide side, const std::string& label,
                             const MeshTagLook& look, double floorElevation) {
  ObjectContextPtr context = createObjectContext(kTagDefinition);
  // The caller supplies every value: nothing is asked.
  context->offerModifyReplace = true;
  context->mode = kInsertMode;
  loadSystemParameters(*context);
  setSystemValue(20, static_cast<double>(side), context->parameters);
  setSystemText(21, label, context->parameters);
  setSystemText(22, look.style, context->parameters);
  setSystemValue(23, look.height, context->parameters);
  setSystemValue(24, look.labelWidth, context->parameters);
  context->insertionPoint = point;
  const double floorBefore = setupReal(meshvar::kFloorElevation);
  setSetupReal(meshvar::kFloorElevation, floorElevation);
  // A block-only object: the engine makes the block and leaves the reference to the caller.
  // The definition's declarations keep the values given here.
  (void)insertParametricObject(*context, nullptr, nullptr, false);
  setSetupReal(meshvar::kFloorElevation, floorBefore);
  if (context->blockName.empty()) return freeObjectContext(std::move(context));
  return context;
}

bool isShown(const AttributeDefinition& a) { return (a.flags & kConstantAttribute) == 0; }

// The reference and, when an attribute is not constant, its attributes and the SEQEND.
void insertTag(const ObjectContext& tag, const Point3& point) {
  bool attributes = false;
  for (const AttributeDefinition& a : tag.attributes) attributes = attributes || isShown(a);
  const double* scale = tag.scale.data();
  ResbufPtr insert(acutBuildList(RTDXF0, "INSERT", 2, tag.blockName.c_str(), 8, tag.drawLayerLine.c_str(), 10,
                                 &point.x, 50, 0.0, 41, scale[0], 42, scale[1], 43, scale[2], 66, attributes ? 1 : 0,
                                 0));
  if (acdbEntMake(insert.get()) != RTNORM || !attributes) return;
  for (const AttributeDefinition& a : tag.attributes) {
    if (!isShown(a)) continue;
    const Point3 at{point.x + a.point.x, point.y + a.point.y, point.z};
    const char* style = a.style.c_str();
    ResbufPtr attribute(acutBuildList(
        RTDXF0, "ATTRIB", 2, a.tag.c_str(), 1, a.defaultValue.c_str(), 8, a.layer.c_str(), 40, a.height, 10,
        &at.x, 11, &at.x, 50, a.rotation, 41, getTextStyleWidth(style), 51, getTextStyleOblique(style), 7, style,
        70, a.flags, 72, a.justification % 100, 74, a.justification / 100, 0));
    // A refused attribute leaves the others; the SEQEND below still ends the reference.
    (void)acdbEntMake(attribute.get());
  }
  ResbufPtr end(acutBuildList(RTDXF0, "SEQEND", 0));
  (void)acdbEntMake(end.get());  // the reference stands even if its SEQEND is refused
}

}  // namespace

void makeMeshTag(const Point3& point, MeshTagSide side, const std::string& label, const MeshTagLook& look,
                 double floorElevation) {
  ObjectContextPtr tag = generateTag(point, side, label, look, floorElevation);
  if (!tag) return;
  insertTag(*tag, point);
  {
    ScopedIntSysVar regen("REGENMODE", 0);
    // Locking the tag's layer is the look the grid asks for; a refusal leaves it unlocked.
    (void)runQuietCommand(RTSTR, "_-LAYER", RTSTR, "_LO", RTSTR, tag->drawLayerLine.c_str(), RTSTR, "");
  }
  freeObjectContext(std::move(tag));
}

}  // namespace trlv
