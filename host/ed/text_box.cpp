// acedTextBox with deterministic metrics: every character advances by the height times the
// width factor, and the box stands on the baseline up to the height. Height and width factor
// not given in the list come from the text style (group 7, else the drawing's current style).
#include <optional>

#include "dbapi.h"
#include "edapi.h"

namespace {

// The advance of one character in units of the text height (a monospaced em).
constexpr double kCharacterAdvance = 1.0;
// The height of a text list without group 40, as the platform's TEXTSIZE starts.
constexpr double kDefaultHeight = 2.5;

// Code points of UTF-8 text.
std::size_t characters(const char* text) {
  std::size_t n = 0;
  for (const char* c = text; *c != '\0'; ++c) {
    if ((static_cast<unsigned char>(*c) & 0xC0) != 0x80) ++n;
  }
  return n;
}

struct StyleMetrics {
  double fixedHeight = 0.0;  // 0: the style leaves the height to the text
  double widthFactor = 1.0;
};

StyleMetrics styleMetrics(const char* styleName) {
  StyleMetrics metrics;
  AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
  if (db == nullptr) return metrics;
  AcDbObjectId styleId = db->textstyle();
  AcDbTextStyleTable* table = nullptr;
  if (styleName != nullptr && db->getTextStyleTable(table, AcDb::kForRead) == Acad::eOk) {
    AcDbObjectId named;
    if (table->getAt(styleName, named) == Acad::eOk) styleId = named;
    table->close();
  }
  AcDbTextStyleTableRecord* style = nullptr;
  if (acdbOpenObject(style, styleId, AcDb::kForRead) != Acad::eOk) return metrics;
  metrics.fixedHeight = style->textSize();
  metrics.widthFactor = style->xScale();
  style->close();
  return metrics;
}

}  // namespace

int acedTextBox(const resbuf* args, ads_point pt1, ads_point pt2) {
  const char* text = nullptr;
  const char* styleName = nullptr;
  std::optional<double> height;
  std::optional<double> widthFactor;
  for (const resbuf* rb = args; rb != nullptr; rb = rb->rbnext) {
    if (rb->restype == 1) text = rb->resval.rstring;
    if (rb->restype == 7) styleName = rb->resval.rstring;
    if (rb->restype == 40) height = rb->resval.rreal;
    if (rb->restype == 41) widthFactor = rb->resval.rreal;
  }
  if (text == nullptr || pt1 == nullptr || pt2 == nullptr) return RTERROR;
  const StyleMetrics style = styleMetrics(styleName);
  if (!height) height = style.fixedHeight > 0.0 ? style.fixedHeight : kDefaultHeight;
  if (!widthFactor) widthFactor = style.widthFactor;
  pt1[0] = pt1[1] = pt1[2] = 0.0;
  pt2[0] = static_cast<double>(characters(text)) * *height * *widthFactor * kCharacterAdvance;
  pt2[1] = characters(text) == 0 ? 0.0 : *height;
  pt2[2] = 0.0;
  return RTNORM;
}
