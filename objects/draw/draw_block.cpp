// generateDrawBlock: the block header, the keyword loop, the marker, the block's name read
// back, and the hatches.
#include "objects/draw/draw_block.h"

#include <strings.h>

#include <iterator>

#include "adsapi.h"
#include "edapi.h"
#include "objects/draw/draw_array.h"
#include "objects/draw/draw_primitives.h"
#include "objects/draw/draw_rotate.h"
#include "objects/fixed_points/fixed_point_marker.h"
#include "objects/fixed_points/fixed_points.h"
#include "objects/records/drawing_values.h"

namespace trlv {
namespace {

// Builds the anonymous block that holds an object's drawing. generateDrawBlock opens the block,
// drawKeywords hands each keyword line to its primitive until END, the fixed point marker is added
// if the setup asks for it, and ENDBLK closes the block. Whatever is made in between becomes part
// of the block. The name is known only after the closing, so storing it in the context and
// building the hatches come last. Negative results are failure codes.
constexpr int kDefinitionEnded = -1000;
// Keeps ARRAY codes apart from the other results: -1 to -27 become -101 to -127, clear of the
// keyword codes -2 to -14.
constexpr int kArrayCodeShift = 100;
constexpr int kFixedPointSizeVar = 256;    // SET_DIMQPFISSO
constexpr int kFixedPointMarkerVar = 261;  // SET_PFISSOATTIVO
constexpr std::size_t kBlockNameChars = 260;

using Primitive = int (*)(ObjectContext&, const PXR_LAYERC&);

struct Keyword {
  const char* name;
  // Returned in place of the primitive's own negative result. SPOLIG and LWPLINE share -14, so
  // that code does not tell them apart.
  int failureCode;
  Primitive draw;
};

// The top level passes the group filter to every primitive.
const Keyword kKeywords[] = {
    {"ROTATE", -2, [](ObjectContext& c, const PXR_LAYERC& l) { return drawRotateBlock(c, l); }},
    {"PFACE", -3, [](ObjectContext& c, const PXR_LAYERC& l) { return drawPfacePrimitive(c, l); }},
    {"3DFACE", -4,
     [](ObjectContext& c, const PXR_LAYERC& l) { return draw3dFacePrimitive(c, l, true); }},
    {"LINE", -5, [](ObjectContext& c, const PXR_LAYERC& l) { return drawLinePrimitive(c, l, true); }},
    {"CIRCLE", -6,
     [](ObjectContext& c, const PXR_LAYERC& l) { return drawCirclePrimitive(c, l, true); }},
    {"ARC", -7, [](ObjectContext& c, const PXR_LAYERC& l) { return drawArcPrimitive(c, l, true); }},
    {"TEXT", -8, [](ObjectContext& c, const PXR_LAYERC& l) { return drawTextPrimitive(c, l, true); }},
    {"HATCH", -9, [](ObjectContext& c, const PXR_LAYERC& l) { return readHatchPrimitive(c, l, true); }},
    {"DIM", -10, [](ObjectContext& c, const PXR_LAYERC& l) { return drawDimPrimitive(true, c, l); }},
    {"ATTDEF", -11,
     [](ObjectContext& c, const PXR_LAYERC& l) { return drawAttdefPrimitive(c, l, true); }},
    {"TEXTNS", -12, [](ObjectContext& c, const PXR_LAYERC& l) { return drawTextNsPrimitive(c, l); }},
    {"PLINE", -13, [](ObjectContext& c, const PXR_LAYERC& l) { return drawPlinePrimitive(c, l); }},
    {"SPOLIG", -14, [](ObjectContext& c, const PXR_LAYERC& l) { return drawSpoligPrimitive(c, l); }},
    {"LWPLINE", -14,
     [](ObjectContext& c, const PXR_LAYERC& l) { return drawLwplinePrimitive(c, l, true); }},
};

// Ignores case and returns a pointer into the static table, or null for an unknown word, which
// drawKeywords passes over.
const Keyword* findKeyword(const std::string& word) {
  for (const Keyword& keyword : kKeywords) {
    if (strcasecmp(keyword.name, word.c_str()) == 0) return &keyword;
  }
  return nullptr;
}

// The keyword loop: positive when END was reached, else the failure code.
int drawKeywords(ObjectContext& context, const PXR_LAYERC& catalogue) {
  int result = 1;
  std::string word;
  while (result > 0) {
    if (readDefinitionLine(word, kKeywordChars, *context.lines, false) == nullptr) {
      // The lines ran out before END.
      return kDefinitionEnded;
    }
    if (strcasecmp(word.c_str(), "END") == 0) return result;
    if (strcasecmp(word.c_str(), "ARRAY") == 0) {
      Point3 zero;
      int r = drawArrayBlock(zero, zero, 0.0, true, context, catalogue);
      // The loop goes on only while the result is positive, so a block that succeeded must return
      // more than 0.
      result = r < 0 ? r - kArrayCodeShift : r;
    } else if (const Keyword* keyword = findKeyword(word)) {
      if (keyword->draw(context, catalogue) < 0) result = keyword->failureCode;
    }
  }
  return result;
}

bool hasNoMarker(int type) {
  // The label types are tested as a range, so the result depends on the order of the type values:
  // one placed between these two would lose its marker as well.
  return type == kBlockOnly || (type >= kLabel && type <= kProgressiveLabel);
}

// A coordinate of the fixed point back in the definition's units (FIXP scaled it).
double unscaled(double value, double scale) { return scale != 0.0 ? value / scale : value; }

}  // namespace

void drawFixedPointMarker(ObjectContext& context, const PXR_LAYERC& catalogue) {
  if (hasNoMarker(context.objectType)) return;
  std::string layer = kFixedPointLayer;
  // The layer is prepared before the lines that name it.
  makeCatalogueLayer(layer, catalogue, false, 0.0, true, nullptr);
  Point3 fixed;
  int kind = 0;
  currentFixedPoint(context, fixed, kind);
  // The fixed point arrives scaled and is divided back: 50 at scale 2 gives 25. A scale of 0
  // leaves the coordinate as it is.
  const MarkerLines lines =
      fixedPointMarkerLines(unscaled(fixed.x, context.scale[0]),
                            unscaled(fixed.y, context.scale[1]), setupNumber(kFixedPointSizeVar));
  for (const auto& [from, to] : lines) {
    // Colour 256 is BYLAYER, so the marker follows its layer's colour.
    makeEntity(acutBuildList(RTDXF0, "LINE", 8, layer.c_str(), 62, 256, 10, &from.x, 11, &to.x,
                             39, 0.0, 0));
  }
}

int generateDrawBlock(ObjectContext& context, const PXR_LAYERC& catalogue) {
  Point3 origin;
  // The name *U with flag 1 asks AutoCAD for an anonymous block and leaves the choice of its full
  // name to AutoCAD.
  if (!makeEntity(acutBuildList(RTDXF0, "BLOCK", 2, "*U", 8, "0", 70, 1, 10, &origin.x, 0))) {
    return -1;
  }
  int result = drawKeywords(context, catalogue);
  if (result > 0 && setupNumber(kFixedPointMarkerVar) != 0.0) {
    drawFixedPointMarker(context, catalogue);
  }
  // Written even after a failed keyword, because a block left open would take in the entities made
  // next.
  bool closed = makeEntity(acutBuildList(RTDXF0, "ENDBLK", 0));
  if (result < 0) return result;
  char name[kBlockNameChars] = "";
  // After ENDBLK, acedGetInput gives the name that AutoCAD assigned; without it the block could
  // not be inserted, so this counts as failure.
  if (!closed || acedGetInput(name, sizeof name) != RTNORM) return -1;
  context.blockName = name;
  // Runs on the closed block, which it finds by name.
  buildBlockHatches(context, name);
  return result;
}

}  // namespace trlv
