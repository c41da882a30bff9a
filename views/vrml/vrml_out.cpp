// The world's header, sky and viewpoints; the faces are in vrml_geometry.cpp.
#include "views/vrml/vrml_out.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>

#include "core/records/setup_record.h"
#include "core/support_save.h"
#include "docapi.h"
#include "edapi.h"
#include "views/format_text.h"
#include "views/vrml/light_object.h"
#include "views/vrml/photo_camera.h"
#include "views/vrml/vrml_orientation.h"

namespace trlv {
namespace {

// Builds the whole world in m_text and writes it to disk in one step at the end. The constructor
// reads the setup values, the current view and the layer table; writeWorld then appends header,
// sky, viewpoints, lights and faces in that order. The camera prompt sits in the viewpoint step,
// and its result decides whether lights and faces follow.
constexpr int kUnitFactorEntry = 5;    // SFTMTCM
constexpr int kHeadlightEntry = 312;   // SETVRML_LOSS
constexpr double kHalfViewAngle = 0.392699;
constexpr int kMissedPick = 7;         // ERRNO after a pick that found nothing

// On failure the point is left as it was, so a caller's default survives.
bool hostPoint(const char* name, Point3& point) {
  resbuf value{};
  if (acedGetVar(name, &value) != RTNORM) return false;
  point = {value.resval.rpoint[0], value.resval.rpoint[1], value.resval.rpoint[2]};
  return true;
}

// A zero vector has no direction and becomes +z.
Point3 normalised(const Point3& v) {
  const double length = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
  return length > 0.0 ? Point3{v.x / length, v.y / length, v.z / length} : Point3{0.0, 0.0, 1.0};
}

struct SkyColour {
  const char* row;
  double rgb[3];
};

constexpr double kPi = 3.14159265358979323846;

// VRML97 takes spot angles in radians, 0 to a quarter turn; the light objects hold degrees.
double spotAngle(double degrees) { return std::clamp(degrees * kPi / 180.0, 0.0, kPi / 2.0); }

// Indexed by the light's kind less one, so kind 1 is a PointLight; the order must follow the
// kinds.
constexpr const char* kLightNodes[] = {"PointLight {", "SpotLight {", "DirectionalLight {"};

bool missedPick() {
  resbuf value{};
  return acedGetVar("ERRNO", &value) == RTNORM && value.resval.rint == kMissedPick;
}

}  // namespace

// A value that cannot be read leaves its member at the default. The view is taken here, so
// cmd_WRLOUT, which makes the writer before asking for the file name, exports the view as it stood
// at that moment.
CVrmlOut::CVrmlOut() {
  getSetupReal(kUnitFactorEntry, m_unitFactor);
  getSetupInt(kHeadlightEntry, m_headlight);
  Point3 direction;
  if (hostPoint("VIEWDIR", direction)) m_viewDirection = normalised(direction);
  hostPoint("VIEWCTR", m_viewCentre);
  resbuf size{};
  if (acedGetVar("VIEWSIZE", &size) == RTNORM) m_viewSize = size.resval.rreal;
  m_layerMaterials.load();
}

CVrmlOut::~CVrmlOut() = default;

// The first argument is a format: text that may contain a percent sign must be passed through %s.
void CVrmlOut::line(const char* format, ...) {
  va_list args;
  va_start(args, format);
  appendFormattedV(m_text, format, args);
  va_end(args);
  m_text += '\n';
}

bool CVrmlOut::writeWorld(const std::string& path) {
  m_text.clear();
  writeHeader();
  writeSky();
  // After a cancel the lights and faces are left out, but the text so far is still written. The
  // return value therefore tells whether the file was written, not whether the user finished.
  if (writeVrmlViewpoints()) {
    writeVrmlLights();
    writeVrmlGeometry();
  }
  if (writeSupportFile(path, m_text)) return true;
  acutPrintf("\nI cannot create the file %s", path.c_str());
  return false;
}

void CVrmlOut::writeHeader() {
  // VRML readers recognise the file by this line, so nothing may be appended before it.
  line("#VRML V2.0 utf8");
  line("#Elaborato con Tralvo versione 2014");
  line("NavigationInfo {");
  line(m_headlight != 0 ? "headlight TRUE" : "headlight FALSE");
  line("}");
}

void CVrmlOut::writeSky() {
  SkyColour colours[] = {{"SkyZenith", {0.0, 0.0, 1.0}},
                         {"SkyBottom", {0.5, 0.3, 0.3}},
                         {"SkyBase", {0.4, 0.4, 0.4}}};
  for (SkyColour& colour : colours) {
    const PX_LAYERVRML* row = m_layerMaterials.find(colour.row);
    // A colour without a row keeps its default from the array above, each one independently.
    if (row == nullptr) continue;
    AcCmColor value;
    value.setColor(row->colour);
    colour.rgb[0] = value.red() / 255.0;
    colour.rgb[1] = value.green() / 255.0;
    colour.rgb[2] = value.blue() / 255.0;
  }
  const double* zenith = colours[0].rgb;
  const double* horizon = colours[1].rgb;
  const double* ground = colours[2].rgb;
  line("Transform {");
  // A Background has its zenith along +y; the quarter turn about x brings it to +z, the up
  // direction of the drawing.
  line("rotation 1 0 0 1.57");
  line("children [");
  line("Background {");
  line("skyColor [%.2f %.2f %.2f, %.2f %.2f %.2f]", zenith[0], zenith[1], zenith[2], horizon[0],
       horizon[1], horizon[2]);
  // VRML97 wants one angle fewer than colours.
  line("skyAngle [1.3]");
  // The same colour twice gives an even ground from straight below up to 1.4 radians.
  line("groundColor [%.2f %.2f %.2f, %.2f %.2f %.2f]", ground[0], ground[1], ground[2], ground[0],
       ground[1], ground[2]);
  line("groundAngle [1.4]");
  line("}");
  line("]");
  line("}");
}

void CVrmlOut::writeViewpoint(const Point3& position, const Point3& target,
                              const std::string& description, const double* fieldOfView) {
  VrmlRotation rotation;
  vrmlLookAtOrientation(position, target, rotation);
  line("Viewpoint {");
  // Without this field a viewer uses the VRML default of 0.785398 radians.
  if (fieldOfView != nullptr) line("fieldOfView %.4lf", *fieldOfView);
  line("position  %.4lf %.4lf %.4lf ", position.x, position.y, position.z);
  line("orientation  %.4lf %.4lf %.4lf %.4lf", rotation.axis.x, rotation.axis.y, rotation.axis.z,
       rotation.angle);
  line("description \"%s\"", description.c_str());
  line("jump TRUE");
  line("}");
}

bool CVrmlOut::writeVrmlViewpoints() {
  // Half the view height divided by the tangent of the half angle, so the current view's height
  // just fills the default field of view. A view size of 10 gives 5 / 0.4142, about 12.07.
  const double distance =
      m_viewSize * 0.5 / std::sin(kHalfViewAngle) * std::cos(kHalfViewAngle);
  const Point3 position{m_viewCentre.x + m_viewDirection.x * distance,
                        m_viewCentre.y + m_viewDirection.y * distance,
                        m_viewCentre.z + m_viewDirection.z * distance};
  writeViewpoint(position, m_viewCentre, "Default", nullptr);
  int written = 0;
  for (;;) {
    ads_name picked;
    ads_point at;
    const int status = acedEntSel("\nSelect the photo camera or Enter to finish:", picked, at);
    // Only a cancel returns false. Enter ends the loop with true, and so does any other failed
    // status that is not a missed pick.
    if (status == RTCAN) return false;
    if (status != RTNORM) {
      // A miss also arrives as an error, and ERRNO tells it from the rest; the user is then asked
      // again.
      if (status == RTERROR && missedPick()) continue;
      return true;
    }
    PhotoCamera camera;
    if (!readPhotoCamera(picked, m_unitFactor, camera)) {
      acutPrintf("\nSelected object is not a photo camera");
      continue;
    }
    // The counter moves only for real cameras, so a miss or a wrong object between two picks
    // leaves no gap in the numbers.
    writeViewpoint(camera.position, camera.target, "Punto di vista" + std::to_string(++written),
                   &camera.fieldOfView);
  }
}

void CVrmlOut::writeVrmlLights() {
  for (const LightObject& light : drawingLights(m_unitFactor)) {
    // Any other kind would index outside kLightNodes.
    if (light.kind < 1 || light.kind > 3) continue;
    const auto kind = static_cast<LightKind>(light.kind);
    const Point3& p = light.position;
    // Points from the light towards what it lights; if both points coincide, normalised makes it
    // +z.
    const Point3 d = normalised({light.litPoint.x - p.x, light.litPoint.y - p.y,
                                 light.litPoint.z - p.z});
    line("%s", kLightNodes[light.kind - 1]);
    // VRML97 limits the intensity to 0..1.
    line("intensity %.4lf", std::clamp(light.intensity * 0.4, 0.0, 1.0));
    line("ambientIntensity 0.5");
    line("color %.2f %.2f %.2f", light.colour[0] / 255.0, light.colour[1] / 255.0,
         light.colour[2] / 255.0);
    // A DirectionalLight node has no location or attenuation, and a PointLight has no direction,
    // so each field is written only where its node knows it. Commas count as white space in VRML.
    if (kind != LightKind::Parallel) line("location %.2f, %.2f, %.2f", p.x, p.y, p.z);
    if (kind != LightKind::Point) line("direction %.2f, %.2f, %.2f", d.x, d.y, d.z);
    // These factors keep the light equally strong at every distance within its reach.
    if (kind != LightKind::Parallel) line("attenuation 1 0 0");
    if (kind == LightKind::Spot) {
      // An angle of 45 degrees is written as 0.7854, and 120 degrees is held at 1.5708.
      line("cutOffAngle %.4lf", spotAngle(light.radius));
      line("beamWidth %.4lf", spotAngle(light.falloff));
    }
    line("}");
  }
}

}  // namespace trlv
