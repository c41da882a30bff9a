// The frame component label: a record of one labelled region (its layer, thickness and
// distance from the wall face), and its form in the drawing, an INSERT of an anonymous block
// showing the layer name, with the label's values in the application's extended data.
#pragma once

#include <optional>
#include <string>

#include "adsapi.h"
#include "core/geometry/point3.h"

namespace trlv {

class CINFISSIETI {
 public:
  // [working drawing] The first five fields from the drawing variables.
  CINFISSIETI();
  virtual ~CINFISSIETI() = default;

  double thickness = 0.0;
  double distance = 0.0;
  std::string layer;  // kOpeningTextChars at most
  bool showDims = false;
  bool showArea = false;
  Point3 insertionPoint;
  Point3 textPoint;
};

// The values a label carries in its extended data.
struct LabelData {
  std::string layer;
  double thickness = 0.0;
  double distance = 0.0;
  bool showDims = false;
  Point3 textPoint;
};

// [working drawing] The label data of the entity: the application's five items in their order
// (1000 layer, 1040 thickness, 1040 distance, 1070 showDims, 1010 text point); nullopt for an
// entity without them, which is no label.
std::optional<LabelData> readLabelData(const ads_name entity);

// [working drawing] The label's insertion point (group 10); false when it cannot be read.
bool readInsertionPoint(const ads_name label, Point3& at);

// [working drawing] Makes the label's block and its INSERT at the insertion point with the
// label data; false when the host refused a part (then no INSERT is made). The caller erases
// a label it replaces.
bool writeLabel(const CINFISSIETI& label);

}  // namespace trlv
