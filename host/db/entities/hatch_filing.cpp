// Writing and reading the groups of HATCH.
#include "db/entities/hatch_filing.h"

#include "db/entities/dxf_fields.h"

#include <algorithm>
#include <cmath>

namespace trlvhost {

namespace {

// Turns HatchData into DXF groups and back. The writers send groups in the fixed order of the
// layout and stop at the first error, carried along in es. HatchGroupReader is fed one group at a
// time through take, and its phase decides what a code means, since codes such as 10, 72, 73 and
// 93 are used for several things. Values go to the newest loop, edge, pattern line or colour, so
// the group that starts one must come before its details. finish must follow the last group, to
// complete the last edge and check the loop count. Ellipse and spline edges keep their raw groups,
// which are written back in the order read.
constexpr std::int32_t kPolylineLoop = 2;  // AcDbHatch::kPolyline

bool isPolyline(const HatchLoop& loop) { return (loop.type & kPolylineLoop) != 0; }

AcGePoint3d at(const AcGePoint2d& p) { return {p.x, p.y, 0.0}; }
AcGePoint2d point2d(const resbuf& item) { return {item.resval.rpoint[0], item.resval.rpoint[1]}; }

bool anyBulge(const HatchLoop& loop) {
  for (double b : loop.bulges)
    if (b != 0.0) return true;  // exact: straight segments are filed with bulge 0
  return false;
}

Acad::ErrorStatus writePolylineLoop(AcDbDxfFiler* filer, const HatchLoop& loop) {
  // One result drives both the flag in 72 and the 42 groups below; takePolylineLoop refuses a 42
  // when the flag was 0.
  bool bulges = anyBulge(loop);
  Acad::ErrorStatus es = filer->writeInt16(72, bulges ? 1 : 0);
  if (es == Acad::eOk) es = filer->writeInt16(73, loop.closed ? 1 : 0);
  if (es == Acad::eOk) es = filer->writeInt32(93, static_cast<std::int32_t>(loop.vertices.size()));
  for (std::size_t i = 0; es == Acad::eOk && i < loop.vertices.size(); ++i) {
    es = filer->writePoint(10, at(loop.vertices[i]), false);
    // Once the flag is set, each vertex gets a 42, straight ones included; a bulge list that is
    // too short is filled up with 0.
    if (es == Acad::eOk && bulges)
      es = filer->writeDouble(42, i < loop.bulges.size() ? loop.bulges[i] : 0.0);
  }
  return es;
}

// Codes of a spline's fit data: points 11, then the tangents 12 and 13, with 97 for the number of
// points.
constexpr int kFitPointCode = 11;
constexpr int kFitCountCode = 97;
constexpr int kEndTangentCode = 13;

// The kind has to be tested too, because in an ellipse edge 11 is the end of the major axis.
bool isFitData(const HatchEdge& edge, int code) {
  return edge.kind == HatchEdge::kSpline && code >= kFitPointCode && code <= kEndTangentCode;
}

// A kept group holds its number as a double, whatever its type, so the type is found again from
// the code. The default case is the 16-bit one, as keepEdgeGroup lets in just the four types
// handled here. A double holds any 32-bit integer exactly.
Acad::ErrorStatus writeEdgeGroup(AcDbDxfFiler* filer, const HatchEdgeGroup& group) {
  switch (acdbGroupCodeToType(group.code)) {
    case RT3DPOINT: return filer->writePoint(group.code, at(group.value), false);
    case RTREAL: return filer->writeDouble(group.code, group.value.x);
    case RTLONG: return filer->writeInt32(group.code, static_cast<std::int32_t>(group.value.x));
    default: return filer->writeInt16(group.code, static_cast<std::int16_t>(group.value.x));
  }
}

// The groups as read; a spline's fit data follow their count, which the loop's reader takes
// for the loop's own 97.
Acad::ErrorStatus writeKeptEdge(AcDbDxfFiler* filer, const HatchEdge& edge) {
  Acad::ErrorStatus es = Acad::eOk;
  bool counted = false;
  for (const HatchEdgeGroup& group : edge.groups) {
    // The count goes out once, just before the first fit group. Groups 11, 11, 12, 13 are written
    // as 97 with value 2, followed by the four.
    if (es == Acad::eOk && !counted && isFitData(edge, group.code)) {
      auto fitPoints = std::count_if(edge.groups.begin(), edge.groups.end(),
                                     [](const HatchEdgeGroup& g) { return g.code == kFitPointCode; });
      es = filer->writeInt32(kFitCountCode, static_cast<std::int32_t>(fitPoints));
      counted = true;
    }
    if (es == Acad::eOk) es = writeEdgeGroup(filer, group);
  }
  return es;
}

Acad::ErrorStatus writeEdge(AcDbDxfFiler* filer, const HatchEdge& edge) {
  Acad::ErrorStatus es = filer->writeInt16(72, edge.kind);
  // The kind in 72 is written above because it is not among the kept groups: takeEdgeLoop uses it
  // to open the edge.
  if (edge.isKeptAsRead()) return es == Acad::eOk ? writeKeptEdge(filer, edge) : es;
  if (es == Acad::eOk) es = filer->writePoint(10, at(edge.start), false);
  if (edge.kind == HatchEdge::kLine) return es == Acad::eOk ? filer->writePoint(11, at(edge.end), false) : es;
  if (es == Acad::eOk) es = filer->writeDouble(40, edge.radius);
  // The angles go out in filed form, mirrored for a clockwise edge, so they make sense only
  // together with the direction in 73.
  if (es == Acad::eOk) es = filer->writeAngle(50, edge.startAngle);
  if (es == Acad::eOk) es = filer->writeAngle(51, edge.endAngle);
  if (es == Acad::eOk) es = filer->writeInt16(73, edge.ccw ? 1 : 0);
  return es;
}

Acad::ErrorStatus writeLoop(AcDbDxfFiler* filer, const HatchLoop& loop) {
  // The type comes first: on reading, 92 opens a new loop and its polyline bit selects how the
  // groups after it are understood.
  Acad::ErrorStatus es = filer->writeInt32(92, loop.type);
  if (es != Acad::eOk) return es;
  if (isPolyline(loop)) {
    es = writePolylineLoop(filer, loop);
  } else {
    es = filer->writeInt32(93, static_cast<std::int32_t>(loop.edges.size()));
    for (const HatchEdge& edge : loop.edges)
      if (es == Acad::eOk) es = writeEdge(filer, edge);
  }
  // The count of source boundary objects closes each loop; it is 0 because none are kept.
  return es == Acad::eOk ? filer->writeInt32(97, 0) : es;
}

Acad::ErrorStatus writePatternLine(AcDbDxfFiler* filer, const HatchPatternLine& line) {
  // The angle must lead, since takePatternLine starts a new line at each 53.
  Acad::ErrorStatus es = filer->writeAngle(53, line.angle);
  if (es == Acad::eOk) es = filer->writeDouble(43, line.base.x);
  if (es == Acad::eOk) es = filer->writeDouble(44, line.base.y);
  if (es == Acad::eOk) es = filer->writeDouble(45, line.offset.x);
  if (es == Acad::eOk) es = filer->writeDouble(46, line.offset.y);
  if (es == Acad::eOk) es = filer->writeInt16(79, static_cast<std::int16_t>(line.dashes.size()));
  for (double dash : line.dashes)
    if (es == Acad::eOk) es = filer->writeDouble(49, dash);
  return es;
}

// Packs the colour as 0xRRGGBB: red 255, green 128, blue 0 gives 0xFF8000, or 16744448.
std::int32_t trueColorOf(const AcCmColor& c) {
  return (std::int32_t{c.red()} << 16) | (std::int32_t{c.green()} << 8) | c.blue();
}

// The groups of a gradient fill, after the seed points as other readers expect them.
Acad::ErrorStatus writeGradient(AcDbDxfFiler* filer, const HatchData& data) {
  Acad::ErrorStatus es = filer->writeInt16(450, 1);
  if (es == Acad::eOk) es = filer->writeInt16(451, 0);
  if (es == Acad::eOk) es = filer->writeDouble(460, data.gradientAngle);
  if (es == Acad::eOk) es = filer->writeDouble(461, 0.0);
  // Group 452 marks a gradient made from a single colour. It follows from the list, so the reader
  // skips it.
  if (es == Acad::eOk) es = filer->writeInt16(452, data.gradientColors.size() == 1 ? 1 : 0);
  if (es == Acad::eOk) es = filer->writeDouble(462, 0.0);
  if (es == Acad::eOk) es = filer->writeInt16(453, static_cast<std::int16_t>(data.gradientColors.size()));
  for (const HatchGradientColor& c : data.gradientColors) {
    if (es == Acad::eOk) es = filer->writeDouble(463, c.value);
    // An indexed colour is filed both as 63 and as 421. The index must go first, because
    // takeGradient ignores a true colour that follows an index.
    if (es == Acad::eOk && c.color.colorMethod() == AcCmColor::kByACI)
      es = filer->writeInt16(63, static_cast<std::int16_t>(c.color.colorIndex()));
    if (es == Acad::eOk) es = filer->writeInt32(421, trueColorOf(c.color));
  }
  if (es == Acad::eOk) es = filer->writeString(470, data.gradientName);
  return es;
}

}  // namespace

// The order of the calls is the layout that the reader's phases expect: header up to the loop
// count, loops, style, pattern, seeds, gradient.
Acad::ErrorStatus writeHatchGroups(AcDbDxfFiler* filer, const HatchData& data) {
  Acad::ErrorStatus es = filer->writeString(100, "AcDbHatch");
  // Only z carries data here; x and y are 0, and takeHeader reads back z alone.
  if (es == Acad::eOk) es = filer->writePoint3d(10, AcGePoint3d(0, 0, data.elevation));
  if (es == Acad::eOk) es = filer->writeVector3d(210, data.normal);
  if (es == Acad::eOk) es = filer->writeString(2, data.patternName);
  if (es == Acad::eOk) es = filer->writeInt16(70, data.solidFill);
  if (es == Acad::eOk) es = filer->writeInt16(71, data.associative);
  if (es == Acad::eOk) es = filer->writeInt32(91, static_cast<std::int32_t>(data.loops.size()));
  for (const HatchLoop& loop : data.loops)
    if (es == Acad::eOk) es = writeLoop(filer, loop);
  if (es == Acad::eOk) es = filer->writeInt16(75, data.style);
  if (es == Acad::eOk) es = filer->writeInt16(76, data.patternType);
  // A solid fill has no pattern groups, so its angle, scale and line families are not filed.
  if (es == Acad::eOk && data.solidFill == 0) {
    es = filer->writeAngle(52, data.patternAngle);
    if (es == Acad::eOk) es = filer->writeDouble(41, data.patternScale);
    if (es == Acad::eOk) es = filer->writeInt16(77, data.patternDouble);
    if (es == Acad::eOk) es = filer->writeInt16(78, static_cast<std::int16_t>(data.patternLines.size()));
    for (const HatchPatternLine& line : data.patternLines)
      if (es == Acad::eOk) es = writePatternLine(filer, line);
  }
  // No seed points are written, yet the group stays: it separates the pattern from the gradient
  // groups.
  if (es == Acad::eOk) es = filer->writeInt32(98, 0);
  if (es == Acad::eOk && data.objectType == AcDbHatch::kGradientObject) es = writeGradient(filer, data);
  return es;
}

// --- reading ----------------------------------------------------------------------------

namespace {

// The point of an ellipse edge at a filed angle (mirrored for a clockwise edge, as arcs are).
AcGePoint2d ellipsePoint(const AcGePoint2d& center, const AcGeVector2d& major, double ratio,
                         double filed, bool ccw) {
  double t = ccw ? filed : -filed;
  // The minor axis is the major one turned 90 degrees to the left and shortened by the ratio.
  // Major (4,0) with ratio 0.5 gives (0,2), so 90 degrees lies at centre + (0,2), or centre +
  // (0,-2) on a clockwise edge.
  AcGeVector2d minor(-major.y * ratio, major.x * ratio);
  return center + major * std::cos(t) + minor * std::sin(t);
}

}  // namespace

Acad::ErrorStatus HatchGroupReader::keepEdgeGroup(const resbuf& item, HatchEdge& edge) {
  int type = acdbGroupCodeToType(item.restype);
  // The four types are those writeEdgeGroup can write back. Anything else, such as a string, is
  // reported as not handled.
  if (type != RT3DPOINT && type != RTREAL && type != RTSHORT && type != RTLONG) return Acad::eNotHandled;
  HatchEdgeGroup group;
  group.code = item.restype;
  // Points keep x and y; the other types put their number in x.
  if (type == RT3DPOINT) group.value = point2d(item);
  if (type == RTREAL) group.value.x = item.resval.rreal;
  if (type == RTSHORT) group.value.x = item.resval.rint;
  if (type == RTLONG) group.value.x = item.resval.rlong;
  edge.groups.push_back(group);
  return Acad::eOk;
}

// The ends of an edge kept as read: an ellipse's from its centre, axis, ratio and angles,
// a spline's first and last control points.
void HatchGroupReader::finishEdge(HatchEdge& edge) {
  // Line and arc edges have their fields filled directly, and an arc's start is its centre, which
  // must not be overwritten.
  if (!edge.isKeptAsRead()) return;
  // Gives the first group with the code. The fallbacks used below make an ellipse without ratio or
  // direction a counter-clockwise one with ratio 1.
  auto value = [&](int code, AcGePoint2d fallback) {
    for (const HatchEdgeGroup& g : edge.groups)
      if (g.code == code) return g.value;
    return fallback;
  };
  if (edge.kind == HatchEdge::kEllipse) {
    AcGePoint2d center = value(10, {}), axis = value(11, {});
    // Group 11 is measured from the centre, so it is used as a vector, not as a point.
    AcGeVector2d major(axis.x, axis.y);
    double ratio = value(40, {1.0, 0.0}).x;
    bool ccw = value(73, {1.0, 0.0}).x != 0.0;  // exact: a flag
    edge.start = ellipsePoint(center, major, ratio, value(50, {}).x, ccw);
    edge.end = ellipsePoint(center, major, ratio, value(51, {}).x, ccw);
    return;
  }
  // The first 10 sets the start and each 10 replaces the end, so the last one stays. Control
  // points (0,0), (1,2), (4,0) give a start of (0,0) and an end of (4,0); a single point gives
  // equal ends.
  bool first = true;
  for (const HatchEdgeGroup& g : edge.groups) {
    if (g.code != 10) continue;
    if (first) edge.start = g.value;
    edge.end = g.value;
    first = false;
  }
}

Acad::ErrorStatus HatchGroupReader::take(const resbuf& item) {
  switch (m_phase) {
    case Phase::kHeader: return takeHeader(item);
    case Phase::kLoops: return takeLoop(item);
    case Phase::kStyle: return takeStyle(item);
    case Phase::kPatternLines: return takePatternLine(item);
    // After 98 a 10 is a seed point, which is dropped. Other groups go to takeStyle, which is how
    // gradient groups behind the seeds are reached.
    case Phase::kSeeds: return item.restype == 10 ? Acad::eOk : takeStyle(item);
  }
  return Acad::eNotHandled;
}

Acad::ErrorStatus HatchGroupReader::takeHeader(const resbuf& item) {
  switch (item.restype) {
    case 10: m_data.elevation = item.resval.rpoint[2]; return Acad::eOk;
    case 210: assignValue(m_data.normal, item); return Acad::eOk;
    case 2: assignValue(m_data.patternName, item); return Acad::eOk;
    case 70: m_data.solidFill = item.resval.rint; return Acad::eOk;
    case 71: m_data.associative = item.resval.rint; return Acad::eOk;
    case 91:
      m_loopsDeclared = item.resval.rlong;
      // The loop count ends the header. With no loops declared, the style groups come next. A
      // negative count goes the same way and is then refused by finish.
      m_phase = m_loopsDeclared > 0 ? Phase::kLoops : Phase::kStyle;
      return Acad::eOk;
    default: return Acad::eNotHandled;
  }
}

Acad::ErrorStatus HatchGroupReader::takeLoop(const resbuf& item) {
  if (item.restype == 92) {
    // A new loop ends the one before, so that loop's last edge is completed while it is still at
    // the back of the list.
    finishLastEdge();
    HatchLoop loop;
    loop.type = item.resval.rlong;
    m_data.loops.push_back(loop);
    // The bulge flag belongs to one loop and must not carry over into the next.
    m_hasBulges = false;
    return Acad::eOk;
  }
  // Apart from 92, which opens a loop, groups need a loop to belong to.
  if (m_data.loops.empty()) return Acad::eBadDxfSequence;
  // Source boundary objects (97, 330) are not kept: the host's hatches are not associative.
  // A spline edge's fit count (97) is written again from its fit points.
  if (item.restype == 97 || item.restype == 330) return Acad::eOk;
  // The style group is what ends the loops. It is also a value, so it is passed on to takeStyle
  // after the phase changes.
  if (item.restype == 75) {
    finishLastEdge();
    // The style follows the last loop: before it, loops are missing.
    if (static_cast<std::int32_t>(m_data.loops.size()) < m_loopsDeclared) return Acad::eBadDxfSequence;
    m_phase = Phase::kStyle;
    return takeStyle(item);
  }
  HatchLoop& loop = m_data.loops.back();
  // Codes 97 and 330 have been taken out above. Otherwise a spline edge would keep its 97 as a raw
  // group, and writeKeptEdge would file the count twice.
  return isPolyline(loop) ? takePolylineLoop(item, loop) : takeEdgeLoop(item, loop);
}

Acad::ErrorStatus HatchGroupReader::takePolylineLoop(const resbuf& item, HatchLoop& loop) {
  switch (item.restype) {
    // In a polyline loop 72 says whether bulges follow; in an edge loop it is the kind of edge.
    case 72: m_hasBulges = item.resval.rint != 0; return Acad::eOk;
    case 73: loop.closed = item.resval.rint != 0; return Acad::eOk;
    // The declared vertex count is not used; the 10 groups themselves build the list.
    case 93: return Acad::eOk;
    case 10:
      loop.vertices.push_back(point2d(item));
      // Each vertex starts with bulge 0, so both lists stay the same length, and a 42 that follows
      // replaces the last entry.
      loop.bulges.push_back(0.0);
      return Acad::eOk;
    case 42:
      // A bulge needs a vertex before it and a 72 that announced bulges.
      if (loop.vertices.empty() || !m_hasBulges) return Acad::eBadDxfSequence;
      loop.bulges.back() = item.resval.rreal;
      return Acad::eOk;
    default: return Acad::eNotHandled;
  }
}

Acad::ErrorStatus HatchGroupReader::takeEdgeLoop(const resbuf& item, HatchLoop& loop) {
  if (item.restype == 93) return Acad::eOk;
  if (item.restype == 72) {
    // The range is checked before the cast below, so that no edge gets a kind outside the enum.
    if (item.resval.rint < HatchEdge::kLine || item.resval.rint > HatchEdge::kSpline)
      return Acad::eInvalidInput;
    // A new edge completes the one before it; the last edge of a loop is left to finishLastEdge.
    if (!loop.edges.empty()) finishEdge(loop.edges.back());
    HatchEdge edge;
    edge.kind = static_cast<HatchEdge::Kind>(item.resval.rint);
    loop.edges.push_back(edge);
    return Acad::eOk;
  }
  if (loop.edges.empty()) return Acad::eBadDxfSequence;
  HatchEdge& edge = loop.edges.back();
  // This must come before the switch, which would take an ellipse's axis in 11 for an end point
  // and lose the raw groups.
  if (edge.isKeptAsRead()) return keepEdgeGroup(item, edge);
  switch (item.restype) {
    // For a line this is the first point, for an arc the centre.
    case 10: edge.start = point2d(item); return Acad::eOk;
    case 11: edge.end = point2d(item); return Acad::eOk;
    case 40: edge.radius = item.resval.rreal; return Acad::eOk;
    case 50: edge.startAngle = item.resval.rreal; return Acad::eOk;
    case 51: edge.endAngle = item.resval.rreal; return Acad::eOk;
    case 73: edge.ccw = item.resval.rint != 0; return Acad::eOk;
    default: return Acad::eNotHandled;
  }
}

// A gradient's groups: 463 starts a colour, which 63 gives as an index and 421 as a true
// colour unless an index came first.
Acad::ErrorStatus HatchGroupReader::takeGradient(const resbuf& item) {
  switch (item.restype) {
    case 450: m_data.objectType = item.resval.rint != 0 ? AcDbHatch::kGradientObject : AcDbHatch::kHatchObject; return Acad::eOk;
    case 460: m_data.gradientAngle = item.resval.rreal; return Acad::eOk;
    case 470: assignValue(m_data.gradientName, item); return Acad::eOk;
    case 463: m_data.gradientColors.push_back({AcCmColor(), static_cast<float>(item.resval.rreal)}); return Acad::eOk;
    default: break;
  }
  if (item.restype != 63 && item.restype != 421) return Acad::eOk;  // 451, 452, 453, 461, 462
  // A colour value needs a 463 before it, which created the entry it fills.
  if (m_data.gradientColors.empty()) return Acad::eBadDxfSequence;
  AcCmColor& color = m_data.gradientColors.back().color;
  if (item.restype == 63) return color.setColorIndex(static_cast<std::uint16_t>(item.resval.rint)) == Acad::eOk ? Acad::eOk : Acad::eInvalidInput;
  // The index wins over the true colour filed beside it.
  if (color.colorMethod() == AcCmColor::kByACI) return Acad::eOk;
  const std::int32_t rgb = item.resval.rlong;
  // Each cast keeps the low 8 bits: 0xFF8000 gives 255, 128 and 0.
  return color.setRGB(static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
                      static_cast<std::uint8_t>(rgb));
}

// Style and pattern, pixel size (47), seed points (98 then 10s), and the gradient groups.
Acad::ErrorStatus HatchGroupReader::takeStyle(const resbuf& item) {
  // Called from the style, pattern line and seed phases, so these groups are accepted in any order
  // among themselves.
  switch (item.restype) {
    case 75: m_data.style = item.resval.rint; return Acad::eOk;
    case 76: m_data.patternType = item.resval.rint; return Acad::eOk;
    case 52: m_data.patternAngle = item.resval.rreal; return Acad::eOk;
    case 41: m_data.patternScale = item.resval.rreal; return Acad::eOk;
    case 77: m_data.patternDouble = item.resval.rint; return Acad::eOk;
    // The number of lines is not stored; each 53 adds one.
    case 78: m_phase = Phase::kPatternLines; return Acad::eOk;
    case 98: m_phase = Phase::kSeeds; return Acad::eOk;
    default: break;
  }
  if (item.restype == 47) return Acad::eOk;
  if (isOneOf(item.restype, {450, 451, 452, 453, 460, 461, 462, 463, 470, 421, 63}))
    return takeGradient(item);
  return Acad::eNotHandled;
}

Acad::ErrorStatus HatchGroupReader::takePatternLine(const resbuf& item) {
  if (item.restype == 53) {
    HatchPatternLine line;
    line.angle = item.resval.rreal;
    m_data.patternLines.push_back(line);
    return Acad::eOk;
  }
  // Nothing marks the end of the pattern lines. A code that is not part of a line, or one that
  // comes before the first 53, is treated as a style group; in this way 98 moves on to the seeds.
  if (m_data.patternLines.empty() || !isOneOf(item.restype, {43, 44, 45, 46, 79, 49}))
    return takeStyle(item);
  HatchPatternLine& line = m_data.patternLines.back();
  switch (item.restype) {
    case 43: line.base.x = item.resval.rreal; break;
    case 44: line.base.y = item.resval.rreal; break;
    case 45: line.offset.x = item.resval.rreal; break;
    case 46: line.offset.y = item.resval.rreal; break;
    case 49: line.dashes.push_back(item.resval.rreal); break;
    default: break;  // 79: the dash count, given by the dashes that follow
  }
  return Acad::eOk;
}

// Polyline loops have no edges and are passed over. Running twice on the same edge, as happens at
// 75 and again in finish, gives the same ends, because they are worked out from the kept groups.
void HatchGroupReader::finishLastEdge() {
  if (!m_data.loops.empty() && !m_data.loops.back().edges.empty()) {
    finishEdge(m_data.loops.back().edges.back());
  }
}

Acad::ErrorStatus HatchGroupReader::finish() {
  finishLastEdge();
  // Catches data that stops inside the loops as well as loops beyond the declared number: 3
  // declared and 2 read is a bad sequence.
  return static_cast<std::int32_t>(m_data.loops.size()) == m_loopsDeclared ? Acad::eOk
                                                                           : Acad::eBadDxfSequence;
}

}  // namespace trlvhost
