// The POV-Ray scene writer: the settings of the current view, the drawing variables and the
// user's render options gathered when it is made, the choice of a photo camera, and every
// part of the scene that does not come from the faces (includes, radiosity, camera,
// lights, ambient light, sky).
#pragma once

#include <string>

#include "adsapi.h"
#include "core/geometry/point3.h"

namespace trlv {

struct PhotoCamera;

struct PovColour {
  int red = 0, green = 0, blue = 0;  // 0..255
};

class CPovRay {
 public:
  // Gathers every setting; never fails (missing values take their defaults).
  CPovRay();
  virtual ~CPovRay();

  // Asks for the photo camera; false when the user cancels, true otherwise (Enter: the
  // current view).
  bool selectPhotoCamera();
  // Writes the whole scene to path, through a temporary file put in place when complete:
  // false, the file left as it was, when the camera cannot be written or the file cannot be.
  bool writePovScene(const std::string& path);

 private:
  void writePovRadiosity();
  int writePovCamera();
  void writeViewCamera();
  void writePicturePlane(const PhotoCamera& camera);
  void writePovLights();
  void writeSky();
  void line(const char* format, ...) __attribute__((format(printf, 2, 3)));

  double m_unitFactor = 1.0;
  double m_textureScaleFactor = 100.0;
  double m_pictureDistance = 0.0;
  std::string m_scene;  // the scene while writePovScene runs
  Point3 m_viewDirection;
  Point3 m_viewCentre;
  Point3 m_viewTarget;
  double m_viewSize = 0.0;
  double m_sceneSize = 0.0;
  double m_lensLength = 50.0;
  double m_pictureAspect = 0.75;
  int m_viewMode = 0;
  int m_pictureOn = 0;
  std::string m_pictureFile;
  ads_name m_cameraEntity = {0, 0};
  bool m_usePhotoCamera = false;
  double m_ambientIntensity = 1.0;
  double m_groundElevation = 0.0;
  double m_radiosityBrightness = 0.0;
  double m_grayThreshold = 0.0;
  int m_groundPlane = 0;
  int m_skySphere = 0;
  int m_radiosityQuality = 2;
  PovColour m_ambientColour;
  PovColour m_backgroundColour;
  PovColour m_zenithColour;
  PovColour m_horizonColour;
  bool m_radiosityOn = false;
  bool m_withoutLights = false;
};

}  // namespace trlv
