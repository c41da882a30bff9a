// TRLVOVERLSTATE: the renovation overlay of a current and a project state.
#include "utilities/fullonly/overlay/overlay_state.h"

#include <optional>

#include "core/fullonly/full_command_handlers.h"
#include "core/geometry/points.h"
#include "core/layers/catalogue_layer.h"
#include "core/records/setup_record.h"
#include "edapi.h"
#include "utilities/fullonly/overlay/overlay_settings.h"
#include "utilities/fullonly/overlay/state_outlines.h"

namespace trlv {
namespace {

constexpr const char* kLayerKeys[kOverlayLayerCount] = {
    "2DOSHATCH_CS", "2DOSHATCH_PS", "2DOSLINE_CS", "2DOSLINE_PS",
    "2DOSLINE_OS",  "2DOSOPEN_CS",  "2DOSOPEN_PS", "2DOSOPEN_OS"};

constexpr StatePrompts kCurrentPrompts{"\nSelect entities that represent the current state:",
                                       "\nSpecify the reference point of the current state:"};
constexpr StatePrompts kProjectPrompts{"\nSelect entities that represent the project state:",
                                       "\nSpecify the reference point of the project state:"};
constexpr const char* kInsertionPrompt = "\nSpecify the insertion point of the overlap state:";

bool same(const Point3& a, const Point3& b) { return samePoint(a, b, true); }

bool endsAt(const StateSegment& s, const Point3& p) { return same(s.start, p) || same(s.end, p); }

// Every jamb point is an end of a common segment; the segments are taken in order, each
// for the first of E1, E2, S1, S2 it touches that was not found yet.
bool jambsOnCommon(const StateOpening& tag, const StateSegment* common) {
  const Point3* jambs[] = {&tag.E1, &tag.E2, &tag.S1, &tag.S2};
  bool found[4] = {};
  int count = 0;
  for (const StateSegment* s = common; s != nullptr; s = s->next)
    for (int i = 0; i < 4; ++i)
      if (!found[i] && endsAt(*s, *jambs[i])) {
        found[i] = true;
        ++count;
        break;
      }
  return count == 4;
}

// The segment turned to start at the point, when it has an end there.
bool startsFrom(StateSegment& s, const Point3& p) {
  if (same(s.end, p)) swapPoint(s.start, s.end);
  return same(s.start, p);
}

PointNode*& outlineOf(StateOpening& tag, int side) { return side == 1 ? tag.outline1 : tag.outline2; }
const Point3& endOf(const StateOpening& tag, int side) { return side == 1 ? tag.E1 : tag.E2; }
const Point3& startOf(const StateOpening& tag, int side) { return side == 1 ? tag.S1 : tag.S2; }

}  // namespace

CStatoSovrap::CStatoSovrap() {
  (void)m_catalogue.load(kLayerCatalogueFile);  // without a catalogue the layers get defaults
  m_hatch.makeHatches = setupInt(overlayvar::kMakeHatches) > 0;
  m_hatch.pattern = setupText(overlayvar::kHatchPattern);
  m_hatch.scale = setupReal(overlayvar::kHatchScale);
  m_copies.catalogue = &m_catalogue;
  m_copies.unitFactor = setupReal(overlayvar::kUnitFactor);
  m_copies.keepOpeningSettings = setupInt(overlayvar::kKeepOpeningSettings) > 0;
  m_maxWallThickness = setupReal(overlayvar::kMaxWallThickness);
  m_noOpeningDetail = setupInt(overlayvar::kNoOpeningDetail) > 0;
  for (int i = 0; i < kOverlayLayerCount; ++i) m_layers[i] = kLayerKeys[i];
}

void CStatoSovrap::run() {
  if (selectStates()) draw();
}

bool CStatoSovrap::selectStates() {
  if (selectStateLines(kCurrentPrompts, false, m_current) != StateSelection::Lines) return false;
  // A project without wall lines is drawn all the same: every wall then is demolished.
  if (selectStateLines(kProjectPrompts, true, m_project) == StateSelection::Cancelled) return false;
  acedInitGet(RSG_NONULL, nullptr);
  ads_point insertion;
  if (acedGetPoint(nullptr, kInsertionPrompt, insertion) != RTNORM) return false;
  m_insertion = {insertion[0], insertion[1], insertion[2]};
  return true;
}

void CStatoSovrap::draw() {
  std::optional<OpeningDetailOff> detailOff;
  if (m_noOpeningDetail) detailOff.emplace();
  moveStateOnto(m_current, m_insertion);
  moveStateOnto(m_project, m_insertion);
  m_common = compareStateSegments(&m_current.segments, &m_project.segments);
  reassignShortJoints(&m_current.segments, &m_project.segments, m_maxWallThickness);
  makeLayers();
  drawEqualOpenings();
  drawChangedOpenings();
  drawClosedOpenings(m_demolished, m_new, m_common);
  drawClosedOpenings(m_new, m_demolished, m_common);
  for (const StateSegment* s = m_common; s != nullptr; s = s->next) makeStateLine(m_layers[kLinesCommon], s->start, s->end);
  m_common = freeStateSegments(m_common);
  drawOpeningsInOwnWalls(m_demolished);
  drawOpeningsInOwnWalls(m_new);
  for (Role* role : {&m_demolished, &m_new}) {
    for (const StateOpening* tag = role->state.tags; tag != nullptr; tag = tag->next)
      copyOpening(*tag, *role, role->openings);
    role->state.tags = freeStateOpenings(role->state.tags);
  }
  drawOwnWalls(m_new);
  drawOwnWalls(m_demolished);
}

void CStatoSovrap::makeLayers() {
  for (std::string& layer : m_layers) (void)makeCatalogueLayer(layer, m_catalogue, false, 0.0, false, nullptr);
}

void CStatoSovrap::copyOpening(const StateOpening& tag, const Role& role, OverlayLayer layer) {
  copyStateOpening(tag, m_insertion, role.state.reference, m_layers[layer], m_copies);
}

void CStatoSovrap::drawEqualOpenings() {
  for (StateOpening* c = m_current.tags; c != nullptr;) {
    StateOpening* p = m_project.tags;
    while (p != nullptr && !openingTagsEqual(*c, *p)) p = p->next;
    if (p == nullptr) {
      c = c->next;
      continue;
    }
    copyOpening(*c, m_demolished, kOpeningsCommon);
    removeOpeningTag(p, &m_project.tags);
    c = removeOpeningTag(c, &m_current.tags);
  }
}

void CStatoSovrap::drawChangedOpenings() {
  for (StateOpening* c = m_current.tags; c != nullptr;) {
    int cls = kUnrelated;
    StateOpening* p = m_project.tags;
    while (p != nullptr && (cls = classifyOpeningPair(*c, *p)) == kUnrelated) p = p->next;
    if (p == nullptr) {
      c = c->next;
      continue;
    }
    copyOpening(*c, m_demolished, kOpeningsCurrent);
    copyOpening(*p, m_new, kOpeningsProject);
    for (int side : {1, 2}) {
      const bool shared = same(endOf(*c, side), endOf(*p, side)) || same(startOf(*c, side), startOf(*p, side));
      const bool isNew = cls == kShiftedTowardsJamb2   ? side == 1
                         : cls == kShiftedTowardsJamb1 ? side == 2
                                                       : cls == kProjectWithinCurrent;
      const bool drawn = cls == kShiftedTowardsJamb2 || cls == kShiftedTowardsJamb1 || !shared;
      if (drawn) drawChangedSide(*c, *p, side, isNew ? m_new : m_demolished);
    }
    removeOpeningTag(p, &m_project.tags);
    c = removeOpeningTag(c, &m_current.tags);
  }
}

// The wall between jamb k of the current opening and jamb k of the project one.
void CStatoSovrap::drawChangedSide(StateOpening& c, StateOpening& p, int side, const Role& role) {
  PointNode*& outline = outlineOf(p, side);
  outline = joinPoints(outline, copyPointsOrdered(outlineOf(c, side), true));
  makeStateHatch(outline, m_layers[role.hatch], m_hatch);
  drawFaceLines(role, endOf(c, side), endOf(p, side), startOf(c, side), startOf(p, side));
}

// Openings of one state in walls both states keep: walled up (current) or cut (project).
void CStatoSovrap::drawClosedOpenings(Role& role, Role& other, const StateSegment* common) {
  for (StateOpening* tag = role.state.tags; tag != nullptr;) {
    if (!jambsOnCommon(*tag, common)) {
      tag = tag->next;
      continue;
    }
    copyOpening(*tag, role, role.openings);
    PointList outline(joinPoints(copyPointsOrdered(tag->outline1, false), copyPointsOrdered(tag->outline2, true)));
    makeStateHatch(outline.get(), m_layers[other.hatch], m_hatch);
    drawFaceLines(other, tag->E1, tag->E2, tag->S1, tag->S2);
    tag = removeOpeningTag(tag, &role.state.tags);
  }
}

// Openings in walls of one state only: the wall parts on both sides hatched through the jambs.
void CStatoSovrap::drawOpeningsInOwnWalls(Role& role) {
  StateSegment* segments = role.state.segments;
  for (StateOpening* tag = role.state.tags; tag != nullptr;) {
    StateSegment* r = nullptr;
    StateSegment* n = nullptr;
    for (StateSegment* s = segments; s != nullptr; s = s->next) {
      if (r == nullptr && startsFrom(*s, tag->E1)) {
        r = s;
      } else if (n == nullptr && startsFrom(*s, tag->E2)) {
        n = s;
      }
    }
    if (r == nullptr || n == nullptr) {
      tag = tag->next;
      continue;
    }
    copyOpening(*tag, role, role.openings);
    for (StateSegment* first : {r, n}) {
      PointList outline(chainOutlineThroughOpenings(1, segments, role.state.tags, first, first));
      if (!outline) continue;
      first->mark = kSegmentInOutline;
      makeStateHatch(outline.get(), m_layers[role.hatch], m_hatch);
    }
    for (StateSegment* s = segments; s != nullptr; s = s->next) {
      if (s->mark != kSegmentInOutline) continue;
      makeStateLine(m_layers[role.lines], s->start, s->end);
      s->mark = kSegmentDrawn;
    }
    tag = removeOpeningTag(tag, &role.state.tags);
  }
}

// The walls of one state only: closed outlines hatched, every line not drawn yet drawn.
void CStatoSovrap::drawOwnWalls(Role& role) {
  StateSegment* segments = role.state.segments;
  for (StateSegment* s = segments; s != nullptr; s = s->next) {
    if (s->mark != kSegmentFree) continue;
    const Point3 start = s->start;
    PointList outline(chainClosedOutline(1, segments, s, start));
    makeStateHatch(outline.get(), m_layers[role.hatch], m_hatch);
  }
  for (const StateSegment* s = segments; s != nullptr; s = s->next)
    if (s->mark == kSegmentFree || s->mark == kSegmentInOutline) makeStateLine(m_layers[role.lines], s->start, s->end);
  role.state.segments = freeStateSegments(role.state.segments);
}

void CStatoSovrap::drawFaceLines(const Role& role, const Point3& a1, const Point3& b1, const Point3& a2,
                                 const Point3& b2) {
  makeStateLine(m_layers[role.lines], a1, b1);
  makeStateLine(m_layers[role.lines], a2, b2);
  markDrawnLine(role.state.segments, a1, b1);
  markDrawnLine(role.state.segments, a2, b2);
}

void cmd_OVERLSTATE() {
  CStatoSovrap overlay;
  overlay.run();
}

}  // namespace trlv
