// The scene's camera: the current view's, perspective or orthographic, or a photo camera's
// with its optional picture plane.
#include <cmath>

#include "core/geometry/tolerance.h"
#include "edapi.h"
#include "views/pov/pov_scene.h"
#include "views/pov/user_materials.h"
#include "views/vrml/photo_camera.h"

namespace trlv {
namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kFilmHalfWidth = 17.5;  // millimetres: half of a 35 mm frame's width

double degrees(double radians) { return radians * 180.0 / kPi; }

}  // namespace

// The lowest bit of the view mode chooses the perspective camera; without it the camera is
// orthographic and takes its picture size from the view.
void CPovRay::writeViewCamera() {
  line("camera { ");
  if ((m_viewMode & 1) != 0) {
    // VIEWDIR is the camera's offset from the target.
    const Point3 eye{m_viewTarget.x + m_viewDirection.x, m_viewTarget.y + m_viewDirection.y,
                     m_viewTarget.z + m_viewDirection.z};
    line("perspective   sky  <0, 0, 1>");
    // POV-Ray's axes are left-handed by default; the negative right vector keeps the right-handed
    // drawing from coming out mirrored.
    line("right     <-1.33, 0, 0>");
    // A lens of 50 gives 2 * atan(17.5 / 50), about 38.58 degrees.
    line("angle     %.2f", degrees(2.0 * std::atan(kFilmHalfWidth / m_lensLength)));
    line("location  <%.2f, %.2f, %.2f>", eye.x, eye.y, eye.z);
    line("look_at  <%.2f, %.2f, %.2f>", m_viewTarget.x, m_viewTarget.y, m_viewTarget.z);
  } else {
    // With parallel rays the distance does not change the size of the picture, only what lies in
    // front of the eye.
    const Point3 eye{m_viewCentre.x + m_viewDirection.x * m_sceneSize,
                     m_viewCentre.y + m_viewDirection.y * m_sceneSize,
                     m_viewCentre.z + m_viewDirection.z * m_sceneSize};
    line("orthographic   sky  <0, 0, 1>");
    // Right and up span the picture in drawing units: a view size of 10 gives 13.30 by 10.00.
    line("right  <%.2f, 0, 0>", m_viewSize * -1.33);
    line("up     <0, %.2f, 0>", m_viewSize);
    line("location  <%.2f, %.2f, %.2f>", eye.x, eye.y, eye.z);
    line("look_at  <%.2f, %.2f, %.2f>", m_viewCentre.x, m_viewCentre.y, m_viewCentre.z);
  }
  line("}");
}

// Returns 1 once a camera is written, 0 after a message; both refusals come before the first line
// of the photo camera's block, so none is left half written.
int CPovRay::writePovCamera() {
  if (!m_usePhotoCamera) {
    writeViewCamera();
    return 1;
  }
  PhotoCamera camera;
  if (!readPhotoCamera(m_cameraEntity, m_unitFactor, camera)) {
    acutPrintf("\nSelected object is not a photo camera");
    return 0;
  }
  if (std::fabs(std::tan(camera.fieldOfView / 2.0)) < drawingTolerance) {
    acutPrintf("\nInvalid opening angle for the photo camera");
    return 0;
  }
  const Point3& c = camera.position;
  const Point3& l = camera.target;
  line("camera { ");
  line("perspective   sky  <0, 0, 1>");
  line("right     <-1.33, 0, 0>");
  line("angle     %.2f", camera.openingAngle);
  line("location  <%.2f, %.2f, %.2f>", c.x, c.y, c.z);
  line("look_at   <%.2f, %.2f, %.2f>", l.x, l.y, l.z);
  line("}");
  if (m_pictureOn != 0) writePicturePlane(camera);
  return 1;
}

void CPovRay::writePicturePlane(const PhotoCamera& camera) {
  // A distance of 10 and a field of view of 90 degrees give a width of 20.
  const double width = 2.0 * m_pictureDistance * std::tan(camera.fieldOfView / 2.0);
  const double height = m_pictureAspect * width;
  const Point3& c = camera.position;
  Point3 n{c.x - camera.target.x, c.y - camera.target.y, c.z - camera.target.z};
  const double length = std::sqrt(n.x * n.x + n.y * n.y + n.z * n.z);
  n = {n.x / length, n.y / length, n.z / length};
  // The plane holds the points p with p . n = offset. Since n points from the target back to the
  // camera, subtracting the distance puts the plane in front of the eye: from the origin looking
  // along +y, n is (0,-1,0) and a distance of 10 gives -10, the plane y = 10.
  const double offset = c.x * n.x + c.y * n.y + c.z * n.z - m_pictureDistance;
  line("plane { <%f,%f,%f> , %f", n.x, n.y, n.z, offset);
  line("texture {");
  // Without "once" the image would repeat over the whole infinite plane.
  line("pigment { image_map { %s \"%s\" once } }", imageMapType(m_pictureFile).c_str(),
       m_pictureFile.c_str());
  line("scale <%f,%f,%f> ", width, height, 0.0);
  // The map starts as a unit square with its corner at the origin, so it must be sized and centred
  // before it is turned, and moved to the camera last. A tilt of 0 turns it 90 degrees about x,
  // which stands it upright.
  line("translate <%f,%f,%f> ", -width / 2.0, -height / 2.0, 0.0);
  line("rotate <%f,%f,%f> ", degrees(camera.tilt) + 90.0, 0.0, degrees(camera.rotation));
  line("translate <%f,%f,%f> ", c.x, c.y, c.z);
  line("}");
  line("}");
}

}  // namespace trlv
