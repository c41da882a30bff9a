// TRLVDELEV: elevation marks, blocks that show the height of a point of an elevation or a
// section drawing, measured from a reference point whose height the user gives.
#include <string>

#include "core/commands/command_handlers.h"
#include "core/geometry/point3.h"
#include "core/geometry/sysvar_helpers.h"
#include "core/layers/catalogue_layer.h"
#include "core/records/scale_table.h"
#include "core/records/setup_record.h"
#include "edapi.h"
#include "rooms/dimensions/dimension_variables.h"

namespace trlv {
namespace {

constexpr const char* kReferencePrompt = "\nSpecify reference point or Enter to use the previous one:";
constexpr const char* kValuePrompt = "\nSpecify the dimension value of this point:";
constexpr const char* kInsertionPrompt = "\nSpecify the insertion point:";
constexpr const char* kMarkBlock = "TRLV--AQ";
constexpr const char* kMarkLayerKey = "2DELEV_DIM";
constexpr int kSymbolScaleValue = 5;
constexpr int kIntersectionSnap = 32;
constexpr int kDecimalUnits = 2;
constexpr std::size_t kTextSize = 64;

// The reference point and its value: a new pair, or Enter for the stored one. A new point is
// stored only together with its value, so that a cancel at the value keeps the old pair.
bool askReference(Point3& point, double& value) {
  ads_point at;
  const int status = acedGetPoint(nullptr, kReferencePrompt, at);
  if (status == RTNONE) return true;
  if (status != RTNORM) return false;
  ads_real given = 0.0;
  acedInitGet(RSG_NONULL, nullptr);
  if (acedGetReal(kValuePrompt, &given) != RTNORM) return false;
  point = {at[0], at[1], at[2]};
  value = given;
  setSetupPoint(dimvar::kElevationPoint, &point.x);
  setSetupReal(dimvar::kElevationValue, value);
  return true;
}

// The host state the marks are placed with, restored on every path.
class MarkSettings {
 public:
  MarkSettings()
      : m_attdia("ATTDIA", 0), m_attreq("ATTREQ", 1), m_osmode("OSMODE", kIntersectionSnap), m_echo("CMDECHO", 0) {
    PXR_LAYERC catalogue;
    (void)catalogue.load("LAYERC.DEF");  // without it the key is the layer name
    std::string layer = kMarkLayerKey;
    (void)makeCatalogueLayer(layer, catalogue, false, 0.0, true, nullptr);  // always true
    (void)swapStringSysVar("CLAYER", layer, m_layer);  // a layer refused keeps the current one
  }
  ~MarkSettings() {
    std::string ignored;
    (void)swapStringSysVar("CLAYER", m_layer, ignored);  // it was current: it is there
  }
  MarkSettings(const MarkSettings&) = delete;
  MarkSettings& operator=(const MarkSettings&) = delete;

 private:
  ScopedIntSysVar m_attdia;
  ScopedIntSysVar m_attreq;
  ScopedIntSysVar m_osmode;
  ScopedIntSysVar m_echo;
  std::string m_layer;
};

void insertMark(const ads_point at, double base, double scale) {
  char text[kTextSize] = "";
  acdbRToS(at[1] - base, kDecimalUnits, -1, text);
  (void)acedCommand(RTSTR, "_-INSERT", RTSTR, kMarkBlock, RT3DPOINT, at, RTREAL, scale, RTREAL, scale, RTREAL, 0.0,
                    RTSTR, text, 0);  // the host reports a block it cannot insert
}

}  // namespace

void cmd_DELEV() {
  double stored[3] = {0.0, 0.0, 0.0};
  (void)getSetupPoint(dimvar::kElevationPoint, stored);  // unreadable: the origin
  Point3 reference{stored[0], stored[1], stored[2]};
  double value = setupReal(dimvar::kElevationValue);
  const double scale = getScaleValue(kSymbolScaleValue);
  if (!askReference(reference, value)) return;
  const double base = reference.y - value;
  const MarkSettings settings;
  ads_point at;
  while (acedGetPoint(nullptr, kInsertionPrompt, at) == RTNORM) insertMark(at, base, scale);
}

}  // namespace trlv
