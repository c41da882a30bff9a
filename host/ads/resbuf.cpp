// Result buffers: allocation, release, and the value kind of each DXF group code.
#include <array>
#include <cstdlib>
#include <iterator>
#include <cstring>

#include "adsapi.h"

namespace {

struct CodeRange {
  int first;
  int last;
  int type;
};

// The value kind by group code range, as the DXF reference assigns them (38 elevation and
// 39 thickness are reals, not points).
constexpr CodeRange kCodeRanges[] = {
    {-5, -5, RTENAME}, {-4, -4, RTSTR},   {-3, -3, RTNONE},  {-2, -1, RTENAME},
    {0, 9, RTSTR},     {10, 37, RT3DPOINT}, {38, 59, RTREAL}, {60, 79, RTSHORT},
    {90, 99, RTLONG},  {100, 102, RTSTR}, {105, 105, RTSTR}, {110, 139, RT3DPOINT},
    {140, 149, RTREAL}, {160, 169, RTLONG}, {170, 179, RTSHORT}, {210, 239, RT3DPOINT},
    {270, 289, RTSHORT}, {290, 299, RTSHORT}, {300, 319, RTSTR}, {320, 329, RTSTR},
    {330, 369, RTENAME}, {370, 389, RTSHORT}, {390, 399, RTENAME}, {400, 409, RTSHORT},
    {410, 419, RTSTR}, {420, 429, RTLONG}, {430, 439, RTSTR}, {440, 459, RTLONG},
    {460, 469, RTREAL}, {470, 479, RTSTR}, {480, 481, RTSTR}, {999, 1009, RTSTR},
    {1010, 1039, RT3DPOINT}, {1040, 1059, RTREAL}, {1060, 1070, RTSHORT}, {1071, 1071, RTLONG},
};

constexpr int kFirstCode = kCodeRanges[0].first;
constexpr int kLastCode = std::end(kCodeRanges)[-1].last;

// The ranges as one entry per code: files ask for the kind of every group they hold.
constexpr auto kTypeByCode = [] {
  std::array<short, kLastCode - kFirstCode + 1> types{};
  types.fill(RTNONE);
  for (const CodeRange& range : kCodeRanges) {
    for (int code = range.first; code <= range.last; ++code) {
      types[code - kFirstCode] = static_cast<short>(range.type);
    }
  }
  return types;
}();

}  // namespace

int acdbGroupCodeToType(int groupCode) {
  if (groupCode < kFirstCode || groupCode > kLastCode) return RTNONE;
  return kTypeByCode[groupCode - kFirstCode];
}

bool acdbGroupCodeIsString(int groupCode) {
  return acdbGroupCodeToType(groupCode) == RTSTR;
}

// Group codes are below the RT* type codes; RTDXF0 stands for group 0 and holds its text.
static bool holdsString(int type) {
  if (type == RTSTR || type == RTDXF0) return true;
  return type < RTNONE && type > -RTNONE && acdbGroupCodeIsString(type);
}

resbuf* acutNewRb(int type) {
  auto* rb = static_cast<resbuf*>(std::calloc(1, sizeof(resbuf)));
  if (rb != nullptr) rb->restype = static_cast<short>(type);
  return rb;
}

int acutRelRb(resbuf* rb) {
  while (rb != nullptr) {
    resbuf* next = rb->rbnext;
    if (holdsString(rb->restype)) std::free(rb->resval.rstring);
    std::free(rb);
    rb = next;
  }
  return RTNORM;
}

char* acutNewString(const char* text) {
  if (text == nullptr) text = "";
  std::size_t size = std::strlen(text) + 1;
  auto* copy = static_cast<char*>(std::malloc(size));
  if (copy != nullptr) std::memcpy(copy, text, size);
  return copy;
}
