// Writing the description sections of a release-5 drawing.
#include "core/release5/description_sections.h"

#include "core/geometry/xdata_names.h"
#include "edapi.h"

namespace trlv::release5 {

namespace {

constexpr const ads_point kOrigin = {0.0, 0.0, 0.0};
// The platform's longest block name, and its end.
constexpr std::size_t kBlockNameSize = 256;

resbuf* append(resbuf* tail, resbuf* node) {
  tail->rbnext = node;
  return node;
}

// The reference's extended data, after the application name.
void appendSections(resbuf* tail, const std::array<TextList, kDescriptionSectionCount>& sections) {
  for (int k = kDescriptionSectionCount - 1; k >= 0; --k) {
    resbuf* number = acutNewRb(1070);
    number->resval.rint = static_cast<short>(k);
    tail = append(tail, number);
    const TextList& lines = sections[static_cast<std::size_t>(k)];
    for (auto line = lines.rbegin(); line != lines.rend(); ++line) {
      resbuf* text = acutNewRb(1000);
      text->resval.rstring = acutNewString(line->c_str());
      tail = append(tail, text);
    }
  }
}

resbuf* lastNode(resbuf* list) {
  while (list->rbnext != nullptr) list = list->rbnext;
  return list;
}

// The name the host gave a new empty anonymous block; empty when it refused it.
std::string makeEmptyAnonymousBlock() {
  ResbufPtr header(acutBuildList(RTDXF0, "BLOCK", 8, "0", 70, 1, 2, "*U", 10, kOrigin, 0));
  if (acdbEntMake(header.get()) != RTNORM) return {};
  ResbufPtr end(acutBuildList(RTDXF0, "ENDBLK", 0));
  if (acdbEntMake(end.get()) != RTNORM) return {};
  char name[kBlockNameSize] = {};
  if (acedGetInput(name, sizeof name) != RTNORM) return {};
  return name;
}

}  // namespace

bool writeDescriptionSections(const std::array<TextList, kDescriptionSectionCount>& sections) {
  xdata::registerApplication(xdata::kDescriptionSections);
  std::string block = makeEmptyAnonymousBlock();
  if (block.empty()) return false;
  ResbufPtr insert(acutBuildList(RTDXF0, "INSERT", 2, block.c_str(), 8, "0", 10, kOrigin, 50, 0.0,
                                 -3, 1001, xdata::kDescriptionSections, 0));
  if (!insert) return false;
  appendSections(lastNode(insert.get()), sections);
  return acdbEntMake(insert.get()) == RTNORM;
}

}  // namespace trlv::release5
