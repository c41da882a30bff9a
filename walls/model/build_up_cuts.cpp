// The cut lines of a wall's build-up: its two ends, corner objects at its ends and the jambs
// of straight openings.
#include "core/geometry/points.h"
#include "core/geometry/segments.h"
#include "walls/model/build_up_bands.h"
#include "walls/model/floor_walls_model.h"

namespace trlv {
namespace {

bool onSide(const Point3& p, const WallSide* s) { return isPointOnSegment(p, s->start, s->end); }

// A copy of the profile at the elevation, numbered, starting on the side.
CutLine cutFrom(const PointNode* profile, const WallSide* side, double elevation, int number) {
  // The copy keeps the tag's own jamb profile untouched by the new elevation, number and
  // direction.
  PointNode* copy = copyPointList(profile);
  for (PointNode* n = copy; n != nullptr; n = n->next) {
    n->point.z = elevation;
    n->vertexIndex = number;
  }
  // walkCut looks for the inner boundary first, so a profile that begins away from the side is
  // turned round.
  if (copy != nullptr && !onSide(copy->point, side)) copy = reversePoints(copy);
  return {PointList(copy), number};
}

CutLine straightCut(const Point3& a, const Point3& b, double elevation, int number) {
  PointNode* head = nullptr;
  for (Point3 p : {a, b}) {
    p.z = elevation;
    appendPoint(&head, p, 0, number, 0);
  }
  return {PointList(head), number};
}

// Moves the wall line's start to p when `corner` is strictly nearer to it than p is, else its end.
void moveLineEnd(WallSide* line, const Point3& corner, const Point3& p) {
  // For a line starting at x = 0 with the corner at 0 and p at 1, 0 < 1 holds and the start
  // becomes 1. Equal distances move the end.
  if (distance3d(corner, line->start) < distance3d(p, line->start)) line->start = p;
  else line->end = p;
}

// Applies a corner object to the pair: the cut it gives, or false when it cuts neither line.
bool cornerCut(const OpeningTag& t, WallPair& pair, double elevation, int number, CutLine& cut) {
  WallSide* side = pair.side;
  WallSide* partner = pair.partner;
  struct Choice {
    bool applies;
    WallSide *first, *second;
    const Point3 &p, &q;
    const PointNode* profile;
  };
  // All four tests are made here, before an end moves; the first that holds decides, P1 before P3
  // and the side before the partner.
  const Choice choices[] = {
      {onSide(t.P1, side), side, partner, t.P1, t.P4, t.jambA},
      {onSide(t.P1, partner), partner, side, t.P1, t.P4, t.jambA},
      {onSide(t.P3, side), side, partner, t.P3, t.P6, t.jambB},
      {onSide(t.P3, partner), partner, side, t.P3, t.P6, t.jambB},
  };
  for (const Choice& c : choices) {
    if (!c.applies) continue;
    moveLineEnd(c.first, t.P2, c.p);
    moveLineEnd(c.second, t.P5, c.q);
    cut = cutFrom(c.profile, side, elevation, number);
    return true;
  }
  return false;
}

bool holdsBoth(const WallSide* s, const Point3& a, const Point3& b) { return onSide(a, s) && onSide(b, s); }

template <class Each>
void eachTag(const WallSide* side, int kind, Each each) {
  for (const WallFace* f = side->faces; f != nullptr; f = f->next) {
    for (const OpeningRef* r = f->openings; r != nullptr; r = r->next) {
      // References without a tag are passed over, and a tag referenced twice is visited twice.
      if (r->tag != nullptr && r->tag->kind == kind) each(*r->tag);
    }
  }
}

}  // namespace

std::vector<CutLine> buildUpCutLines(WallPair& pair, double elevation) {
  CutLine startCut, endCut;
  // Without corner objects the ends get -2 and -1. Openings count from 1, so an end cut paired
  // with a jamb is not mistaken for the gap of an opening.
  int q = -2;
  eachTag(pair.side, kOpeningCorner, [&](const OpeningTag& t) {
    CutLine cut;
    // A corner object without a profile has still moved the wall's ends, so the straight cut below
    // joins the moved points.
    if (!cornerCut(t, pair, elevation, q, cut) || !cut.points) return;
    const Point3& first = cut.points->point;
    const bool atStart = samePoint(first, pair.side->start, false) || samePoint(first, pair.partner->start, false);
    (atStart ? startCut : endCut) = std::move(cut);
    ++q;
  });
  if (!startCut.points) startCut = straightCut(pair.side->start, pair.partner->start, elevation, q);
  if (!endCut.points) endCut = straightCut(pair.side->end, pair.partner->end, elevation, q + 1);
  std::vector<CutLine> cuts;
  cuts.push_back(std::move(startCut));
  q = 1;
  eachTag(pair.side, kOpeningStraight, [&](const OpeningTag& t) {
    // One line must hold P1 and P2 and the other P3 and P4; an opening that does not span this
    // pair is left out.
    const bool counts = (holdsBoth(pair.side, t.P1, t.P2) && holdsBoth(pair.partner, t.P3, t.P4)) ||
                        (holdsBoth(pair.partner, t.P1, t.P2) && holdsBoth(pair.side, t.P3, t.P4));
    if (!counts) return;
    for (const PointNode* jamb : {t.jambA, t.jambB}) {
      CutLine cut = cutFrom(jamb, pair.side, elevation, q);
      if (!cut.points) continue;
      // Measured from the start as the corner objects left it, so they have to be applied first.
      const double from = distance3d(cut.points->point, pair.side->start);
      // The search begins after the start cut, which stays first. Jambs at 3 and then 2 end up as
      // 2, 3.
      auto at = cuts.begin() + 1;
      while (at != cuts.end() && distance3d(at->points->point, pair.side->start) < from) ++at;
      cuts.insert(at, std::move(cut));
    }
    // Raised once per opening, after both jambs have taken the same number.
    ++q;
  });
  // Added last so that no jamb can land behind it. With one opening the numbers run -2, 1, 1, -1,
  // which ComputeBuildUps takes in twos as the pieces before and after the opening.
  cuts.push_back(std::move(endCut));
  return cuts;
}

}  // namespace trlv
