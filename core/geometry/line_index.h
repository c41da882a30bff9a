// The drawing's LINEs by layer and plan box, and its INSERTs with extended data by their
// applications and plan box, kept current by a database reactor, so that the wall commands'
// searches near a point look at the lines and objects there instead of the whole floor.
//
// The index holds the LINEs and INSERTs of the layouts (model and paper space: what a
// selection of the whole drawing sees), live or erased, under their handles, in a few box
// trees of growing size: an entity made or changed enters the smallest, so that an edit costs
// a few small tree builds on average and a query a few tree walks, however many entities the
// drawing holds.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "adsapi.h"
#include "core/geometry/segment_tree.h"
#include "dbapi.h"

namespace trlv {

// A LINE as the index knows it.
struct IndexedLine {
  AcDbObjectId id;
  AcDbObjectId space;        // the layout's block that holds it
  std::uint64_t handle = 0;  // the order the lines were made in
  std::string layerKey;      // the layer name in capitals
  Point3 start, end;
};

// [working drawing] The live LINEs on any layer whose plan box meets the box (touching
// counts), in the order they were made in.
std::vector<IndexedLine> linesInBox(const PlanBox& box);

// [working drawing] The live LINEs of the current space that a crossing window between the
// corners selects (in plan: a line with a point inside the window or on its edges, or
// crossing it), in the order they were made in.
std::vector<IndexedLine> linesCrossingWindow(const Point3& corner1, const Point3& corner2);

// [working drawing] The live LINEs whose plan box meets the box on the layers of the list
// (names matched case-insensitively): by the layers' order in the list, then in the order
// they were made in; a LINE whose layer is listed twice comes once, at the first.
std::vector<IndexedLine> linesInBoxOnLayers(const PlanBox& box, const std::vector<std::string>& layers);

// [working drawing] The live INSERTs of the layouts that carry the application's extended
// data (its name matched case-insensitively) and whose plan box, that of their insertion point
// and every world position (1011) of their extended data, meets the box; in the order they
// were made in.
std::vector<AcDbObjectId> insertsCarryingInBox(const char* app, const PlanBox& box);

// [working drawing] No LINE of the drawing is longer (in 3D): the longest the index has held
// since it was made, erased or changed ones included.
double longestIndexedLine();

// [working drawing] Collects the LINEs of the working drawing made or changed while it
// lives (each once, in the order first seen; some may since have been erased).
class LineChangeWatch {
 public:
  LineChangeWatch();
  ~LineChangeWatch();
  LineChangeWatch(const LineChangeWatch&) = delete;
  LineChangeWatch& operator=(const LineChangeWatch&) = delete;

  const std::vector<AcDbObjectId>& lines() const { return m_lines; }
  // The index calls this for each LINE it hears of.
  void note(AcDbObjectId id);

 private:
  AcDbDatabase* m_db = nullptr;
  std::vector<AcDbObjectId> m_lines;
  std::vector<std::uint64_t> m_seen;  // handles of m_lines, sorted
};

// [module unload] Takes the indexes off their drawings and frees them.
void dropLineIndexes();

}  // namespace trlv
