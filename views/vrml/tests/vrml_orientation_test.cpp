// The look-at rotation of a viewpoint: the default view turned by it looks at the target with
// the world's +z up, along the axes as well as between them.
#include <gtest/gtest.h>

#include <cmath>

#include "views/vrml/vrml_orientation.h"

namespace {

using trlv::Point3;

// v turned by the angle about the unit axis (Rodrigues).
Point3 turned(const trlv::VrmlRotation& r, const Point3& v) {
  const Point3& k = r.axis;
  const double c = std::cos(r.angle);
  const double s = std::sin(r.angle);
  const double kv = k.x * v.x + k.y * v.y + k.z * v.z;
  const Point3 kxv{k.y * v.z - k.z * v.y, k.z * v.x - k.x * v.z, k.x * v.y - k.y * v.x};
  return {v.x * c + kxv.x * s + k.x * kv * (1 - c), v.y * c + kxv.y * s + k.y * kv * (1 - c),
          v.z * c + kxv.z * s + k.z * kv * (1 - c)};
}

void expectNear(const Point3& actual, const Point3& expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-9);
  EXPECT_NEAR(actual.y, expected.y, 1e-9);
  EXPECT_NEAR(actual.z, expected.z, 1e-9);
}

struct LookCase {
  Point3 target;  // seen from (1, 2, 3)
  Point3 view;    // the unit view direction
  Point3 up;      // the turned +y
};

TEST(VrmlLookAt, LooksAtTheTargetWithZUp) {
  const double r = 1.0 / std::sqrt(2.0);
  const LookCase cases[] = {
      {{11, 2, 3}, {1, 0, 0}, {0, 0, 1}},          {{-9, 2, 3}, {-1, 0, 0}, {0, 0, 1}},
      {{1, 12, 3}, {0, 1, 0}, {0, 0, 1}},          {{1, -8, 3}, {0, -1, 0}, {0, 0, 1}},
      {{2, 3, 3}, {r, r, 0}, {0, 0, 1}},           {{2, 2, 4}, {r, 0, r}, {-r, 0, r}},
      {{1, 3, 2}, {0, r, -r}, {0, r, r}},
  };
  for (const LookCase& c : cases) {
    trlv::VrmlRotation rotation;
    trlv::vrmlLookAtOrientation({1, 2, 3}, c.target, rotation);
    const double length = std::sqrt(rotation.axis.x * rotation.axis.x +
                                    rotation.axis.y * rotation.axis.y +
                                    rotation.axis.z * rotation.axis.z);
    EXPECT_NEAR(length, 1.0, 1e-9);
    expectNear(turned(rotation, {0, 0, -1}), c.view);
    expectNear(turned(rotation, {0, 1, 0}), c.up);
  }
}

TEST(VrmlLookAt, StraightDownNeedsNoTurnStraightUpAHalfTurnAboutX) {
  trlv::VrmlRotation down;
  trlv::vrmlLookAtOrientation({0, 0, 10}, {0, 0, 0}, down);
  EXPECT_EQ(down.angle, 0.0);
  trlv::VrmlRotation up;
  trlv::vrmlLookAtOrientation({0, 0, 0}, {0, 0, 10}, up);
  expectNear(up.axis, {1, 0, 0});
  EXPECT_NEAR(up.angle, 3.14159265358979, 1e-12);
  expectNear(turned(up, {0, 0, -1}), {0, 0, 1});
}

}  // namespace
