// The graphics log: what the headless editor would have shown, in order, for tests to read:
// temporary vectors (acedGrDraw), previews drawn by jigs, redraws and regenerations, texts of
// the status line and menu boxes (acedGrText).
#pragma once

#include <cstddef>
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

// Previews are kept as a display keeps them while they are few; once those kept hold more
// than a budget of points, only the newest stays (a jig's preview of a long input would
// otherwise be kept once per sample, its square in all).
class GraphicsLog {
 public:
  static constexpr std::size_t kPreviewPointBudget = 1 << 16;

  void add(GraphicsEntry entry);
  const std::vector<GraphicsEntry>& entries() const { return m_entries; }
  // The temporary vectors drawn since the last redraw; one drawn twice in XOR ink (colour -1)
  // is gone again.
  std::vector<GraphicsEntry> vectorsOnScreen() const;
  // The previews drawn so far, or since the budget was passed, the newest.
  std::vector<GraphicsEntry> previews() const;
  void clear() {
    m_entries.clear();
    m_previewPoints = 0;
  }

 private:
  void keepNewestPreview();

  std::vector<GraphicsEntry> m_entries;
  std::size_t m_previewPoints = 0;  // the points of the previews kept
};

GraphicsLog& graphicsLog();

// The status line: the text of acedGrText(-1, ...) when one is shown, else MODEMACRO.
std::string statusLine();
void setStatusText(std::string text);
void clearStatusText();

}  // namespace trlvhost
