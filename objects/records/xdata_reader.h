// Reading one application's group of an entity's extended data item by item, in the order
// the writer put them.
#pragma once

#include <string>

#include "adsapi.h"
#include "core/geometry/point3.h"

namespace trlv {

class XdataReader {
 public:
  // [working drawing] The group of the application on the entity; empty when it has none.
  XdataReader(const ads_name entity, const char* application);
  // The group of the application in entity data read with its extended data; the list stays
  // the caller's and must outlive the reader.
  XdataReader(const resbuf* entityData, const char* application);
  bool found() const { return data_ != nullptr; }
  // The entity's own groups (before the extended data); null when not found.
  const resbuf* entityData() const { return data_; }
  // The next item, when it has that code; null (nothing taken) otherwise or at the end.
  const resbuf* take(int code);
  const resbuf* peek() const { return item_; }
  bool text(std::string& out);
  bool integer(int& out);
  bool real(double& out);
  bool point(int code, Point3& out);
  // A (1070 number, 1040 real or 1000 text) pair: isText tells which.
  bool pair(int& number, double& value, std::string& text, bool& isText);

 private:
  void start(const char* application);
  ResbufPtr owned_;
  const resbuf* data_ = nullptr;
  const resbuf* item_ = nullptr;
};

// The head of an object's parameters group, before its value pairs.
struct StoredObjectHead {
  std::string file;
  std::string setName;
  int type = 0;
  int fixedPointIndex = 1;
  Point3 fixedPoint;
  int alignment = 2;
  Point3 dimensions;
  Point3 flags;
};

// False when an item is missing or of another kind.
bool readObjectHead(XdataReader& reader, StoredObjectHead& head);

}  // namespace trlv
