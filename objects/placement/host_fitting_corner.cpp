// The four wall lines of a corner: the two hosts and the lines that meet them at the corner's
// ends, and the angles of each from the corner's diagonal.
#include <array>

#include "core/geometry/angles.h"
#include "core/geometry/entity_access.h"
#include "core/geometry/host_points.h"
#include "core/geometry/points.h"
#include "objects/placement/host_fitting.h"
#include "objects/placement/host_fitting_services.h"
#include "objects/placement/host_fitting_values.h"

namespace trlv {
namespace {

// A line with its end nearer to the reference first.
struct CornerLine {
  Point3 near;
  Point3 far;
  bool found = false;
};

// Puts the end closer to the reference first, whichever way the line was drawn, so that near to
// far points away from the corner. At equal distances the drawn order stays.
bool readCornerLine(const ads_name entity, const Point3& reference, CornerLine& line) {
  Point3 ends[2];
  if (!getLinePoints(entity, ends)) return false;
  if (distance2d(reference, ends[1]) < distance2d(reference, ends[0])) swapPoint(ends[0], ends[1]);
  line = {ends[0], ends[1], true};
  return true;
}

// The first line with an end on the corner wins, and later ones are ignored once found is set. Its
// ends are then ordered as in readCornerLine, which lets the angles of all four lines be compared.
void takeIfTouching(const Point3 ends[2], const Point3& corner, const Point3& reference,
                    CornerLine& line) {
  if (line.found || (!samePoint(ends[0], corner, true) && !samePoint(ends[1], corner, true))) {
    return;
  }
  line = {ends[0], ends[1], true};
  if (distance2d(reference, line.far) < distance2d(reference, line.near)) {
    swapPoint(line.near, line.far);
  }
}

}  // namespace

int fitBetweenHostLines(ObjectContext& context) {
  if (!hasEntity(context.hostEntity) || !hasEntity(context.otherHostEntity)) return -1;
  const Point3 insertion = context.insertionPoint;
  CornerLine host, other, third, fourth;
  if (!readCornerLine(context.hostEntity, insertion, host) ||
      !readCornerLine(context.otherHostEntity, insertion, other)) {
    return -1;
  }
  // The ends of the two hosts closer to the insertion point mark the corner's diagonal, a to b.
  const Point3 a = host.near;
  const Point3 b = other.near;
  // The hosts have ends at a and b themselves, so they must be skipped or they would be taken as
  // third and fourth. The walk stops once both are found.
  forEachWallEntity("LINE", context.elevation, false,
                    {context.hostEntity, context.otherHostEntity}, [&](const ads_name line) {
    Point3 ends[2];
    if (getLinePoints(line, ends)) {
      takeIfTouching(ends, a, insertion, third);
      takeIfTouching(ends, b, insertion, fourth);
    }
    return !(third.found && fourth.found);
  });
  // Nothing in the context has been written up to here, so a -1 leaves it unchanged.
  if (!third.found || !fourth.found) return -1;

  setExistingParameter(context, 1, distance2d(insertion, b));
  context.rotation = planAngle(a, b);
  context.hostPointB = insertion;
  context.hostPointA = b;

  auto angleTo = [&](const CornerLine& line) { return angleBetween(b, a, line.near, line.far); };
  // Host and third meet at a, other and fourth at b. Both orders therefore put the lines at a into
  // parameters 20 and 23 and those at b into 21 and 22, with the smaller angle at a in 20. With
  // host at 110 degrees and third at 20, third goes to 20 and host to 23.
  std::array<const CornerLine*, 4> order{&host, &other, &fourth, &third};
  if (angleTo(third) < angleTo(host)) order = {&third, &fourth, &other, &host};
  for (int i = 0; i < 4; ++i) setSystemValue(20 + i, angleTo(*order[i]), context.parameters);

  // setTurnTexts compares with a positive band: -0.8 pi must first become 1.2 pi to count as
  // inside 0.24 to 1.24 pi.
  if (context.rotation < 0.0) context.rotation += 2.0 * piValue;
  setTurnTexts(context, 0.24, 1.24, false);
  return 1;
}

}  // namespace trlv
