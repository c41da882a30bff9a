// acedTextBox with deterministic metrics: every character advances by the height times the
// width factor, and the box stands on the baseline up to the height.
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

}  // namespace

int acedTextBox(const resbuf* args, ads_point pt1, ads_point pt2) {
  const char* text = nullptr;
  double height = kDefaultHeight;
  double widthFactor = 1.0;
  for (const resbuf* rb = args; rb != nullptr; rb = rb->rbnext) {
    if (rb->restype == 1) text = rb->resval.rstring;
    if (rb->restype == 40) height = rb->resval.rreal;
    if (rb->restype == 41) widthFactor = rb->resval.rreal;
  }
  if (text == nullptr || pt1 == nullptr || pt2 == nullptr) return RTERROR;
  pt1[0] = pt1[1] = pt1[2] = 0.0;
  pt2[0] = static_cast<double>(characters(text)) * height * widthFactor * kCharacterAdvance;
  pt2[1] = characters(text) == 0 ? 0.0 : height;
  pt2[2] = 0.0;
  return RTNORM;
}
