// The scene's settings, the choice of the camera, the includes, radiosity, ambient light and
// sky; the camera and lights are in pov_camera.cpp and pov_lights.cpp, the faces in
// pov_geometry.cpp.
#include "views/pov/pov_scene.h"

#include <strings.h>

#include <algorithm>
#include <cmath>
#include <cstdarg>

#include "core/geometry/sysvar_helpers.h"
#include "core/records/setup_record.h"
#include "core/registry_values.h"
#include "core/support_save.h"
#include "docapi.h"
#include "edapi.h"
#include "views/format_text.h"
#include "views/pov/pov_geometry.h"
#include "views/pov/pov_includes.h"
#include "views/vrml/object_parameters.h"

namespace trlv {
namespace {

// Turns the current view, the drawing's setup entries and the user's registry values into a
// POV-Ray scene file. The constructor takes all settings once, so later changes to them do not
// reach an object already made. selectPhotoCamera comes next when a photo camera is wanted;
// without it the current view is used. writePovScene then has each part append to m_scene through
// line(), the geometry being handed the same string, and passes the finished text to
// writeSupportFile. m_scene is emptied on each way out, so one object can write again.
constexpr int kUnitFactorEntry = 5;         // SFTMTCM
constexpr int kPictureDistanceEntry = 259;  // SETPOVIMGDIST
constexpr int kGroundElevationEntry = 260;  // SETPOVPIANOQZ
constexpr int kPictureOnEntry = 315;        // SETPOVTRVIMG
constexpr int kGroundPlaneEntry = 316;      // SETPOVPIANOORI
constexpr int kSkySphereEntry = 317;        // SETPOVSFERACEL
constexpr int kPictureFileEntry = 318;      // SETPOVFILEIMG
constexpr int kMissedPick = 7;              // ERRNO after a pick that found nothing
constexpr const char* kCameraDefinition = "TMS_PROS";

// POV-Ray reads includes in this order, so a later file can use or redeclare names from an earlier
// one; vendakUser.inc comes last.
constexpr const char* kIncludes[] = {"colors.inc", "textures.inc", "stones.inc", "metals.inc",
                                     "glass.inc",  "woods.inc",    "vendak.inc", "vendakUser.inc"};

// The table below fills these fields by position, so a reordered field needs its column moved in
// each row.
struct RadiosityPreset {
  int recursionLimit;
  int count;
  int nearestCount;
  double minimumReuse;
  double lowErrorFactor;
  double errorBound;
  double pretraceEnd;
};

// Low, Draft, Medium, Presentation, Maximum.
constexpr RadiosityPreset kRadiosityPresets[] = {
    {1, 10, 3, 0.008, 0.7, 1.8, 0.08},   {2, 35, 5, 0.01, 0.5, 1.0, 0.06},
    {3, 100, 8, 0.02, 0.4, 0.2, 0.04},   {4, 200, 10, 0.03, 0.3, 0.03, 0.02},
    {5, 500, 15, 0.04, 0.2, 0.01, 0.01},
};
// Index of the last preset row; it must follow the table's size, because the clamp in
// writePovRadiosity relies on it to stay inside the array.
constexpr int kLastQuality = 4;

Point3 hostPoint(const char* name) {
  double value[3] = {0.0, 0.0, 0.0};
  // A variable the host cannot answer leaves the origin.
  (void)swapPointSysVar(name, nullptr, value);
  return {value[0], value[1], value[2]};
}

double distance(const Point3& a, const Point3& b) {
  return std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y) + (a.z - b.z) * (a.z - b.z));
}

// The registry holds a colour as one integer, red in its lowest byte.
PovColour registryColour(const char* name) {
  int value = 0;
  readRegistryVariable(name, &value, nullptr, nullptr);
  const auto bits = static_cast<unsigned>(value);
  // For example 0x00FF8040 gives red 64, green 128 and blue 255; bits above the lowest 24 are
  // dropped.
  return {static_cast<int>(bits & 0xFF), static_cast<int>((bits >> 8) & 0xFF),
          static_cast<int>((bits >> 16) & 0xFF)};
}

// Call it straight after the failed pick, before another host call can change ERRNO. An unreadable
// ERRNO counts as no miss, which makes selectPhotoCamera settle for the current view instead of
// asking again.
bool missedPick() {
  resbuf value{};
  return acedGetVar("ERRNO", &value) == RTNORM && value.resval.rint == kMissedPick;
}

}  // namespace

CPovRay::CPovRay() {
  getSetupReal(kUnitFactorEntry, m_unitFactor);
  // Needs the unit factor read just above: a factor of 1 gives 100, a factor of 0.01 gives 1.
  m_textureScaleFactor = m_unitFactor / 0.01;
  m_viewDirection = hostPoint("VIEWDIR");
  m_viewCentre = hostPoint("VIEWCTR");
  m_viewTarget = hostPoint("TARGET");
  m_viewSize = swapRealSysVar("VIEWSIZE", 0.0, false);
  m_lensLength = swapRealSysVar("LENSLENGTH", 0.0, false);
  m_viewMode = swapIntSysVar("VIEWMODE", -1);
  const Point3 extentsMax = hostPoint("EXTMAX");
  const Point3 extentsMin = hostPoint("EXTMIN");
  // The view centre counts too, so a view panned away from the drawing enlarges the size. With
  // extents (0,0,0) to (3,4,0) and centre (6,8,0) the distances are 5, 10 and 5, and the size is
  // 10.
  m_sceneSize = std::max({distance(extentsMin, extentsMax), distance(extentsMin, m_viewCentre),
                          distance(extentsMax, m_viewCentre)});
  getSetupInt(kPictureOnEntry, m_pictureOn);
  getSetupText(kPictureFileEntry, m_pictureFile);
  getSetupReal(kPictureDistanceEntry, m_pictureDistance);
  getSetupInt(kGroundPlaneEntry, m_groundPlane);
  getSetupInt(kSkySphereEntry, m_skySphere);
  getSetupReal(kGroundElevationEntry, m_groundElevation);
  readRegistryVariable("povIntAmbiente", nullptr, &m_ambientIntensity, nullptr);
  m_ambientColour = registryColour("povColAmbiente");
  m_backgroundColour = registryColour("povColSfondo");
  m_zenithColour = registryColour("povColZenit");
  m_horizonColour = registryColour("povColOrizzonte");
  readRegistryVariable("povBrightness", nullptr, &m_radiosityBrightness, nullptr);
  // Brightness doubles as the switch: zero or less leaves the whole radiosity block out of the
  // scene.
  m_radiosityOn = m_radiosityBrightness > 0;
  readRegistryVariable("povGrayHold", nullptr, &m_grayThreshold, nullptr);
  int withoutLights = 0;
  readRegistryVariable("povSenzaLuci", &withoutLights, nullptr, nullptr);
  m_withoutLights = withoutLights > 0;
  readRegistryVariable("qualitaRadiosity", &m_radiosityQuality, nullptr, nullptr);
}

CPovRay::~CPovRay() = default;

void CPovRay::line(const char* format, ...) {
  va_list args;
  va_start(args, format);
  appendFormattedV(m_scene, format, args);
  va_end(args);
  m_scene += '\n';
}

bool CPovRay::selectPhotoCamera() {
  for (;;) {
    ads_name picked;
    ads_point at;
    const int status = acedEntSel("\nSelect the photo camera or Enter to render the current view:", picked, at);
    if (status == RTCAN) return false;
    if (status != RTNORM) {
      // Only a pick on empty space asks again; other failures, Enter among them, mean the current
      // view.
      if (status == RTERROR && missedPick()) continue;
      m_usePhotoCamera = false;
      return true;
    }
    ObjectParameters parameters;
    if (readObjectParameters(picked, parameters) &&
        strcasecmp(parameters.definition.c_str(), kCameraDefinition) == 0) {
      // ads_name is an array and cannot be assigned whole, so both halves are copied.
      m_cameraEntity[0] = picked[0];
      m_cameraEntity[1] = picked[1];
      m_usePhotoCamera = true;
      return true;
    }
    acutPrintf("\nSelected object is not a photo camera");
  }
}

bool CPovRay::writePovScene(const std::string& path) {
  installPovIncludes(nullptr);
  m_scene.clear();
  for (const char* include : kIncludes) line("#include \"%s\"", include);
  writePovRadiosity();
  // Zero means no camera was written; leaving here, before writeSupportFile, keeps an existing
  // file untouched.
  if (writePovCamera() == 0) {
    m_scene.clear();
    return false;
  }
  writePovLights();
  // Brings 0..255 components to 0..1 and applies the intensity in one factor: red 128 at intensity
  // 0.5 is written as 0.25.
  const double ambient = m_ambientIntensity / 255.0;
  line("global_settings { ambient_light <%.2f %.2f %.2f> }", m_ambientColour.red * ambient,
       m_ambientColour.green * ambient, m_ambientColour.blue * ambient);
  // The empty text goes through "%s" because printf format checking warns about a zero-length
  // format.
  line("%s", "");
  writeSky();
  writePovGeometry({m_textureScaleFactor, m_groundPlane != 0, m_groundElevation}, m_scene);
  const bool written = writeSupportFile(path, m_scene);
  m_scene.clear();
  if (!written) acutPrintf("\nI cannot create the file %s", path.c_str());
  return written;
}

void CPovRay::writePovRadiosity() {
  if (!m_radiosityOn) return;
  // The quality is edited in the render options; a value put in the registry by hand
  // outside the presets takes the nearest one.
  RadiosityPreset preset = kRadiosityPresets[std::clamp(m_radiosityQuality, 0, kLastQuality)];
  // Overrides four fields of the local copy; count, nearest_count and low_error_factor still
  // follow the chosen quality.
  if (m_withoutLights) {
    preset.pretraceEnd = 0.005;
    preset.errorBound = 1.0;
    preset.recursionLimit = 1;
    preset.minimumReuse = 0.1;
  }
  line("global_settings { radiosity { ");
  line("pretrace_start 0.08");
  line("pretrace_end %.3f ", preset.pretraceEnd);
  line("count %d ", preset.count);
  line("nearest_count %d ", preset.nearestCount);
  line("error_bound %.3f ", preset.errorBound);
  line("recursion_limit %d ", preset.recursionLimit);
  line("low_error_factor %.3f ", preset.lowErrorFactor);
  line("gray_threshold %.3f ", m_grayThreshold);
  line("minimum_reuse %.3f ", preset.minimumReuse);
  line("brightness %.3f ", m_radiosityBrightness);
  line("adc_bailout 0.01/2 ");
  line("}");
  line("}");
  line("%s", "");
}

void CPovRay::writeSky() {
  // A photo camera's picture plane fills the background.
  if (m_usePhotoCamera && m_pictureOn != 0) return;
  if (m_skySphere != 0) {
    line("sky_sphere { pigment { gradient z color_map {");
    // The sky is coloured by viewing direction, so entry 0 shows at the horizon (z 0) and entry 1
    // is approached straight up.
    line("[0 color <%.2f %.2f %.2f>]", m_horizonColour.red / 255.0, m_horizonColour.green / 255.0,
         m_horizonColour.blue / 255.0);
    line("[1 color <%.2f %.2f %.2f>]", m_zenithColour.red / 255.0, m_zenithColour.green / 255.0,
         m_zenithColour.blue / 255.0);
    line("} scale 1 translate -1 } }");
    return;
  }
  line("background { color rgb < %.2f %.2f %.2f> }", m_backgroundColour.red / 255.0,
       m_backgroundColour.green / 255.0, m_backgroundColour.blue / 255.0);
}

}  // namespace trlv
