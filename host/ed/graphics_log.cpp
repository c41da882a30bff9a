// The graphics log and the status line.
#include "ed/graphics_log.h"

#include <optional>

#include "ed/editor_vars.h"

namespace trlvhost {
namespace {
std::optional<std::string>& statusText() {
  static std::optional<std::string> text;
  return text;
}
}  // namespace

std::vector<GraphicsEntry> GraphicsLog::vectorsOnScreen() const {
  std::vector<GraphicsEntry> shown;
  for (const GraphicsEntry& e : m_entries) {
    if (e.kind == GraphicsEntry::Kind::Redraw || e.kind == GraphicsEntry::Kind::Regen) shown.clear();
    if (e.kind == GraphicsEntry::Kind::Vector) shown.push_back(e);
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
