// The object selection of the host's editing commands.
#include "cmds/edit_selection.h"

#include <strings.h>

#include <algorithm>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "cmds/edit_hit_test.h"
#include "ads/pick_selection.h"
#include "ads/selection_sets.h"
#include "ed/ads_points.h"
#include "ed/editor_vars.h"
#include "ed/prompt_engine.h"
#include "ed/prompt_values.h"
#include "edapi.h"

namespace trlvhost {
namespace {

// None stands for text that is no mode word; selectObjects then tries the answer as a point.
enum class Mode { Window, Crossing, WPolygon, CPolygon, Last, Previous, All, Remove, Add, None };

struct ModeWord {
  const char* word;
  std::size_t shortest;  // letters that identify it
  Mode mode;
};
// The minimum lengths keep the words apart: "W" is a window and "WP" a polygon, "A" is Add, while
// All needs its three letters, so "AL" matches nothing.
constexpr ModeWord kModeWords[] = {
    {"WINDOW", 1, Mode::Window}, {"CROSSING", 1, Mode::Crossing},
    {"WPOLYGON", 2, Mode::WPolygon}, {"CPOLYGON", 2, Mode::CPolygon}, {"LAST", 1, Mode::Last},
    {"PREVIOUS", 1, Mode::Previous}, {"ALL", 3, Mode::All}, {"REMOVE", 1, Mode::Remove},
    {"ADD", 1, Mode::Add},
};

// Accepts any abbreviation, in either case, from the word's shortest form up to its full length,
// after dropping one leading underscore. Empty text is shorter than every minimum and gives None.
Mode modeOf(std::string text) {
  if (!text.empty() && text.front() == '_') text.erase(0, 1);
  for (const ModeWord& w : kModeWords) {
    const std::size_t n = text.size();
    if (n >= w.shortest && n <= std::string(w.word).size() &&
        strncasecmp(text.c_str(), w.word, n) == 0) {
      return w.mode;
    }
  }
  return Mode::None;
}

// Returns whether the layer is on and thawed, and reports the lock separately through locked,
// which is set only if skipLocked asks for it. A layer that cannot be opened counts as visible and
// unlocked.
bool layerSelectable(AcDbObjectId layerId, bool skipLocked, bool& locked) {
  AcDbLayerTableRecord* layer = nullptr;
  locked = false;
  if (acdbOpenObject(layer, layerId, AcDb::kForRead) != Acad::eOk) return true;
  const bool visible = !layer->isOff() && !layer->isFrozen();
  locked = skipLocked && layer->isLocked();
  layer->close();
  return visible;
}

// The paper-space viewport itself (number 1) is the sheet, never an object to edit.
bool isSheetViewport(const AcDbEntity& entity) {
  const AcDbViewport* vp = AcDbViewport::cast(&entity);
  return vp != nullptr && vp->number() == 1;
}

// Applies test to each selectable entity (open for read).
template <class Test>
AcDbObjectIdArray entitiesWhere(AcDbDatabase* db, Test test) {
  AcDbObjectIdArray found;
  for (const AcDbObjectId& id : selectableEntities(db)) {
    AcDbEntity* entity = nullptr;
    if (acdbOpenObject(entity, id, AcDb::kForRead) != Acad::eOk) continue;
    if (test(*entity)) found.push_back(id);
    entity->close();
  }
  return found;
}

// The nearest selectable entity within PICKBOX of p; the later one wins a tie, as the one
// drawn on top. An entity hit on what it draws wins over one whose extents only hold p, so a
// pick on a line under a block reference takes the line.
AcDbObjectId pickAt(AcDbDatabase* db, const AcGePoint3d& p) {
  const double aperture = editorInt("PICKBOX");
  AcDbObjectId best;
  PickHit bestHit;
  for (const AcDbObjectId& id : selectableEntities(db)) {
    AcDbEntity* entity = nullptr;
    if (acdbOpenObject(entity, id, AcDb::kForRead) != Acad::eOk) continue;
    const std::optional<PickHit> hit = pickHit(*entity, p, aperture);
    entity->close();
    if (!hit) continue;
    // The first hit is taken as it is, since bestHit means nothing until then. After that a hit on
    // the drawing at distance 2 beats an extents-only hit at 0, and at equal rank "<=" lets the
    // later entity replace the earlier.
    const bool better = best.isNull() || hit->onDrawing > bestHit.onDrawing ||
                        (hit->onDrawing == bestHit.onDrawing && hit->distance <= bestHit.distance);
    if (better) {
      best = id;
      bestHit = *hit;
    }
  }
  return best;
}

// Gathers the rounds of one selection into the caller's Selection. m_out.ids keeps the order in
// which objects were chosen and m_held the same ids for lookup, so both must change together. The
// request and the Selection are held by reference and must outlive the collector.
class Collector {
 public:
  Collector(const SelectionRequest& request, Selection& out)
      : m_request(request), m_out(out), m_held(out.ids.begin(), out.ids.end()) {}

  // Adds or removes found as the current mode says and reports it.
  void take(const AcDbObjectIdArray& found) {
    AcDbObjectIdArray usable;
    int locked = 0;
    for (const AcDbObjectId& id : found) {
      // Locked entities are set aside before the mode is looked at, so they are neither added nor
      // removed, only counted for the message.
      if (isLocked(id)) {
        ++locked;
      } else {
        usable.push_back(id);
      }
    }
    int duplicates = 0, changed = 0;
    for (const AcDbObjectId& id : usable) {
      if (m_removing) {
        // The set decides whether the id is held; if it is, the find below must succeed, because
        // both containers hold the same ids. Removing something that is not held changes nothing.
        if (m_held.erase(id) != 0) {
          m_out.ids.erase(std::find(m_out.ids.begin(), m_out.ids.end(), id));
          ++changed;
        }
      } else if (!m_held.insert(id).second) {
        ++duplicates;
      } else {
        m_out.ids.push_back(id);
        ++changed;
      }
    }
    // The number found includes locked and duplicate ones. With 2 objects held, a round of 5 with
    // 1 locked and those 2 again prints "5 found (2 duplicate), 4 total", then the locked line.
    report(static_cast<int>(found.size()), duplicates, changed);
    if (locked > 0) acutPrintf("\n%d %s on a locked layer.", locked, locked == 1 ? "was" : "were");
  }
  void setRemoving(bool removing) { m_removing = removing; }
  bool removing() const { return m_removing; }

 private:
  // An entity that cannot be opened counts as unlocked and stays in the round.
  bool isLocked(const AcDbObjectId& id) const {
    if (!m_request.skipLocked) return false;
    AcDbEntity* entity = nullptr;
    if (acdbOpenObject(entity, id, AcDb::kForRead) != Acad::eOk) return false;
    const AcDbObjectId layerId = entity->layerId();
    entity->close();
    bool locked = false;
    layerSelectable(layerId, true, locked);
    return locked;
  }
  void report(int found, int duplicates, int changed) const {
    std::string line = std::to_string(found) + " found";
    if (duplicates > 0) line += " (" + std::to_string(duplicates) + " duplicate)";
    if (m_removing) line += ", " + std::to_string(changed) + " removed";
    // The total is left out when it would add nothing: a first round of 3 prints "3 found", and a
    // second round of 2 others prints "2 found, 5 total".
    if (m_removing || static_cast<int>(m_out.ids.size()) != changed || duplicates > 0) {
      line += ", " + std::to_string(m_out.ids.size()) + " total";
    }
    // The line ends here: what follows (a prompt, a dialog) starts a line of its own.
    acutPrintf("\n%s\n", line.c_str());
  }

  const SelectionRequest& m_request;
  Selection& m_out;
  // The ids of m_out, for a constant-time test of each one found.
  std::set<AcDbObjectId> m_held;
  bool m_removing = false;
};

// The window of two corners asked for; false on cancel.
bool askWindow(const AcGePoint3d* first, PlanWindow& window, AcGePoint3d& a, AcGePoint3d& b) {
  ads_point p1, p2;
  // Without a first point both corners are asked for; with one, that point is the first corner and
  // only the opposite one is asked for.
  if (first == nullptr) {
    acedInitGet(RSG_NONULL, nullptr);
    if (acedGetPoint(nullptr, "\nSpecify first corner: ", p1) != RTNORM) return false;
    a = toPoint(p1);
  } else {
    a = *first;
    toAds(a, p1);
  }
  // acedInitGet holds for the next input call only, so it has to be repeated for the second
  // corner.
  acedInitGet(RSG_NONULL, nullptr);
  if (acedGetCorner(p1, "\nSpecify opposite corner: ", p2) != RTNORM) return false;
  b = toPoint(p2);
  window = PlanWindow::fromCorners(a, b);
  return true;
}

AcDbObjectIdArray windowed(AcDbDatabase* db, const PlanWindow& window, bool crossing) {
  return entitiesWhere(db, [&](const AcDbEntity& e) {
    return crossing ? crossesWindow(e, window) : insideWindow(e, window);
  });
}

// The polygon's points, asked until Enter; false on cancel.
bool askPolygon(std::vector<AcGePoint2d>& polygon) {
  ads_point p;
  acedInitGet(RSG_NONULL, nullptr);
  if (acedGetPoint(nullptr, "\nFirst polygon point: ", p) != RTNORM) return false;
  // Starts with RTNORM so that the first point is stored before another is asked for. Each new
  // point overwrites p and so becomes the start of the next edge. The no-null flag covered the
  // first point only, which lets Enter end the loop.
  for (int status = RTNORM; status == RTNORM;
       status = acedGetPoint(p, "\nSpecify endpoint of line: ", p)) {
    polygon.emplace_back(p[0], p[1]);
  }
  return true;
}

// What the polygon takes of the selectable entities.
AcDbObjectIdArray polygoned(AcDbDatabase* db, const std::vector<AcGePoint2d>& polygon,
                            bool crossing) {
  // Fewer than three points enclose no area; the empty result is reported as "0 found".
  if (polygon.size() < 3) return {};
  const AcDbObjectIdArray selectable = selectableEntities(db);
  AcDbObjectIdArray found;
  for (const AcDbObjectId& id :
       selectByPolygon(polygon, crossing ? Containment::Crossing : Containment::Inside)) {
    // selectByPolygon is given neither the database nor the visibility rules, so its result is cut
    // down to the entities a selection may find.
    if (std::find(selectable.begin(), selectable.end(), id) != selectable.end()) found.push_back(id);
  }
  return found;
}

// Turns a name given by code into ids: the members of a selection set for RTPICKS, otherwise the
// one entity. An unknown set, a name that does not resolve or an erased entity gives an empty
// array, not an error.
AcDbObjectIdArray namedEntities(const Answer& a) {
  AcDbObjectIdArray ids;
  if (a.nameType == RTPICKS) {
    const AcDbObjectIdArray* members = selectionSetMembers(a.name);
    if (members != nullptr) {
      for (const AcDbObjectId& id : *members) {
        if (!id.isErased()) ids.push_back(id);
      }
    }
    return ids;
  }
  AcDbObjectId id;
  if (acdbGetObjectId(id, a.name) == Acad::eOk && !id.isErased()) ids.push_back(id);
  return ids;
}

constexpr const char* kExpects =
    "*Invalid selection*\nExpects a point or Window/Last/Crossing/ALL/Previous/Add/Remove";

}  // namespace

// Copies the ids and closes the block table record before opening any entity. Entities on locked
// layers stay in the list, since leaving them out is up to the Collector. A null database or a
// space that cannot be opened gives an empty list.
AcDbObjectIdArray selectableEntities(AcDbDatabase* db) {
  AcDbObjectIdArray ids;
  AcDbBlockTableRecord* space = nullptr;
  if (db == nullptr || acdbOpenObject(space, db->currentSpaceId(), AcDb::kForRead) != Acad::eOk) {
    return ids;
  }
  const AcDbObjectIdArray all = space->entityIds();
  space->close();
  for (const AcDbObjectId& id : all) {
    if (id.isErased()) continue;
    AcDbEntity* entity = nullptr;
    if (acdbOpenObject(entity, id, AcDb::kForRead) != Acad::eOk) continue;
    bool locked = false;
    const bool visible = layerSelectable(entity->layerId(), false, locked) && !isSheetViewport(*entity);
    entity->close();
    if (visible) ids.push_back(id);
  }
  return ids;
}

// Each pass of the loop reads one answer, turns it into a list of ids and hands that to the
// Collector. Cancelling returns before setPreviousSelection, so the previous set survives, but out
// may then already hold ids from earlier rounds.
SelectOutcome selectObjects(AcDbDatabase* db, const SelectionRequest& request, Selection& out) {
  out = Selection{};
  Collector collector(request, out);
  // With request.single the loop ends once out holds something; a round that adds nothing asks
  // again.
  for (; !(request.single && !out.ids.empty());) {
    const Answer a = readAnswer(collector.removing() ? request.removePrompt : request.prompt);
    if (a.ends()) return SelectOutcome::Cancelled;
    if (a.kind == Answer::Kind::Enter) break;
    if (a.kind == Answer::Kind::EntityName) {
      collector.take(namedEntities(a));
      continue;
    }
    const Mode mode = a.kind == Answer::Kind::Text ? modeOf(a.text) : Mode::None;
    PlanWindow window;
    AcGePoint3d c1, c2;
    // Inside the switch, continue goes on with the for loop and the next prompt; only None breaks
    // out to the handling of points below.
    switch (mode) {
      case Mode::Window:
      case Mode::Crossing:
        if (!askWindow(nullptr, window, c1, c2)) return SelectOutcome::Cancelled;
        // Stored whether or not the window finds anything; a later crossing replaces it, and a
        // plain window leaves it in place.
        if (mode == Mode::Crossing) out.crossing = window;
        collector.take(windowed(db, window, mode == Mode::Crossing));
        continue;
      case Mode::WPolygon:
      case Mode::CPolygon: {
        std::vector<AcGePoint2d> polygon;
        if (!askPolygon(polygon)) return SelectOutcome::Cancelled;
        collector.take(polygoned(db, polygon, mode == Mode::CPolygon));
        continue;
      }
      case Mode::Last: {
        // The last visible entity in drawing order. If it lies on a locked layer, take drops it
        // rather than going back to the one before.
        const AcDbObjectIdArray all = selectableEntities(db);
        collector.take(all.empty() ? AcDbObjectIdArray{} : AcDbObjectIdArray{all.back()});
        continue;
      }
      case Mode::Previous: {
        AcDbObjectIdArray previous;
        // Entities may have been erased since that selection was made.
        for (const AcDbObjectId& id : previousSelection()) {
          if (!id.isErased()) previous.push_back(id);
        }
        collector.take(previous);
        continue;
      }
      case Mode::All: collector.take(selectableEntities(db)); continue;
      case Mode::Remove: collector.setRemoving(true); continue;
      case Mode::Add: collector.setRemoving(false); continue;
      case Mode::None: break;
    }
    const std::optional<AcGePoint3d> p = pointOfAnswer(a);
    if (!p) {
      // A true result from refuseAnswer means ask again, a false one ends the selection.
      if (refuseAnswer(kExpects)) continue;
      return SelectOutcome::Cancelled;
    }
    const AcDbObjectId hit = pickAt(db, *p);
    if (!hit.isNull()) {
      collector.take({hit});
      continue;
    }
    // A pick in empty space starts a window: to the right a window, to the left a crossing.
    if (!askWindow(&*p, window, c1, c2)) return SelectOutcome::Cancelled;
    // With the pick at x = 10, an opposite corner at x = 4 makes a crossing; one at x = 10 or
    // beyond makes a window.
    const bool crossing = c2.x < c1.x;
    if (crossing) out.crossing = window;
    collector.take(windowed(db, window, crossing));
  }
  // Reached by Enter or by the end of a single selection, and an empty result replaces the
  // previous set too.
  setPreviousSelection(out.ids);
  return out.ids.empty() ? SelectOutcome::Nothing : SelectOutcome::Selected;
}

bool selectForEditing(AcDbDatabase* db, Selection& out) {
  return selectObjects(db, {}, out) == SelectOutcome::Selected;
}

// Asks until one object is found, and writes out only when it returns Picked. Layer locks are not
// looked at here, so an object on a locked layer can be picked.
PickOutcome pickObject(AcDbDatabase* db, const char* prompt, Pick& out) {
  for (;;) {
    const Answer a = readAnswer(prompt);
    if (a.ends()) return PickOutcome::Cancelled;
    if (a.kind == Answer::Kind::EntityName && a.nameType == RTENAME) {
      const AcDbObjectIdArray ids = namedEntities(a);
      // A name whose entity is erased leaves ids empty and goes on to the refusal at the end of
      // the loop.
      if (!ids.empty()) {
        // A pick pair picks the entity at its point; a bare name has no pick point.
        out = Pick{ids.front(), a.picked ? std::optional<AcGePoint3d>(a.point) : std::nullopt};
        return PickOutcome::Picked;
      }
    } else if (const std::optional<AcGePoint3d> p = pointOfAnswer(a)) {
      const AcDbObjectId hit = pickAt(db, *p);
      if (!hit.isNull()) {
        // The point kept is the one picked, which need not lie on the entity.
        out = Pick{hit, *p};
        return PickOutcome::Picked;
      }
    } else if (a.kind == Answer::Kind::Enter) {
      return PickOutcome::Cancelled;
    }
    if (!refuseAnswer("*Invalid selection*\nExpects a single object.")) return PickOutcome::Cancelled;
  }
}

}  // namespace trlvhost
