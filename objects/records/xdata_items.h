// One group of extended data being written: its application name first, then its items in
// the order they are added. The application is registered when the group is started, as every
// writer must before it attaches its data.
#pragma once

#include <string>
#include <vector>

#include "adsapi.h"
#include "core/geometry/matrix4.h"
#include "core/geometry/point3.h"
#include "core/geometry/point_list.h"
#include "objects/object_context.h"
#include "objects/parameters/parameter_values.h"

namespace trlv {

// A real truncated toward zero and held within the 16 bits of a 1070 item; 0 for a value that
// is not a number.
int truncatedInteger(double value);

class XdataItems {
 public:
  // [working drawing]
  explicit XdataItems(const char* application);
  ~XdataItems();
  XdataItems(const XdataItems&) = delete;
  XdataItems& operator=(const XdataItems&) = delete;

  void text(const std::string& value);           // 1000
  void brace(bool open);                         // 1002
  void point(const Point3& value);               // 1010
  void worldPoint(const Point3& value);          // 1011
  void real(double value);                       // 1040
  void integer(int value);                       // 1070
  // 1070 a value taken from a real parameter (truncatedInteger).
  void truncated(double value) { integer(truncatedInteger(value)); }
  // 1070 the number, then 1000 the text for a type S parameter, else 1040 the value.
  void parameterPair(int number, char typeLetter, double value, const std::string& textValue);

  // The group followed by rest; the items go to the answer.
  resbuf* before(resbuf* rest);

 private:
  void add(resbuf* node);
  resbuf* head_ = nullptr;
  resbuf* tail_ = nullptr;
};

// The nodes from the last to the head. Every list is written this way: those that their
// sections filled at the head come out in the section's order, the appended ones reversed.
std::vector<const PointNode*> nodesFromLast(const PointNode* head);

// 1011 each point under m, from the list's last node to its head; each after 1070 its node's
// edge code when asked.
void addPlacedPoints(XdataItems& group, const Matrix4& m, const PointNode* head, bool withCode);

// The world placement: the rotation about z by the object's rotation, then the insertion
// point (its z included); the scale is not applied.
Matrix4 worldPlacement(const ObjectContext& context);
// The point of the object's own coordinates in plan: rotated and moved in x and y, z its own.
Point3 planPlacement(const ObjectContext& context, const Point3& local);

}  // namespace trlv
