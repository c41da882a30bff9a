// The graphics log and the status line.
#include "ed/graphics_log.h"

#include <algorithm>
#include <iterator>

#include <optional>

#include "ed/editor_vars.h"

namespace trlvhost {
namespace {
// An empty optional means no text is shown, which differs from a shown text of length zero.
std::optional<std::string>& statusText() {
  static std::optional<std::string> text;
  return text;
}
}  // namespace

namespace {

// Colour -1 draws in XOR ink: the same vector drawn again in it takes the first one off.
constexpr int kXorInk = -1;

bool sameVector(const GraphicsEntry& a, const GraphicsEntry& b) {
  // Exact: an erasing vector repeats the coordinates it erases.
  return a.from == b.from && a.to == b.to;
}

// Only a vector in XOR ink can be taken off, and only by another one. The ends must match in
// order: A to B is not erased by B to A.
void drawVector(std::vector<GraphicsEntry>& shown, const GraphicsEntry& e) {
  if (e.color == kXorInk) {
    auto drawn = std::find_if(shown.rbegin(), shown.rend(), [&](const GraphicsEntry& on) {
      return on.color == kXorInk && sameVector(on, e);
    });
    if (drawn != shown.rend()) {
      // A reverse iterator's base lies one element past it, so the step forward first makes the
      // base point at the match itself.
      shown.erase(std::next(drawn).base());
      return;
    }
  }
  shown.push_back(e);
}

// Each primitive costs one beyond its points, so that empty ones count too: two primitives of 3
// and 0 points give 4 + 1 = 5.
std::size_t pointsOf(const GraphicsEntry& e) {
  std::size_t points = 0;
  for (const DrawnPrimitive& p : e.primitives) points += 1 + p.points.size();
  return points;
}

}  // namespace

void GraphicsLog::add(GraphicsEntry entry) {
  const bool preview = entry.kind == GraphicsEntry::Kind::Preview;
  // Counted before the move below, which takes the primitives out of entry.
  if (preview) m_previewPoints += pointsOf(entry);
  m_entries.push_back(std::move(entry));
  if (preview && m_previewPoints > kPreviewPointBudget) keepNewestPreview();
}

void GraphicsLog::keepNewestPreview() {
  // Relies on add having just appended the preview. That one stays even if it alone exceeds the
  // budget, and entries of other kinds keep their order.
  const GraphicsEntry* newest = &m_entries.back();
  std::erase_if(m_entries, [&](const GraphicsEntry& e) {
    return e.kind == GraphicsEntry::Kind::Preview && &e != newest;
  });
  m_previewPoints = pointsOf(m_entries.back());
}

std::vector<GraphicsEntry> GraphicsLog::vectorsOnScreen() const {
  std::vector<GraphicsEntry> shown;
  for (const GraphicsEntry& e : m_entries) {
    if (e.kind == GraphicsEntry::Kind::Redraw || e.kind == GraphicsEntry::Kind::Regen) shown.clear();
    if (e.kind == GraphicsEntry::Kind::Vector) drawVector(shown, e);
  }
  return shown;
}

std::vector<GraphicsEntry> GraphicsLog::previews() const {
  std::vector<GraphicsEntry> drawn;
  for (const GraphicsEntry& e : m_entries) {
    if (e.kind == GraphicsEntry::Kind::Preview) drawn.push_back(e);
  }
  return drawn;
}

GraphicsLog& graphicsLog() {
  static GraphicsLog log;
  return log;
}

std::string statusLine() {
  return statusText() ? *statusText() : editorString("MODEMACRO");
}
void setStatusText(std::string text) { statusText() = std::move(text); }
void clearStatusText() { statusText().reset(); }

}  // namespace trlvhost
