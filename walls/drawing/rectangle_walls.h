// Rectangle walls: four wall lines closing a rectangle, each with the current wall type and
// the rectangle's number (drawing variable SETRECT_INCREMENT, one more after each rectangle).
#pragma once

#include <string>

#include "adsapi.h"
#include "core/layers/layer_catalogue.h"

namespace trlv {

// One command's run: the variables read at its start, the counter stored back at its end.
class RectangleSession {
 public:
  // [in a command] Reads the variables, loads the layer catalogue, makes the floor layer of
  // the current wall layer and registers the two applications.
  RectangleSession();
  // [in a command] Stores the counter reached.
  ~RectangleSession();
  RectangleSession(const RectangleSession&) = delete;
  RectangleSession& operator=(const RectangleSession&) = delete;

  double elevation() const { return m_elevation; }
  // [in a command] The wall layer key becomes the current one (ULAYERMURO) and its floor
  // layer is made.
  void useWallLayer(const std::string& key);
  // [in a command] Draws the closed rectangle of the four corners in order and counts it; a
  // rectangle with a side of no length is refused with the message and nothing is drawn.
  void draw(const ads_point corners[4]);
  // [in a command] The rectangle with the diagonal first-corner, both at the floor elevation.
  void drawDiagonal(const ads_point first, const ads_point corner);

 private:
  double m_elevation = 0.0;
  double m_counter = 0.0;
  std::string m_wallType;
  std::string m_layer;
  PXR_LAYERC m_catalogue;
};

}  // namespace trlv
