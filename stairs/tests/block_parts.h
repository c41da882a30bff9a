// Reading back the entities of a block definition as the stair tests check them.
#pragma once

#include <string>
#include <vector>

#include "adsapi.h"
#include "core/geometry/point3.h"
#include "core/geometry/resbuf_helpers.h"

namespace trlv::test {

// One entity of a block as its groups give it.
struct Part {
  std::string type, layer, block;
  Point3 at[4];
  int flags = 0;  // group 70
  int colour = 256;
};

inline Point3 pointOf(resbuf* list, int code) {
  resbuf* rb = findGroup(list, code);
  return rb != nullptr ? Point3{rb->resval.rpoint[0], rb->resval.rpoint[1], rb->resval.rpoint[2]} : Point3{};
}

inline std::string textOf(resbuf* list, int code) {
  resbuf* rb = findGroup(list, code);
  return rb != nullptr && rb->resval.rstring != nullptr ? rb->resval.rstring : "";
}

inline int intOf(resbuf* list, int code, int missing) {
  resbuf* rb = findGroup(list, code);
  return rb != nullptr ? rb->resval.rint : missing;
}

// The parts of the block of the name, in order, and its flags when asked.
inline std::vector<Part> blockParts(const std::string& name, int* flags = nullptr) {
  std::vector<Part> parts;
  ResbufPtr record(acdbTblSearch("BLOCK", name.c_str(), 0));
  if (!record) return parts;
  if (flags != nullptr) *flags = findGroup(record.get(), 70)->resval.rint;
  resbuf* first = findGroup(record.get(), -2);
  if (first == nullptr) return parts;
  ads_name e = {first->resval.rlname[0], first->resval.rlname[1]};
  for (bool more = true; more; more = acdbEntNext(e, e) == RTNORM) {
    ResbufPtr data(acdbEntGet(e));
    if (!data) break;
    Part p{textOf(data.get(), 0), textOf(data.get(), 8), textOf(data.get(), 2), {}};
    if (p.type == "ENDBLK") break;
    for (int k = 0; k < 4; ++k) p.at[k] = pointOf(data.get(), 10 + k);
    p.flags = intOf(data.get(), 70, 0);
    p.colour = intOf(data.get(), 62, 256);
    parts.push_back(p);
  }
  return parts;
}

}  // namespace trlv::test
