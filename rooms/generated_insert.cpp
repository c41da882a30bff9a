// References of generated blocks with their attributes.
#include "rooms/generated_insert.h"

#include <cmath>

#include "objects/draw/text_styles.h"

namespace trlv {
namespace {

constexpr int kConstantAttribute = 2;  // the block holds it; the reference gets none

// The definition's point is relative to the block's origin: it is turned by the reference's
// rotation, then moved to the insertion point. With a quarter turn at 100,50 the point 10,0 lands
// on 100,60. The height z is the insertion point's.
void writeAttribute(const AttributeDefinition& a, const Point3& at, double rotation) {
  const double c = std::cos(rotation), s = std::sin(rotation);
  const Point3 point{at.x + c * a.point.x - s * a.point.y, at.y + s * a.point.x + c * a.point.y, at.z};
  const char* style = a.style.c_str();
  // The justification packs two codes in one number, vertical times 100 plus horizontal: 201 gives
  // 1 for group 72 and 2 for group 74.
  ResbufPtr attribute(acutBuildList(
      RTDXF0, "ATTRIB", 2, a.tag.c_str(), 1, a.defaultValue.c_str(), 8, a.layer.c_str(), 40, a.height, 10,
      &point.x, 11, &point.x, 50, a.rotation + rotation, 41, getTextStyleWidth(style), 51,
      getTextStyleOblique(style), 7, style, 70, a.flags, 72, a.justification % 100, 74, a.justification / 100, 0));
  (void)acdbEntMake(attribute.get());  // a refused attribute is left out, the others go on
}

}  // namespace

// The raw xdata pointer gets its owner here, so it must not be freed or used by the caller
// afterwards, even when the result is false.
bool writeGeneratedInsert(const ObjectContext& generated, const std::string& layer, double rotation, resbuf* xdata) {
  return insertGeneratedBlock(generated, {layer, rotation, generated.scale}, ResbufPtr(xdata));
}

bool insertGeneratedBlock(const ObjectContext& generated, const InsertPlacement& placement,
                          ResbufPtr xdata) {
  const Point3& at = generated.insertionPoint;
  const double rotation = placement.rotation;
  const double* scale = placement.scale.data();
  // Group 66 set to 1 announces that attributes follow, so the ATTRIBs and the SEQEND must come
  // directly after this entity.
  ResbufPtr insert(acutBuildList(RTDXF0, "INSERT", 2, generated.blockName.c_str(), 8,
                                 placement.layer.c_str(), 10, &at.x, 50, rotation, 41, scale[0],
                                 42, scale[1], 43, scale[2], 66,
                                 generated.attributes.empty() ? 0 : 1, -3, 0));
  resbuf* last = insert.get();
  while (last->rbnext != nullptr) last = last->rbnext;
  last->rbnext = xdata.release();
  // Without the INSERT the attributes would have no reference to belong to, so nothing more is
  // made.
  if (acdbEntMake(insert.get()) != RTNORM) return false;
  if (generated.attributes.empty()) return true;
  for (const AttributeDefinition& a : generated.attributes) {
    if ((a.flags & kConstantAttribute) == 0) writeAttribute(a, at, rotation);
  }
  ResbufPtr end(acutBuildList(RTDXF0, "SEQEND", 0));
  (void)acdbEntMake(end.get());  // the host closes an unended sequence itself
  return true;
}

}  // namespace trlv
