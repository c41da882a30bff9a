// DIM: a dimension built by the host's "_DIM1" in a chosen style, referred to from the
// object block by a DIMENSION of the same block; the host's own dimension is deleted.
#include <strings.h>

#include "adsapi.h"
#include "core/geometry/resbuf_helpers.h"
#include "core/geometry/sysvar_helpers.h"
#include "core/number_text.h"
#include "docapi.h"
#include "edapi.h"
#include "objects/draw/draw_primitives.h"
#include "objects/draw/draw_rotate.h"

namespace trlv {
namespace {

// Has the host's dimension command produce the geometry, then makes a DIMENSION that refers to the
// resulting block. drawDimPrimitive reads style, kind, text and points in that order, notes the
// last entity of the drawing, runs the command, and recognises its result by looking at the last
// entity again. The style set for the command is followed by a second setDimStyle with the
// previous name, on success and failure alike.
constexpr std::size_t kDimTextChars = 79;

struct DimKind {
  const char* name;
  int points;
};
// The point count also selects the branch: drawDimPrimitive takes a kind of 4 points as angular,
// so another kind with 4 points would be drawn as an angle.
const DimKind kKinds[] = {{"ALIGNED", 3}, {"ANGULAR", 4}};

const DimKind* findKind(const std::string& word) {
  for (const DimKind& kind : kKinds) {
    if (strcasecmp(kind.name, word.c_str()) == 0) return &kind;
  }
  return nullptr;
}

double realVar(const char* name, double missing) {
  resbuf value{};
  if (acedGetVar(name, &value) != RTNORM) return missing;
  // A short is widened to double, so an integer variable such as DIMDEC and a real one such as
  // DIMLFAC can share this reader.
  if (value.restype == RTSHORT) return value.resval.rint;
  return value.restype == RTREAL ? value.resval.rreal : missing;
}

// A parameter's text, or its value times DIMLFAC with DIMDEC decimals.
int parameterDimText(int number, std::string& text, const ObjectContext& context) {
  double value = 0.0;
  const ParameterRecord* record = getParameterValue(number, value, text, context.parameters);
  if (record == nullptr) return -1;
  if (record->typeLetter == 'S' || record->typeLetter == 's') return 1;
  char digits[64];
  // Mode 2 is decimal notation: a value of 2.5 with DIMLFAC 10 is written as 25, to DIMDEC places.
  acdbRToS(value * realVar("DIMLFAC", 1.0), 2, static_cast<int>(realVar("DIMDEC", 4.0)),
           digits);
  text = digits;
  return 1;
}

bool sameName(const ads_name a, const ads_name b) { return a[0] == b[0] && a[1] == b[1]; }

// The dimension the command made after the entity last: its block name; false when none.
bool madeDimension(const ads_name before, ads_name made, std::string& blockName) {
  // An unchanged last entity means the command made nothing; without this test an older dimension
  // could be taken for the new one and deleted by the caller.
  if (acdbEntLast(made) != RTNORM || sameName(made, before)) return false;
  ResbufPtr data(acdbEntGet(made));
  const resbuf* type = findGroup(data.get(), 0);
  const resbuf* block = findGroup(data.get(), 2);
  if (type == nullptr || strcasecmp(type->resval.rstring, "DIMENSION") != 0 || block == nullptr) {
    return false;
  }
  // Set only once every check has passed, so a non-empty name tells the caller that made is a
  // dimension it has to delete.
  blockName = block->resval.rstring;
  return true;
}

void setDimStyle(const std::string& name) {
  ScopedIntSysVar echo("CMDECHO", 0);
  acedCommand(RTSTR, "_DIMSTYLE", RTSTR, "", RTSTR, name.c_str(), 0);
}

int runDim1(const std::string& kind, bool angular, const Point3* p, const std::string& text) {
  ScopedIntSysVar echo("CMDECHO", 0);
  // The underscore lets a localised host accept the English option name.
  std::string option = "_" + kind;
  if (angular) {
    return acedCommand(RTSTR, "_DIM1", RTSTR, option.c_str(), RTSTR, "", RT3DPOINT, &p[0].x,
                       RT3DPOINT, &p[1].x, RT3DPOINT, &p[2].x, RT3DPOINT, &p[3].x, RTSTR,
                       text.c_str(), RTSTR, "", 0);
  }
  return acedCommand(RTSTR, "_DIM1", RTSTR, option.c_str(), RT3DPOINT, &p[0].x, RT3DPOINT,
                     &p[1].x, RT3DPOINT, &p[2].x, RTSTR, text.c_str(), 0);
}

// Group 2 names the block the host drew, so both dimensions show the same geometry. Group 70 is 1
// for aligned and 2 for angular; p[3] is read only in the angular case.
bool makeBlockDimension(const std::string& block, const std::string& style,
                        const std::string& layer, bool angular, const Point3* p) {
  const char* b = block.c_str();
  const char* s = style.c_str();
  const char* l = layer.c_str();
  if (angular) {
    return makeEntity(acutBuildList(RTDXF0, "DIMENSION", 2, b, 3, s, 8, l, 10, &p[2].x, 11,
                                    &p[1].x, 13, &p[0].x, 14, &p[1].x, 16, &p[3].x, 70, 2, 0));
  }
  return makeEntity(acutBuildList(RTDXF0, "DIMENSION", 2, b, 3, s, 8, l, 10, &p[0].x, 11,
                                  &p[2].x, 13, &p[0].x, 14, &p[1].x, 15, &p[2].x, 70, 1, 0));
}

}  // namespace

int readDimText(std::string& text, ObjectContext& context) {
  std::string group;
  if (readGroup(group, *context.lines) < 0) return -1;
  text.clear();
  if (group.empty() || group[0] == '*') return 1;
  if (group[0] == '$') return parameterDimText(textToInt(group.c_str() + 1), text, context);
  // For "abc"x the closing quote is at 4, so 3 characters from 1 give abc. Without a closing quote
  // the rest of the group is taken.
  std::size_t start = group[0] == '"' ? 1 : 0;
  std::size_t end = start == 1 ? group.find('"', 1) : std::string::npos;
  text = group.substr(start, end == std::string::npos ? end : end - start);
  if (text.size() > kDimTextChars) text.resize(kDimTextChars);
  return 1;
}

int drawDimPrimitive(bool groupFilter, ObjectContext& context, const PXR_LAYERC& catalogue) {
  PrimitiveHead head;
  if (readPrimitiveHead(context, catalogue, groupFilter, true, head) < 0) return -1;
  if (!head.draw) return kPrimitiveDone;
  std::string style, kindWord, text;
  if (readDefinitionLine(style, kWholeLineChars, *context.lines, false) == nullptr ||
      style.empty() || ResbufPtr(acdbTblSearch("DIMSTYLE", style.c_str(), 0)) == nullptr ||
      readDefinitionLine(kindWord, kWholeLineChars, *context.lines, false) == nullptr ||
      readDimText(text, context) < 0) {
    return -1;
  }
  const DimKind* kind = findKind(kindWord);
  if (kind == nullptr) return -1;
  Point3 points[4];
  for (int k = 0; k < kind->points; ++k) {
    if (readPointGroup(points[k], context) != 1) return -1;
  }
  bool angular = kind->points == 4;
  std::string previousStyle;
  swapStringSysVar("DIMSTYLE", "", previousStyle);
  // Zeroed so that in a drawing without entities, where acdbEntLast fails, whatever the command
  // makes still differs from it.
  ads_name before{0, 0};
  acdbEntLast(before);
  setDimStyle(style);
  runDim1(kindWord, angular, points, text);
  ads_name made{0, 0};
  std::string block;
  bool ok = madeDimension(before, made, block) &&
            makeBlockDimension(block, style, head.layer, angular, points);
  setDimStyle(previousStyle);
  // Also runs when makeBlockDimension failed, so the host's dimension does not stay behind in
  // either case.
  if (!block.empty()) acdbEntDel(made);
  return ok ? kPrimitiveDone : -1;
}

}  // namespace trlv
