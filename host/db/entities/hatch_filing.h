// The DXF groups of HATCH: header, boundary loops (polyline or edges), style and pattern, the
// pattern's line families, seed points. Groups repeat with a meaning that depends on where
// they stand, so reading walks the layout with a small state machine.
#pragma once

#include "dbapi.h"

namespace trlvhost {

Acad::ErrorStatus writeHatchGroups(AcDbDxfFiler* filer, const HatchData& data);

class HatchGroupReader {
 public:
  explicit HatchGroupReader(HatchData& data) : m_data(data) {}
  // eOk when taken, eNotHandled for a group the layout has no place for here, eInvalidInput
  // for an edge of no known kind. Ellipse and spline edges are kept as read.
  Acad::ErrorStatus take(const resbuf& item);
  // eBadDxfSequence when the loops read differ from the count that group 91 declared.
  Acad::ErrorStatus finish();

 private:
  enum class Phase { kHeader, kLoops, kStyle, kPatternLines, kSeeds };
  Acad::ErrorStatus takeHeader(const resbuf& item);
  Acad::ErrorStatus takeLoop(const resbuf& item);
  Acad::ErrorStatus takePolylineLoop(const resbuf& item, HatchLoop& loop);
  Acad::ErrorStatus takeEdgeLoop(const resbuf& item, HatchLoop& loop);
  static Acad::ErrorStatus keepEdgeGroup(const resbuf& item, HatchEdge& edge);
  static void finishEdge(HatchEdge& edge);
  void finishLastEdge();
  Acad::ErrorStatus takeStyle(const resbuf& item);
  Acad::ErrorStatus takeGradient(const resbuf& item);
  Acad::ErrorStatus takePatternLine(const resbuf& item);

  HatchData& m_data;
  Phase m_phase = Phase::kHeader;
  std::int32_t m_loopsDeclared = 0;
  bool m_hasBulges = false;
};

}  // namespace trlvhost
