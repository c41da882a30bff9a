// acedGrDraw, acedRedraw and acedGrText.
#include "ed/graphics_log.h"
#include "edapi.h"

namespace trlvhost {
namespace {
// The menu boxes a headless screen pretends to have.
constexpr int kMenuBoxes = 40;
}  // namespace
}  // namespace trlvhost

using namespace trlvhost;

// A null end point is rejected before anything is logged, so a failed call leaves no entry behind.
int acedGrDraw(const ads_point from, const ads_point to, int color, int hl) {
  if (from == nullptr || to == nullptr) return RTERROR;
  GraphicsEntry e;
  e.kind = GraphicsEntry::Kind::Vector;
  e.from = AcGePoint3d(from[0], from[1], from[2]);
  e.to = AcGePoint3d(to[0], to[1], to[2]);
  e.color = color;
  e.highlight = hl != 0;
  graphicsLog().add(std::move(e));
  return RTNORM;
}

// With a null name the whole screen is redrawn and modes 0 and 1 log the same entry. With an
// entity the mode, 1 to 4, is kept in box, and vectorsOnScreen ignores that entry.
int acedRedraw(const ads_name ent, int mode) {
  GraphicsEntry e;
  if (ent == nullptr) {
    if (mode < 0 || mode > 1) return RTERROR;
    e.kind = GraphicsEntry::Kind::Redraw;
  } else {
    if (mode < 1 || mode > 4) return RTERROR;
    e.kind = GraphicsEntry::Kind::EntityRedraw;
    e.box = mode;
  }
  graphicsLog().add(std::move(e));
  return RTNORM;
}

int acedGrText(int box, const char* text, int hl) {
  if (box < -2 || box >= kMenuBoxes) return RTERROR;
  // Only box -1 touches the status line. Null or empty text clears it, so that statusLine falls
  // back to MODEMACRO.
  if (box == -1) {
    if (text == nullptr || *text == '\0') {
      clearStatusText();
    } else {
      setStatusText(text);
    }
  }
  GraphicsEntry e;
  e.kind = GraphicsEntry::Kind::Text;
  e.box = box;
  e.text = text == nullptr ? "" : text;
  e.highlight = hl > 0;
  graphicsLog().add(std::move(e));
  return RTNORM;
}
