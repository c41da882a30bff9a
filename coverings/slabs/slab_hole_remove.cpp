// Taking an object's hole or notch out of the covering that holds it.
#include "core/geometry/points.h"
#include "core/geometry/polygon_cleanup.h"
#include "core/geometry/tolerance.h"
#include "core/geometry/xdata_names.h"
#include "coverings/model/application_entities.h"
#include "coverings/model/covering_model.h"
#include "coverings/slabs/slab_holes.h"
#include "coverings/slabs/slab_plane.h"

namespace trlv {
namespace {

// Finds the first covering that has a vertex within drawingTolerance of one of the polygon's,
// takes the polygon out of its contours and rebuilds it. The search gives an entity name and a
// contour number; removeSlabHole then reads that covering again as a CFALDA, edits its contour
// list and writes it back with update. eraseHoleObject reads the polygon before it deletes the
// object, then goes the same way. One shared vertex is enough for a match, so list order decides
// between several candidates.
bool nearAnyVertex(const Point3& point, const PointNode* polygon) {
  for (const PointNode* p = polygon; p != nullptr; p = p->next) {
    if (distance3d(point, p->point) < drawingTolerance) return true;
  }
  return false;
}

bool sharesVertex(const PointNode* contour, const PointNode* polygon) {
  for (const PointNode* v = contour; v != nullptr; v = v->next) {
    if (nearAnyVertex(v->point, polygon)) return true;
  }
  return false;
}

// The number of the contour of the covering that holds the polygon: 0 (the outer contour)
// for a notch, a hole's number otherwise; -1 when none does.
int holdingContour(const ContourNode* contours, const PointNode* polygon, bool notch) {
  if (contours == nullptr) return -1;
  if (notch) return sharesVertex(contours->head, polygon) ? 0 : -1;
  int number = 1;
  // The number is the place in the list, not the stored contourIndex. removeHoleContour counts the
  // same way on its own reading of the covering, so both readings must list the holes in the same
  // order.
  for (const ContourNode* c = contours->next; c != nullptr; c = c->next, ++number) {
    if (sharesVertex(c->head, polygon)) return number;
  }
  return -1;
}

// The first covering (Z-profiles and data without flags passed over) holding the polygon.
bool findHoldingCovering(const PointNode* polygon, bool notch, HeldEntityName& found, int& contour) {
  for (const HeldEntityName& entity : entitiesWithApplication(xdata::kCovering, false)) {
    const resbuf* app = nullptr;
    ResbufPtr data = slabCoveringData(entity.ads(), app);
    if (!data) continue;
    ContourList contours(readSlabContours(app));
    contour = holdingContour(contours.get(), polygon, notch);
    if (contour >= 0) {
      found = entity;
      return true;
    }
  }
  return false;
}

void removeNotchVertices(PointNode*& outer, const PointNode* polygon) {
  for (const PointNode* p = polygon; p != nullptr; p = p->next) {
    for (PointNode* v = outer; v != nullptr; v = v->next) {
      if (distance3d(v->point, p->point) < drawingTolerance) {
        // The break must follow: v has left the list, so the walk cannot go on from it. Each
        // polygon vertex therefore takes at most one outer vertex with it.
        removePoint(&outer, v);
        break;
      }
    }
  }
}

void removeHoleContour(ContourNode* contours, int number) {
  ContourNode* before = contours;
  // Stops at the contour before the wanted one: for number 1 it stays on the outer contour, for
  // number 3 it takes two steps to hole 2.
  for (int i = 1; i < number && before->next != nullptr; ++i) before = before->next;
  ContourNode* hole = before->next;
  if (hole == nullptr) return;
  before->next = hole->next;
  // Detached first, so that freeContours gets a list of one and the holes behind it stay.
  hole->next = nullptr;
  freeContours(hole);
  // Closes the gap in the numbers: of holes 1, 2 and 3 with 2 taken out, the old 3 becomes 2. The
  // outer contour gets 0.
  int renumbered = 0;
  for (ContourNode* c = contours; c != nullptr; c = c->next, ++renumbered) {
    for (PointNode* p = c->head; p != nullptr; p = p->next) p->contourIndex = renumbered;
  }
}

}  // namespace

int removeSlabHole(PointNode* polygon, ads_name coveringOut, bool notch) {
  // Zeroed before the search, so every return of 0 leaves a null name with the caller.
  if (coveringOut != nullptr) coveringOut[0] = coveringOut[1] = 0;
  HeldEntityName found;
  int contour = -1;
  if (!findHoldingCovering(polygon, notch, found, contour)) return 0;
  CFALDA covering;
  double elevation = 0.0;
  if (!covering.readXdata(found.ads(), elevation) || covering.contours == nullptr) return 0;
  SlabPlane plane;
  // Tested before any edit: a covering whose outer contour has no plane, or a vertical one, is
  // left as it was.
  if (!plane.of(covering.contours->head)) return 0;
  if (notch) {
    removeNotchVertices(covering.contours->head, polygon);
  } else {
    // The number is at least 1 here, as holdingContour gives 0 only for a notch, so the outer
    // contour cannot be the one removed.
    removeHoleContour(covering.contours, contour);
  }
  covering.contours->head = removeCollinearVertices(covering.contours->head, true);
  covering.makeLayerNames();
  covering.update(found.ads(), elevation, nullptr);
  if (coveringOut != nullptr) {
    coveringOut[0] = found.name[0];
    coveringOut[1] = found.name[1];
  }
  return 1;
}

int eraseHoleObject(const ads_name object, ads_name coveringOut) {
  const resbuf* app = nullptr;
  ResbufPtr data = applicationData(object, xdata::kSlabHole, app);
  bool notch = false;
  PointList polygon(data ? readHolePolygon(app, &notch) : nullptr);
  data.reset();
  acdbEntDel(object);
  if (!polygon) {
    if (coveringOut != nullptr) coveringOut[0] = coveringOut[1] = 0;
    return 0;
  }
  // The result is dropped on purpose of the return value: 1 tells that the object had a polygon,
  // and a coveringOut of zeros tells that no covering was changed.
  removeSlabHole(polygon.get(), coveringOut, notch);
  return 1;
}

}  // namespace trlv
