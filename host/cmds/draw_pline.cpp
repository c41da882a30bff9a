// The host command PLINE: a lightweight polyline of line and arc segments with widths, built
// while the user answers and added when the command ends.
#include <cmath>
#include <vector>

#include "cmds/draw_space.h"
#include "cmds/edit_prompts.h"
#include "db/entities/entity_geometry.h"
#include "ed/editor_vars.h"
#include "ed/host_commands.h"

namespace trlvhost {
namespace {

struct Pline {
  std::vector<LwVertex> vertices;
  double elevation = 0.0;
  double startWidth = 0.0;  // of the next segment
  double endWidth = 0.0;
  bool arcs = false;
  bool closed = false;

  AcGePoint3d last() const {
    const AcGePoint2d p = vertices.back().point;
    return AcGePoint3d(p.x, p.y, elevation);
  }
  // The direction at the end of the last segment (the X axis before there is one).
  double endDirection() const {
    if (vertices.size() < 2) return 0.0;
    const LwVertex& a = vertices[vertices.size() - 2];
    const AcGePoint2d& b = vertices.back().point;
    const double chord = std::atan2(b.y - a.point.y, b.x - a.point.x);
    return chord + 2.0 * std::atan(a.bulge);  // an arc turns on by half its angle
  }
  void add(const AcGePoint2d& p, double bulge) {
    LwVertex& from = vertices.back();
    from.bulge = bulge;
    from.startWidth = startWidth;
    from.endWidth = endWidth;
    startWidth = endWidth;
    vertices.push_back({p, 0.0, 0.0, 0.0});
  }
  // The bulge of the arc that leaves the last point along the end direction towards p.
  double tangentBulge(const AcGePoint2d& p) const {
    const AcGePoint2d from = vertices.back().point;
    const double chord = std::atan2(p.y - from.y, p.x - from.x);
    const double half = std::remainder(chord - endDirection(), 2.0 * M_PI);
    return std::tan(half / 2.0);
  }
};

// The bulge of the arc from a through m to b.
double threePointBulge(const AcGePoint2d& a, const AcGePoint2d& m, const AcGePoint2d& b) {
  const double cross = (m.x - a.x) * (b.y - a.y) - (m.y - a.y) * (b.x - a.x);
  const AcGeCircArc3d circle(AcGePoint3d(a.x, a.y, 0), AcGePoint3d(m.x, m.y, 0), AcGePoint3d(b.x, b.y, 0));
  if (!circle.isValid()) return 0.0;
  const AcGePoint3d c = circle.center();
  const double a0 = std::atan2(a.y - c.y, a.x - c.x), a1 = std::atan2(b.y - c.y, b.x - c.x);
  const double sweep = cross > 0.0 ? normalizeAngle(a1 - a0) : -normalizeAngle(a0 - a1);
  return std::tan(sweep / 4.0);
}

bool askWidths(Pline& pl, bool half) {
  const double shown = half ? pl.startWidth / 2 : pl.startWidth;
  const std::string first = std::string(half ? "\nSpecify starting half-width <" : "\nSpecify starting width <") +
                            shownReal(shown) + ">: ";
  double start = shown;
  int status = askDistance(first.c_str(), start, {RSG_NONEG, nullptr, nullptr});
  if (status == RTNONE) start = shown;
  if (!givenOrDefault(status)) return false;
  const std::string second = std::string(half ? "\nSpecify ending half-width <" : "\nSpecify ending width <") +
                             shownReal(start) + ">: ";
  double end = start;
  status = askDistance(second.c_str(), end, {RSG_NONEG, nullptr, nullptr});
  if (status == RTNONE) end = start;
  if (!givenOrDefault(status)) return false;
  pl.startWidth = half ? 2 * start : start;
  pl.endWidth = half ? 2 * end : end;
  return true;
}

// One answer at the line or arc prompt; false when the polyline is finished.
bool step(Pline& pl) {
  const bool canClose = pl.vertices.size() >= 2;
  const char* prompt = pl.arcs ? (canClose ? "\nSpecify endpoint of arc or [Close/Halfwidth/Line/Second pt/Undo/Width]: "
                                           : "\nSpecify endpoint of arc or [Halfwidth/Line/Second pt/Undo/Width]: ")
                               : (canClose ? "\nSpecify next point or [Arc/Close/Halfwidth/Length/Undo/Width]: "
                                           : "\nSpecify next point or [Arc/Halfwidth/Length/Undo/Width]: ");
  const char* keywords = pl.arcs ? (canClose ? "Close Halfwidth Line Second Undo Width" : "Halfwidth Line Second Undo Width")
                                 : (canClose ? "Arc Close Halfwidth Length Undo Width" : "Arc Halfwidth Length Undo Width");
  const AcGePoint3d last = pl.last();
  // "@" starts from the last vertex, also where Length or Undo made it without a typed point.
  setEditorPoint("LASTPOINT", last);
  AcGePoint3d p;
  const int status = askPoint(prompt, p, {0, keywords, &last});
  if (status == RTNORM) {
    pl.add(p.convert2d(), pl.arcs ? pl.tangentBulge(p.convert2d()) : 0.0);
    return true;
  }
  if (status != RTKWORD) return false;
  const std::string k = lastKeyword();
  if (k == "Arc" || k == "Line") {
    pl.arcs = k == "Arc";
  } else if (k == "Close") {
    pl.closed = true;
    pl.add(pl.vertices.front().point, pl.arcs ? pl.tangentBulge(pl.vertices.front().point) : 0.0);
    pl.vertices.pop_back();  // the closing segment ends at the first vertex itself
    return false;
  } else if (k == "Width" || k == "Halfwidth") {
    return askWidths(pl, k == "Halfwidth");
  } else if (k == "Length") {
    double length = 0.0;
    if (askDistance("\nSpecify length of line: ", length, {RSG_NONULL, nullptr, &last}) != RTNORM) return false;
    const double a = pl.endDirection();
    pl.add({last.x + length * std::cos(a), last.y + length * std::sin(a)}, 0.0);
  } else if (k == "Second") {
    AcGePoint3d m, e;
    if (askPoint("\nSpecify second point on arc: ", m, {RSG_NONULL, nullptr, &last}) != RTNORM) return false;
    if (askPoint("\nSpecify end point of arc: ", e, {RSG_NONULL, nullptr, &m}) != RTNORM) return false;
    pl.add(e.convert2d(), threePointBulge(last.convert2d(), m.convert2d(), e.convert2d()));
  } else if (pl.vertices.size() < 2) {  // Undo
    acutPrintf("\nAll segments already undone.");
  } else {
    pl.vertices.pop_back();
  }
  return true;
}

void cmdPline() {
  AcGePoint3d start;
  if (askPoint("\nSpecify start point: ", start) != RTNORM) return;
  Pline pl;
  pl.elevation = start.z;
  pl.vertices.push_back({start.convert2d(), 0.0, 0.0, 0.0});
  acutPrintf("\nCurrent line-width is %s", shownReal(pl.startWidth).c_str());
  while (step(pl)) {
  }
  if (pl.vertices.size() < 2) return;
  auto* polyline = new AcDbPolyline();
  for (const LwVertex& v : pl.vertices) {
    polyline->addVertexAt(polyline->numVerts(), v.point, v.bulge, v.startWidth, v.endWidth);
  }
  polyline->setElevation(pl.elevation);
  polyline->setClosed(pl.closed);
  AcDbObjectId id;
  appendToCurrentSpace(commandDatabase(), polyline, id);
}

const HostCommand kPline("PLINE", "PLINE", ACRX_CMD_MODAL, &cmdPline);

}  // namespace
}  // namespace trlvhost
