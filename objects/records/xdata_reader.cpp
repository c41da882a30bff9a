// Item-by-item reading of one application's extended data.
#include "objects/records/xdata_reader.h"

#include "core/geometry/entity_access.h"
#include "core/geometry/resbuf_helpers.h"

namespace trlv {

// Reads one application's group with a cursor that moves on only when the next item has the
// expected code. The typed readers all go through take(), so a mismatch leaves both the cursor and
// the output as they were, and the caller may try another kind. This constructor keeps the fetched
// list in owned_, while the other one borrows the caller's.
XdataReader::XdataReader(const ads_name entity, const char* application)
    : owned_(getAppXData(entity, application)), data_(owned_.get()) {
  start(application);
}

XdataReader::XdataReader(const resbuf* entityData, const char* application) : data_(entityData) {
  start(application);
}

void XdataReader::start(const char* application) {
  const resbuf* head = data_ != nullptr ? findXDataApp(const_cast<resbuf*>(data_), application) : nullptr;
  if (head == nullptr) {
    // Clearing data_ makes found() false, and item_ stays null, so each later read fails.
    data_ = nullptr;
    return;
  }
  item_ = head->rbnext;
}

const resbuf* XdataReader::take(int code) {
  // A 1001 item opens the next application's group and is treated as the end of this one.
  if (item_ == nullptr || item_->restype == 1001 || item_->restype != code) return nullptr;
  const resbuf* found = item_;
  item_ = item_->rbnext;
  return found;
}

bool XdataReader::text(std::string& out) {
  const resbuf* rb = take(1000);
  if (rb != nullptr) out = rb->resval.rstring;
  return rb != nullptr;
}

bool XdataReader::integer(int& out) {
  const resbuf* rb = take(1070);
  if (rb != nullptr) out = rb->resval.rint;
  return rb != nullptr;
}

bool XdataReader::real(double& out) {
  const resbuf* rb = take(1040);
  if (rb != nullptr) out = rb->resval.rreal;
  return rb != nullptr;
}

bool XdataReader::point(int code, Point3& out) {
  const resbuf* rb = take(code);
  if (rb != nullptr) out = {rb->resval.rpoint[0], rb->resval.rpoint[1], rb->resval.rpoint[2]};
  return rb != nullptr;
}

bool XdataReader::pair(int& number, double& value, std::string& text, bool& isText) {
  if (!integer(number)) return false;
  value = 0.0;
  text.clear();
  // The item after the number decides the kind: 1070 with 14 followed by a 1000 text sets isText
  // and leaves value at 0. The number stays consumed even when no value follows.
  isText = item_ != nullptr && item_->restype == 1000;
  return isText ? this->text(text) : real(value);
}

bool readObjectHead(XdataReader& reader, StoredObjectHead& head) {
  // Reading stops at the first mismatch. On success the cursor stands on the first value pair,
  // where contextFromObject lets readStoredValues carry on with the same reader.
  return reader.text(head.file) && reader.text(head.setName) && reader.integer(head.type) &&
         reader.integer(head.fixedPointIndex) && reader.point(1010, head.fixedPoint) &&
         reader.integer(head.alignment) && reader.point(1010, head.dimensions) &&
         reader.point(1010, head.flags);
}

}  // namespace trlv
