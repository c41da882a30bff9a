// Writing one group of extended data, and the placements its points go through.
#include "objects/records/xdata_items.h"

#include <algorithm>
#include <cmath>

#include "core/geometry/points.h"
#include "core/geometry/xdata_names.h"

namespace trlv {

// Builds one application's group of extended data as a linked list of result buffers, and provides
// the placements for the points written into it. The constructor registers the application and
// adds its name, the typed methods append items at the tail, and before() hands the finished chain
// to the caller. Until then the object owns the chain and frees it on destruction.
int truncatedInteger(double value) {
  if (std::isnan(value)) return 0;
  // Clamped before the cast, since converting an out-of-range double to int is undefined: 40000.7
  // gives 32767 and -2.9 gives -2.
  return static_cast<int>(std::clamp(std::trunc(value), -32768.0, 32767.0));
}

XdataItems::XdataItems(const char* application) {
  xdata::registerApplication(application);
  add(acutBuildList(1001, application, 0));
}

XdataItems::~XdataItems() { acutRelRb(head_); }

// The node must be a single item, because it becomes the tail itself.
void XdataItems::add(resbuf* node) {
  if (head_ == nullptr) {
    head_ = node;
  } else {
    tail_->rbnext = node;
  }
  tail_ = node;
}

void XdataItems::text(const std::string& value) { add(acutBuildList(1000, value.c_str(), 0)); }

void XdataItems::brace(bool open) { add(acutBuildList(1002, open ? "{" : "}", 0)); }

void XdataItems::point(const Point3& value) { add(acutBuildList(1010, &value.x, 0)); }

void XdataItems::worldPoint(const Point3& value) { add(acutBuildList(1011, &value.x, 0)); }

void XdataItems::real(double value) { add(acutBuildList(1040, value, 0)); }

void XdataItems::integer(int value) { add(acutBuildList(1070, value, 0)); }

void XdataItems::parameterPair(int number, char typeLetter, double value,
                               const std::string& textValue) {
  integer(number);
  if (typeLetter == 'S') {
    text(textValue);
  } else {
    real(value);
  }
}

resbuf* XdataItems::before(resbuf* rest) {
  resbuf* group = head_;
  tail_->rbnext = rest;
  // Letting go of the chain keeps the destructor from freeing what the caller now owns. It also
  // ends the use of this object: a further item would start a chain without an application name.
  head_ = tail_ = nullptr;
  return group;
}

std::vector<const PointNode*> nodesFromLast(const PointNode* head) {
  std::vector<const PointNode*> nodes;
  // Inserting at the front reverses the list: a, b, c comes out as c, b, a.
  for (; head != nullptr; head = head->next) nodes.insert(nodes.begin(), head);
  return nodes;
}

void addPlacedPoints(XdataItems& group, const Matrix4& m, const PointNode* head, bool withCode) {
  for (const PointNode* node : nodesFromLast(head)) {
    Point3 placed;
    transformPoint(m, node->point, placed);
    if (withCode) group.integer(node->edgeCode);
    group.worldPoint(placed);
  }
}

Matrix4 worldPlacement(const ObjectContext& context) {
  Matrix4 rotation, move, m;
  rotationMatrixZ(rotation, context.rotation);
  translationMatrix(move, context.insertionPoint);
  multiplyMatrix(move, rotation, m);
  return m;
}

Point3 planPlacement(const ObjectContext& context, const Point3& local) {
  Point3 out;
  placeLocalPoint(context.insertionPoint, context.rotation, local, out);
  return out;
}

}  // namespace trlv
