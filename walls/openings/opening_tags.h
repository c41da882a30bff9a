// Opening tags: what an opening of a straight wall (kind 11), of a curved wall (12) or a
// corner object (18) leaves in "TRLV5$_$TAG3DISTR-": its parameter values, the jamb
// profiles in plan and the four cut outlines, with the jamb points the wall operations use.
// The object engine's repair reactors keep pending repairs in the same record (a notch flag,
// a point list and their own kinds).
#pragma once

#include <cstdint>
#include <memory>

#include "adsapi.h"
#include "core/geometry/point_list.h"

namespace trlv {

inline constexpr int kOpeningStraight = 11;
inline constexpr int kOpeningCurved = 12;
inline constexpr int kOpeningPillar = 17;
inline constexpr int kOpeningCorner = 18;

struct OpeningTag {
  ads_name entity = {0, 0};
  std::int32_t kind = 0;
  double elevation = 0.0;
  std::int32_t value191 = 0;
  double value190 = 0.0;
  double value11015 = 0.0;
  double value11016 = 0.0;
  double value192 = 0.0;
  std::int32_t reserved = 0;
  double wallThickness = 0.0;
  PointNode* jambA = nullptr;
  PointNode* jambB = nullptr;
  PointNode* cutA = nullptr;
  PointNode* cutB = nullptr;
  PointNode* cutC = nullptr;
  PointNode* cutD = nullptr;
  Point3 insertion;  // kind 12: the centre of the wall
  // Kind 11: P1, P2 last points of jambA and jambB, P3, P4 their first points.
  // Kind 12: P1 holds the first angle, the second angle and the side radius (x, y, z);
  //          P3, P5 first and last of jambA, P4, P6 of jambB.
  // Kind 18: P2, P5 the corner points; P4, P1 first and last of jambA, P6, P3 of jambB.
  Point3 P1, P2, P3, P4, P5, P6;
  std::int32_t notch = 0;         // the engine's pending slab repair
  PointNode* points = nullptr;    // the engine's pending outline
  OpeningTag* next = nullptr;
};

// Frees the tags with all their point lists; returns null.
OpeningTag* freeOpeningTags(OpeningTag* head);

struct OpeningTagDeleter {
  void operator()(OpeningTag* head) const { freeOpeningTags(head); }
};
using OpeningTagPtr = std::unique_ptr<OpeningTag, OpeningTagDeleter>;

// The tag of an extended-data list that holds "TRLV5$_$TAG3DISTR-" (other applications may
// come before it), the opening's insertion point, its layer (its floor elevation) and its
// name. Null without the group, without its first 1070, or with fewer than two distinct
// points in either jamb profile. Caller owns the tag.
OpeningTag* readOpeningTagFromXData(const resbuf* xdata, const Point3& insertion, const char* layerName,
                                    const ads_name entity);
// [working drawing] The same read from the entity.
OpeningTag* readOpeningTag(const ads_name entity);

// Kind 12: the angles and the side radius that P1 holds.
inline double openingFirstAngle(const OpeningTag& tag) { return tag.P1.x; }
inline double openingSecondAngle(const OpeningTag& tag) { return tag.P1.y; }
inline double openingSideRadius(const OpeningTag& tag) { return tag.P1.z; }

}  // namespace trlv
