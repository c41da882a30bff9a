// The free placement jig: the preview of an object's DRAG outline follows the cursor with its
// current fixed point, then turns about the point given, and the user confirms; the same jig
// places labels and tables by a point and an optional rotation.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "edapi.h"
#include "objects/object_context.h"
#include "objects/object_preview_entities.h"

namespace trlv {

class AJIG_PRJ : public AcEdJig {
 public:
  enum State {
    kDone = 0,
    kCancelled = 1,
    kFirstPoint = 2,
    kSecondPoint = 3,
    kRotation = 4,
    kModify = 5,
    kChangeFixedPoint = 6,
    kSinglePoint = 7,
    kReplace = 8,
    kEnterAtFirst = 9,
  };

  // [working drawing] With its preview made (see TRLV_PRJ).
  AJIG_PRJ();

  DragStatus sampler() override;
  bool update() override;
  AcDbEntity* entity() const override { return preview.get(); }

  int state = kFirstPoint;
  int lastState = kFirstPoint;
  Point3 current, previous, first;
  bool useBasePoint = false;
  bool emptyAnswer = false;
  double angle = 0.0;
  std::unique_ptr<TRLV_PRJ> preview;
  Point3 move;  // z always 0
  std::string keywords;
  double angleChange = 0.0;
  double lastAngle = 0.0;

 private:
  DragStatus samplePoint(bool fromFirst);
};

// [in a command] Places the object by its current fixed point, a rotation and a confirming
// point. 1 placed (insertionPoint, rotation, elevation set), or kept by Enter in modify mode;
// -1 cancelled, Enter at the first prompt of an insertion or the parameter dialog cancelled;
// 1000 Replace chosen.
int jigInsertionPoint(ObjectContext& context, double unitFactor);

// [in a command] A label or table placed at a point (prompt auxText, rubber band from
// basePoint when hasBasePoint) and, when asked, a rotation. 1 placed; 0 placed after Enter at
// the point prompt (at the base point); -1 cancelled, or Enter without a base point. 1 at
// once when auxText is empty.
int jigRotation(ObjectContext& context, bool askRotation);

// [in a jig's sampler] The angle acquired about the base (3D, Enter accepted) and its change
// since the last sample; no-change for an unmoved cursor.
AcEdJig::DragStatus sampleAngle(AcEdJig& jig, const Point3& base, double& angle,
                                double& lastAngle, double& change);

// The DRAG outline of the context at the height.
std::vector<Point3> dragOutlineAt(const ObjectContext& context, double z);
// Moves every point by (dx, dy) in plan.
void shiftPoints(std::vector<Point3>& points, double dx, double dy);

// [in a command] The parameter dialog of "Modify" inside a jig, then the computed parameters,
// the FIXP section (when asked, keeping the current point) and the DRAG section read again.
// False when the dialog was cancelled.
bool modifyFromJig(ObjectContext& context, double unitFactor, bool rereadFixedPoints);

}  // namespace trlv
