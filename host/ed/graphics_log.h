// The graphics log: what the headless editor would have shown, in order, for tests to read:
// temporary vectors (acedGrDraw), previews drawn by jigs, redraws and regenerations, texts of
// the status line and menu boxes (acedGrText).
#pragma once

#include <string>
#include <vector>

#include "ed/drawn_geometry.h"

namespace trlvhost {

struct GraphicsEntry {
  enum class Kind { Vector, Preview, Redraw, Regen, Text, EntityRedraw };
  Kind kind = Kind::Vector;
  AcGePoint3d from, to;      // Vector
  int color = 0;             // Vector
  bool highlight = false;    // Vector
  std::vector<DrawnPrimitive> primitives;  // Preview
  int box = 0;               // Text: the box of acedGrText; EntityRedraw: the mode
  std::string text;          // Text
};

class GraphicsLog {
 public:
  void add(GraphicsEntry entry) { m_entries.push_back(std::move(entry)); }
  const std::vector<GraphicsEntry>& entries() const { return m_entries; }
  // The temporary vectors drawn since the last redraw; one drawn twice in XOR ink (colour -1)
  // is gone again.
  std::vector<GraphicsEntry> vectorsOnScreen() const;
  // The previews drawn so far.
  std::vector<GraphicsEntry> previews() const;
  void clear() { m_entries.clear(); }

 private:
  std::vector<GraphicsEntry> m_entries;
};

GraphicsLog& graphicsLog();

// The status line: the text of acedGrText(-1, ...) when one is shown, else MODEMACRO.
std::string statusLine();
void setStatusText(std::string text);
void clearStatusText();

}  // namespace trlvhost
