// The room information dialog.
#include "rooms/labels/room_info_dialog.h"

#include <cstdio>

#include "core/geometry/tolerance.h"

namespace trlv {
namespace {

std::string threeDecimals(double value) {
  char text[64];
  std::snprintf(text, sizeof text, "%.3f", value);
  return text;
}

}  // namespace

std::array<std::string, 6> roomInfoTexts(const RoomInfoMeasures& m, double u) {
  // Areas scale by u squared, lengths by u: with u 0.01 an area of 200000 becomes 20.000 and a
  // perimeter of 1800 becomes 18.000.
  const double u2 = u * u;
  // The ratio takes no u because the units cancel.
  return {threeDecimals(m.netArea * u2),
          threeDecimals(m.perimeter * u),
          threeDecimals(m.openingsArea * u2),
          threeDecimals(m.windowsArea * u2),
          threeDecimals(m.ventilationArea * u2),
          m.windowsArea > EPS ? threeDecimals(m.netArea / m.windowsArea) : std::string()};
}

void cInfoVani::setTexts(const std::array<std::string, 6>& texts) {
  for (std::size_t i = 0; i < texts.size(); ++i) m_texts[i] = texts[i];
}

void cInfoVani::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  // Texts and controls pair by index, so the ventilation area goes to 1161 and the ratio to 1159.
  for (std::size_t i = 0; i < m_texts.size(); ++i) DDX_Text(dx, kControls[i], m_texts[i]);
}

}  // namespace trlv
