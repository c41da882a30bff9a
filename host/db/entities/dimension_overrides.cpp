// A dimension's own overall scale, kept as the platform keeps a dimension's style overrides:
// extended data of "ACAD", 1000 "DSTYLE", 1002 "{", pairs of a 1070 variable code and its
// value, 1002 "}". The data travels with the entity through both drawing formats.
#include <cstring>

#include "adsapi.h"
#include "dbapi.h"


namespace {

constexpr const char* kOverridesApp = "ACAD";
constexpr const char* kOverridesTag = "DSTYLE";
constexpr int kDimscaleCode = 40;

bool isText(const resbuf* node, int code, const char* text) {
  return node != nullptr && node->restype == code && std::strcmp(node->resval.rstring, text) == 0;
}

// The 1070 node of DIMSCALE in the overrides, or null.
resbuf* findDimscale(resbuf* app) {
  for (resbuf* node = app; node != nullptr; node = node->rbnext) {
    if (!isText(node, 1000, kOverridesTag) || !isText(node->rbnext, 1002, "{")) continue;
    for (resbuf* pair = node->rbnext->rbnext; pair != nullptr && pair->rbnext != nullptr;
         pair = pair->rbnext->rbnext) {
      if (pair->restype != 1070) return nullptr;
      if (pair->resval.rint == kDimscaleCode) return pair;
    }
  }
  return nullptr;
}

// The "{" of the overrides, or null.
resbuf* findOverridesOpen(resbuf* app) {
  for (resbuf* node = app; node != nullptr; node = node->rbnext) {
    if (isText(node, 1000, kOverridesTag) && isText(node->rbnext, 1002, "{")) return node->rbnext;
  }
  return nullptr;
}

resbuf* lastNode(resbuf* list) {
  while (list->rbnext != nullptr) list = list->rbnext;
  return list;
}

}  // namespace

double AcDbDimension::dimscale() const {
  ResbufPtr data(xData(kOverridesApp));
  const resbuf* own = findDimscale(data.get());
  if (own != nullptr && own->rbnext->restype == 1040) return own->rbnext->resval.rreal;
  AcDbDimStyleTableRecord* style = nullptr;
  if (acdbOpenObject(style, dimensionStyle(), AcDb::kForRead) != Acad::eOk) return 1.0;
  const double scale = style->dimscale();
  style->close();
  return scale;
}

Acad::ErrorStatus AcDbDimension::setDimscale(double scale) {
  assertWriteEnabled();
  ResbufPtr data(xData(kOverridesApp));
  if (!data) data.reset(acutBuildList(1001, kOverridesApp, 0));
  if (resbuf* own = findDimscale(data.get()); own != nullptr && own->rbnext->restype == 1040) {
    own->rbnext->resval.rreal = scale;
  } else if (resbuf* open = findOverridesOpen(data.get())) {
    resbuf* pair = acutBuildList(1070, kDimscaleCode, 1040, scale, 0);
    pair->rbnext->rbnext = open->rbnext;
    open->rbnext = pair;
  } else {
    lastNode(data.get())->rbnext = acutBuildList(1000, kOverridesTag, 1002, "{", 1070,
                                                 kDimscaleCode, 1040, scale, 1002, "}", 0);
  }
  return setXData(data.get());
}
