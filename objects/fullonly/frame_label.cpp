// The frame component label's record, its data and its block.
#include "objects/fullonly/frame_label.h"

#include "adsgeom.h"
#include "core/geometry/anonymous_block.h"
#include "core/geometry/entity_access.h"
#include "core/geometry/resbuf_chain.h"
#include "core/geometry/resbuf_helpers.h"
#include "core/geometry/xdata_names.h"
#include "core/records/scale_table.h"
#include "core/records/setup_record.h"
#include "edapi.h"
#include "objects/draw/text_styles.h"
#include "objects/fullonly/opening_definition.h"

namespace trlv {
namespace {

// Turns a label record into an anonymous block with an INSERT of it, and reads the values back
// from such an INSERT. writeLabel opens the block, makes its entities, closes it and then inserts
// it by name with the values as extended data. labelXData writes the list that readLabelData
// walks, so the two must change together. Inside the block the insertion point is 0,0,0, and the
// measured box of the layer text decides where the line and the two small texts go.
constexpr const char* kLabelStyle = "STANDARD";
constexpr const char* kLabelEntityLayer = "0";
constexpr int kLabelBlockFlags = 1;
constexpr double kDimsTextRatio = 0.4;  // the two small texts against the label text
// As group 72 this centres a TEXT both ways on its group 11 point.
constexpr int kAlignMiddle = 4;
// As group 73, with group 72 at 0, this hangs a TEXT by its top left from the group 11 point.
constexpr int kAlignTop = 3;

// The groups of a TEXT on layer "0" in the label style, rotation 0.
ResbufChain textGroups(const char* text, const Point3& at, double height) {
  ResbufChain chain;
  chain.text(RTDXF0, "TEXT").text(8, kLabelEntityLayer).point(10, at).real(40, height).text(1, text);
  // A TEXT made from a list does not take width factor and oblique angle from its style, so both
  // are copied in.
  chain.real(50, 0.0).text(7, kLabelStyle).real(41, getTextStyleWidth(kLabelStyle));
  chain.real(51, getTextStyleOblique(kLabelStyle));
  return chain;
}

bool make(ResbufChain chain) {
  ResbufPtr list = chain.release();
  return acdbEntMake(list.get()) == RTNORM;
}

struct Box {
  Point3 lowerLeft;
  Point3 upperRight;
};

// The text box of the label text centred on q.
Box centredBox(const CINFISSIETI& label, const Point3& q, double height) {
  ResbufPtr text = textGroups(label.layer.c_str(), q, height).release();
  ads_point p1 = {0, 0, 0}, p2 = {0, 0, 0};
  // A text that cannot be measured gives a box of no size, so the small texts then start at q
  // itself.
  if (acedTextBox(text.get(), p1, p2) != RTNORM) return {q, q};
  // Only the size of the measured box is used, not its position: corners 0,0 and 30,10 with q at
  // 100,50 give a box from 85,45 to 115,55.
  const double halfWidth = (p2[0] - p1[0]) / 2.0, halfHeight = (p2[1] - p1[1]) / 2.0;
  return {{q.x - halfWidth, q.y - halfHeight, 0.0}, {q.x + halfWidth, q.y + halfHeight, 0.0}};
}

// Where the segment from the base point to q leaves the box, the edges tried bottom, right,
// top, left; q itself when no edge crosses it.
Point3 leavingPoint(const Box& box, const Point3& q) {
  const Point3 lowerRight{box.upperRight.x, box.lowerLeft.y, 0.0};
  const Point3 upperLeft{box.lowerLeft.x, box.upperRight.y, 0.0};
  const Point3 edges[4][2] = {{box.lowerLeft, lowerRight},
                              {lowerRight, box.upperRight},
                              {box.upperRight, upperLeft},
                              {upperLeft, box.lowerLeft}};
  const ads_point base = {0.0, 0.0, 0.0}, end = {q.x, q.y, 0.0};
  for (const auto& edge : edges) {
    const ads_point a = {edge[0].x, edge[0].y, 0.0}, b = {edge[1].x, edge[1].y, 0.0};
    ads_point r;
    // The 1 accepts only a crossing that lies on both segments. For the box 85,45 to 115,55 and q
    // at 100,50 the bottom edge answers with 90,45. When the base point is inside the box no edge
    // is crossed, and the line runs to the text's centre.
    if (acdbInters(base, end, a, b, 1, r) == RTNORM) return {r[0], r[1], 0.0};
  }
  return q;
}

std::string unitsText(double value) {
  // Both -1 arguments below mean the drawing's current linear units and precision, so the text
  // keeps the format in force when the label was made.
  char text[kAdsUnitTextSize] = "";
  (void)acdbRToS(value, -1, -1, text);  // a failed conversion shows an empty text
  return text;
}

bool makeDimsTexts(const CINFISSIETI& label, const Box& box, double height) {
  const Point3 upperRight = box.upperRight;
  const Point3 lowerRight{box.upperRight.x, box.lowerLeft.y, 0.0};
  ResbufChain thickness = textGroups(unitsText(label.thickness).c_str(), upperRight, height);
  // The thickness hangs down from the upper right corner while the distance stands on the lower
  // right one. With a label text 10 high each is 4 high, which leaves 2 between them in a box 10
  // high.
  thickness.integer(72, 0).point(11, upperRight).integer(73, kAlignTop);
  return make(std::move(thickness)) &&
         make(textGroups(unitsText(label.distance).c_str(), lowerRight, height));
}

bool makeBlockEntities(const CINFISSIETI& label) {
  const double h = getScaleValue(1);
  // Drawing coordinates become block coordinates: an insertion point 100,200 and a text point
  // 130,240 give q 30,40.
  const Point3 q{label.textPoint.x - label.insertionPoint.x, label.textPoint.y - label.insertionPoint.y,
                 label.textPoint.z - label.insertionPoint.z};
  ResbufChain text = textGroups(label.layer.c_str(), q, h);
  text.integer(72, kAlignMiddle).point(11, q);
  const Box box = centredBox(label, q, h);
  ResbufChain line;
  line.text(RTDXF0, "LINE").text(8, kLabelEntityLayer).real(39, 0.0).point(10, leavingPoint(box, q));
  line.point(11, Point3{});
  if (!make(std::move(text)) || !make(std::move(line))) return false;
  return !label.showDims || makeDimsTexts(label, box, kDimsTextRatio * h);
}

ResbufPtr labelXData(const CINFISSIETI& label) {
  ResbufChain data;
  data.text(1001, xdata::kFrameComponentLabel).text(1000, label.layer.c_str());
  // showArea is not stored, so an edited label starts with the drawing variable's choice. The text
  // point goes in as drawing coordinates, unlike q in the block.
  data.real(1040, label.thickness).real(1040, label.distance).integer(1070, label.showDims ? 1 : 0);
  data.point(1010, label.textPoint);
  return data.release();
}

// The item after node when it has the code; null otherwise.
const resbuf* nextItem(const resbuf* node, int code) {
  // A null node gives null again, which lets readLabelData chain its calls without a test after
  // each.
  const resbuf* next = node != nullptr ? node->rbnext : nullptr;
  return next != nullptr && next->restype == code ? next : nullptr;
}

}  // namespace

CINFISSIETI::CINFISSIETI()
    : thickness(setupReal(openingvar::kThickness)),
      distance(setupReal(openingvar::kDistance)),
      layer(keptText(setupText(openingvar::kLabelLayer))),
      showDims(setupInt(openingvar::kShowDims) > 0),
      showArea(setupInt(openingvar::kShowArea) > 0) {}

std::optional<LabelData> readLabelData(const ads_name entity) {
  ResbufPtr data = getAppXData(entity, xdata::kFrameComponentLabel);
  const resbuf* app = data ? findXDataApp(data.get(), xdata::kFrameComponentLabel) : nullptr;
  const resbuf* layer = nextItem(app, 1000);
  const resbuf* thickness = nextItem(layer, 1040);
  const resbuf* distance = nextItem(thickness, 1040);
  const resbuf* dims = nextItem(distance, 1070);
  const resbuf* text = nextItem(dims, 1010);
  // A text point found here proves that the four items before it were found too, so they can be
  // read without further tests.
  if (text == nullptr || layer->resval.rstring == nullptr) return std::nullopt;
  LabelData label;
  label.layer = keptText(layer->resval.rstring);
  label.thickness = thickness->resval.rreal;
  label.distance = distance->resval.rreal;
  label.showDims = dims->resval.rint > 0;
  label.textPoint = {text->resval.rpoint[0], text->resval.rpoint[1], text->resval.rpoint[2]};
  return label;
}

bool readInsertionPoint(const ads_name label, Point3& at) {
  ResbufPtr data(acdbEntGet(label));
  const resbuf* point = data ? findGroup(data.get(), 10) : nullptr;
  if (point == nullptr) return false;
  at = {point->resval.rpoint[0], point->resval.rpoint[1], point->resval.rpoint[2]};
  return true;
}

bool writeLabel(const CINFISSIETI& label) {
  // The host refuses extended data of an application that is not registered, so this comes before
  // the INSERT is made.
  xdata::registerApplication(xdata::kFrameComponentLabel);
  if (!beginAnonymousBlock(kLabelBlockFlags)) return false;
  const bool made = makeBlockEntities(label);
  // The block is closed even when an entity was refused, so that it does not stay open; only then
  // is the failure returned.
  const std::string name = endAnonymousBlock();
  if (!made || name.empty()) return false;
  ResbufChain insert;
  insert.text(RTDXF0, "INSERT").text(2, name.c_str()).text(8, kLabelEntityLayer);
  // The -3 opens the extended data part of the list, so the entity's own groups must all come
  // before it.
  insert.point(10, label.insertionPoint).real(50, 0.0).add(-3).append(labelXData(label));
  return make(std::move(insert));
}

}  // namespace trlv
