// The stair data a stair INSERT carries, as a drawing from elsewhere may hold it: the input
// is read as a run of groups (a byte for the kind, then its value), handed to the stair
// reader, which builds the model and its step outlines from whatever it finds.
#include <cstring>
#include <string>

#include "core/geometry/tolerance.h"
#include "core/geometry/xdata_names.h"
#include "docapi.h"
#include "fuzz_input.h"
#include "stairs/stair_data.h"

namespace {

// The next value of the input, 0 past its end.
struct Reader {
  const uint8_t* data;
  size_t size;
  size_t at = 0;
  uint8_t byte() { return at < size ? data[at++] : 0; }
  double real() {
    double v = 0.0;
    if (at + sizeof v <= size) std::memcpy(&v, data + at, sizeof v);
    at += sizeof v;
    return v;
  }
};

// Appends the group the next bytes describe; false at the end of the input.
bool appendGroup(Reader& in, resbuf*& tail) {
  if (in.at >= in.size) return false;
  resbuf* rb = nullptr;
  switch (in.byte() % 6) {
    case 0: rb = acutBuildList(1040, in.real(), 0); break;
    case 1: rb = acutBuildList(1070, static_cast<int>(static_cast<int8_t>(in.byte())), 0); break;
    case 2: rb = acutBuildList(1000, std::string(in.byte(), 'L').c_str(), 0); break;
    case 3: rb = acutBuildList(1002, "{", 0); break;
    case 4: rb = acutBuildList(1002, "}", 0); break;
    default: {
      double p[3] = {in.real(), in.real(), in.real()};
      rb = acutBuildList(1010, p, 0);
    }
  }
  tail->rbnext = rb;
  tail = rb;
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  trlvhost::openDocument();
  trlv::drawingTolerance = 0.001;
  resbuf* head = acutBuildList(-3, 1001, trlv::xdata::kStair, 0);
  resbuf* tail = head->rbnext;
  Reader in{data, size};
  while (appendGroup(in, tail)) {
  }
  {
    trlv::CSCALA model;
    trlv::ReadStairXData(model, head, {10, 20, 0}, 0.5, 0);
  }
  acutRelRb(head);
  trlvhost::closeAllDocuments();
  trlvfuzz::forgetTranscript();
  return 0;
}
