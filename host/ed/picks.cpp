// acedEntSel and acedNEntSelP: the entity nearest the picked point within PICKBOX.
#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

#include "docapi.h"
#include "ed/ads_points.h"
#include "ed/editor_vars.h"
#include "ed/pick_geometry.h"
#include "ed/pick_scene.h"
#include "ed/prompt_values.h"
#include "edapi.h"

namespace trlvhost {
namespace {

// ERRNO after a pick: the point hit nothing; the answer was Enter.
constexpr int kErrnoMissedPick = 7;
constexpr int kErrnoNullInput = 52;

enum class PickAnswer { Point, Entity, Status };

// Reads the answer of a pick prompt: a point, an entity given by code, or a status to return.
PickAnswer readPick(const char* prompt, AcGePoint3d& point, ads_name entity, int& status) {
  ValuePrompt p;
  p.prompt = prompt == nullptr ? "\nSelect object: " : prompt;
  p.init = editor().takeInitGet();
  p.init.flags &= ~RSG_NONULL;  // Enter is a status of its own here
  p.invalidMessage = withKeywords(p.init, "Invalid point.", "Point or option keyword required.");
  PickAnswer kind = PickAnswer::Status;
  status = askValue(p, [&](const Answer& a) {
    if (a.kind == Answer::Kind::EntityName && a.nameType == RTENAME) {
      entity[0] = a.name[0];
      entity[1] = a.name[1];
      point = a.point;  // where a pick pair picked it; the origin for a bare name
      kind = PickAnswer::Entity;
      return Verdict::accept();
    }
    const auto picked = pointOfAnswer(a);
    if (!picked) return Verdict::notValue();
    point = *picked;
    kind = PickAnswer::Point;
    return Verdict::accept();
  });
  if (status == RTNONE) {
    setEditorInt("ERRNO", kErrnoNullInput);
    status = RTERROR;
  }
  return status == RTNORM ? kind : PickAnswer::Status;
}

int missed() {
  setEditorInt("ERRNO", kErrnoMissedPick);
  return RTERROR;
}

// The container list of a nested pick, innermost first; null when there is none.
resbuf* containerList(const std::vector<AcDbObjectId>& containers) {
  resbuf head{};
  resbuf* tail = &head;
  for (AcDbObjectId id : containers) {
    tail->rbnext = acutNewRb(RTENAME);
    tail = tail->rbnext;
    // Ids of the scene name live objects: the conversion cannot fail.
    acdbGetAdsName(tail->resval.rlname, id);
  }
  return head.rbnext;
}

// The plan distance from p to the segment a-b.
double planDistanceToSegment(const AcGePoint3d& p, const AcGePoint3d& a, const AcGePoint3d& b) {
  const double dx = b.x - a.x, dy = b.y - a.y;
  const double length2 = dx * dx + dy * dy;
  double t = length2 > 0.0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / length2 : 0.0;
  t = std::clamp(t, 0.0, 1.0);
  return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

// A nested pick of an old-style POLYLINE answers, as the platform does, the VERTEX that
// starts the segment nearest the point (the last vertex starts the closing segment); the
// polyline itself when it has no vertex.
AcDbObjectId pickedVertex(AcDbObjectId picked, const AcGeMatrix3d& toWorld, const AcGePoint3d& point) {
  AcDbPolylineBase* polyline = nullptr;
  if (acdbOpenObject(polyline, picked, AcDb::kForRead) != Acad::eOk) return picked;
  const auto* flat = AcDb2dPolyline::cast(polyline);
  std::vector<std::pair<AcDbObjectId, AcGePoint3d>> vertices;
  for (AcDbObjectId id : polyline->subEntityIds()) {
    AcDbVertex* vertex = nullptr;
    if (acdbOpenObject(vertex, id, AcDb::kForRead) != Acad::eOk) continue;
    if (const auto* v2 = AcDb2dVertex::cast(vertex); v2 != nullptr && flat != nullptr) {
      vertices.push_back({id, toWorld * flat->vertexPosition(*v2)});
    } else if (const auto* v3 = AcDb3dPolylineVertex::cast(vertex)) {
      vertices.push_back({id, toWorld * v3->position()});
    }
    vertex->close();
  }
  const bool closed = polyline->isClosed();
  polyline->close();
  if (vertices.empty()) return picked;
  std::size_t best = 0;
  double nearest = std::numeric_limits<double>::infinity();
  const std::size_t segments = closed ? vertices.size() : vertices.size() - 1;
  for (std::size_t i = 0; i < segments; ++i) {
    const double d = planDistanceToSegment(point, vertices[i].second, vertices[(i + 1) % vertices.size()].second);
    if (d < nearest) {
      nearest = d;
      best = i;
    }
  }
  return vertices[best].first;
}

}  // namespace
}  // namespace trlvhost

using namespace trlvhost;

int acedEntSel(const char* str, ads_name entres, ads_point ptres) {
  AcGePoint3d point;
  int status = RTNORM;
  switch (readPick(str, point, entres, status)) {
    case PickAnswer::Status: return status;
    case PickAnswer::Entity: toAds(point, ptres); return RTNORM;
    case PickAnswer::Point: break;
  }
  const std::vector<SceneItem> items = currentSpaceItemsNear(false, point, editorReal("PICKBOX"));
  const SceneItem* hit = nearestItem(items, point);
  if (hit == nullptr) return missed();
  acdbGetAdsName(*reinterpret_cast<ads_name*>(entres), hit->id);
  toAds(point, ptres);
  return RTNORM;
}

int acedNEntSelP(const char* str, ads_name entres, ads_point ptres, int pickflag,
                 ads_matrix xformres, resbuf** refstkres) {
  if (refstkres != nullptr) *refstkres = nullptr;
  AcGePoint3d point(ptres[0], ptres[1], ptres[2]);
  if (pickflag == 0) {
    int status = RTNORM;
    if (readPick(str, point, entres, status) != PickAnswer::Point) {
      // An entity given by code stands for itself, at the top level.
      if (status != RTNORM) return status;
      for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c) xformres[r][c] = r == c ? 1.0 : 0.0;
      }
      return RTNORM;
    }
  } else {
    editor().takeInitGet();
  }
  const std::vector<SceneItem> items = currentSpaceItemsNear(true, point, editorReal("PICKBOX"));
  const SceneItem* hit = nearestItem(items, point);
  if (hit == nullptr) return missed();
  acdbGetAdsName(*reinterpret_cast<ads_name*>(entres), pickedVertex(hit->id, hit->toWorld, point));
  toAds(point, ptres);
  for (int r = 0; r < 4; ++r) {
    for (int c = 0; c < 4; ++c) xformres[r][c] = hit->toWorld(r, c);
  }
  if (refstkres != nullptr) *refstkres = containerList(hit->containers);
  return RTNORM;
}
