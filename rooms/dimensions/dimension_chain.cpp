// The dimension chain: projection of the points onto the dimension line, and the chain drawn
// through the host's dimensioning mode with its texts, text moves and overall dimension.
#include "rooms/dimensions/dimension_chain.h"

#include <optional>

#include "core/geometry/angles.h"
#include "core/geometry/collinear.h"
#include "core/geometry/host_points.h"
#include "core/geometry/layer_helpers.h"
#include "core/geometry/points.h"
#include "core/geometry/prompt_helpers.h"
#include "core/geometry/sysvar_helpers.h"
#include "core/geometry/tolerance.h"
#include "core/records/scale_table.h"
#include "core/records/setup_record.h"
#include "core/text_helpers.h"
#include "core/units/dimension_text.h"
#include "edapi.h"

namespace trlv {
namespace {

constexpr double kFarPointDistance = 1000000.0;  // x the unit factor: beyond any drawing
constexpr int kDimensionScaleValue = 9;
constexpr int kTextMoveThresholdIndex = 26;   // SQSOGLIA_TEDIT
constexpr int kTextMoveIndex = 27;            // SQ_SPOSTAMENTO
constexpr int kOverallDistanceIndex = 28;     // SQSPOSTA_COMP
constexpr int kOwnTextIndex = 126;            // QNORMDIN
constexpr const char* kAssociativePrefix = "TRLVASSOC";
constexpr const char* kOverallQuestion = "Do you want the overall dimension? (Y/N) <N>:";

Point3 planOf(const Point3& p) { return {p.x, p.y, 0.0}; }

double directionOf(const PointNode* head, const Point3 line[2], double angle) {
  for (const PointNode* node = head; node != nullptr; node = node->next) {
    if (!collinear3(planOf(line[0]), planOf(line[1]), planOf(node->point), drawingTolerance)) {
      return perpendicularToward(line[0], angle, node->point);
    }
  }
  return angle + piValue / 2.0;
}

// Of two points whose feet on the line coincide in plan, the one farther from the line goes
// (the later one on equal distances).
void dropCoincidentFeet(PointNode** head, const Point3 line[2]) {
  for (PointNode* node = *head; node != nullptr;) {
    Point3 foot;
    perpendicularFoot(node->point, line[0], line[1], foot);
    const double offset = distance2d(node->point, foot);
    bool nodeGoes = false;
    for (PointNode* later = node->next; later != nullptr && !nodeGoes;) {
      Point3 laterFoot;
      perpendicularFoot(later->point, line[0], line[1], laterFoot);
      if (distance2d(foot, laterFoot) >= drawingTolerance) {
        later = later->next;
      } else if (distance2d(later->point, laterFoot) >= offset) {
        PointNode* gone = later;
        later = later->next;
        removePoint(head, gone);
      } else {
        nodeGoes = true;
      }
    }
    PointNode* next = node->next;
    if (nodeGoes) removePoint(head, node);
    node = next;
  }
}

// Numbers the points into their source copies (the copies in reverse order), then moves each
// point onto its foot.
PointNode* numberAndProject(PointNode* head, const Point3 line[2]) {
  PointNode* sources = nullptr;
  int number = 0;
  for (PointNode* node = head; node != nullptr; node = node->next, ++number) {
    PointNode* copy = newPointNode(node->point.x, node->point.y, node->point.z, node->edgeCode, number,
                                   node->contourIndex, 0);
    copy->next = sources;
    sources = copy;
    node->vertexIndex = number;
    Point3 foot;
    perpendicularFoot(node->point, line[0], line[1], foot);
    node->point = foot;
  }
  return sources;
}

}  // namespace

PointNode* projectPointsOnDimensionLine(PointNode** list, double unitFactor, const Point3 line[2],
                                        double angle, double& direction) {
  direction = directionOf(*list, line, angle);
  if (*list == nullptr) return nullptr;
  Point3 far;
  polarPoint(line[0], direction - piValue / 2.0, unitFactor * kFarPointDistance, far);
  *list = sortPointsByDistance(far, *list);
  dropCoincidentFeet(list, line);
  return numberAndProject(*list, line);
}

namespace {

std::string currentDimStyle() {
  std::string name;
  (void)swapStringSysVar("DIMSTYLE", "", name);  // unreadable leaves it empty: nothing to restore
  return name;
}

bool dimStyleExists(const std::string& name) {
  ResbufPtr record(acdbTblSearch("DIMSTYLE", name.c_str(), 0));
  return record != nullptr;
}

void restoreDimStyle(const std::string& name) {
  (void)acedCommand(RTSTR, "_-dimstyle", RTSTR, "_restore", RTSTR, name.c_str(), 0);  // reported by the host
}

// The host state the chain changes, set for its length and restored on every path.
class ChainSettings {
 public:
  ChainSettings(std::string& styleName, const std::string& layerName, double elevation)
      : m_echo(swapIntSysVar("CMDECHO", 0)),
        m_oldStyle(currentDimStyle()),
        m_styleFound(dimStyleExists(styleName)),
        m_dimscale(swapRealSysVar("DIMSCALE", 0.0, false)) {  // before a style brings its own
    if (m_styleFound) {
      restoreDimStyle(styleName);
    } else {
      styleName = m_oldStyle;
    }
    swapRealSysVar("DIMSCALE", getScaleValue(kDimensionScaleValue), true);
    setLayerVisibility(layerName.c_str(), true, LayerSwitch::Freeze);
    (void)swapStringSysVar("CLAYER", layerName, m_layer);  // a layer refused keeps the current one
    m_osmode = swapIntSysVar("OSMODE", 0);
    m_elevation = swapRealSysVar("ELEVATION", elevation, true);
  }
  ~ChainSettings() {
    // The style first: restoring it copies its own DIMSCALE, which would undo the old value.
    if (m_styleFound && !m_oldStyle.empty()) restoreDimStyle(m_oldStyle);
    swapRealSysVar("DIMSCALE", m_dimscale, true);
    swapIntSysVar("CMDECHO", m_echo);
    swapIntSysVar("OSMODE", m_osmode);
    swapRealSysVar("ELEVATION", m_elevation, true);
    std::string ignored;
    (void)swapStringSysVar("CLAYER", m_layer, ignored);  // the layer was current: it is there
  }
  ChainSettings(const ChainSettings&) = delete;
  ChainSettings& operator=(const ChainSettings&) = delete;

 private:
  int m_echo;
  std::string m_oldStyle;
  bool m_styleFound;
  double m_dimscale;
  std::string m_layer;
  int m_osmode = 0;
  double m_elevation = 0.0;
};

// What the chain reads once.
struct ChainValues {
  bool associative = false;
  bool ownText = false;
  double angle = 0.0;
  double textMoveThreshold = 0.0;
  double textMove = 0.0;
  double overallDistance = 0.0;
};

// The override text of a length: empty (the host measures) unless the program's own is asked.
std::string textFor(const ChainValues& values, double length) {
  if (!values.ownText) return "";
  double value = 0.0;
  std::string superscript;
  roundToHalfUnits(length, value, superscript);
  std::string text;
  formatDimensionText(swapRealSysVar("DIMTXT", 0.0, false), value, superscript, text, -1.0);
  return text;
}

// The point the host measures for a chain point: its source in an associative chain (the
// chain point itself should a source be missing), else the chain point.
const Point3& measuredPoint(const ChainValues& values, const DimensionChainRequest& request,
                            const PointNode& node) {
  if (!values.associative) return node.point;
  for (const PointNode* source = request.sources; source != nullptr; source = source->next) {
    if (source->vertexIndex == node.vertexIndex) return source->point;
  }
  return node.point;
}

const ads_real* ads(const Point3& p) { return &p.x; }

int sendDimension(const ChainValues& values, const DimensionChainRequest& request, const PointNode& from,
                  const PointNode& to, const Point3& at, const std::string& text) {
  return acedCommand(RTSTR, request.keyword.c_str(), RT3DPOINT, ads(measuredPoint(values, request, from)),
                     RT3DPOINT, ads(measuredPoint(values, request, to)), RT3DPOINT, ads(at), RTSTR,
                     text.c_str(), 0);
}

// Moves the text of the dimension just made aside from the middle of its points.
int moveText(const ChainValues& values, const DimensionChainRequest& request, const PointNode& from,
             const PointNode& to) {
  ads_name dimension;
  if (acdbEntLast(dimension) != RTNORM) return RTERROR;
  Point3 middle;
  midPoint(from.point, to.point, middle);
  Point3 pick;
  polarPoint(middle, values.angle, request.extension, pick);
  Point3 moved;
  polarPoint(pick, values.angle, values.textMove, moved);
  return acedCommand(RTSTR, "_TEDIT", RTLB, RTENAME, dimension, RT3DPOINT, ads(pick), RTLE, RT3DPOINT,
                     ads(moved), 0);
}

// The dimensions between consecutive points in the open dimensioning mode; stops at the
// first call the host does not complete (its mode is then closed).
void drawChain(const ChainValues& values, const DimensionChainRequest& request) {
  if (acedCommand(RTSTR, "_DIM", 0) != RTNORM) return;
  const PointNode* previous = request.points;
  for (const PointNode* current = previous != nullptr ? previous->next : nullptr; current != nullptr;
       previous = current, current = current->next) {
    const double length = distance2d(previous->point, current->point);
    if (length < request.minimum || length < EPS) continue;
    if (sendDimension(values, request, *previous, *current, request.linePoint, textFor(values, length)) != RTNORM) {
      return;
    }
    if (length - values.textMoveThreshold < EPS &&
        moveText(values, request, *previous, *current) != RTNORM) {
      return;
    }
  }
  (void)acedCommand(RTSTR, "_EXIT", 0);  // the mode is closed either way
}

// The dimension from the first to the last point, on Yes only (cancel counts as No).
void drawOverall(const ChainValues& values, const DimensionChainRequest& request) {
  const PointNode* first = request.points;
  if (first == nullptr || first->next == nullptr) return;
  if (askYesNo(kOverallQuestion, 0) != 1) return;
  const PointNode* last = first;
  while (last->next != nullptr) last = last->next;
  Point3 at;
  polarPoint(request.linePoint, values.angle, values.overallDistance, at);
  if (acedCommand(RTSTR, "_DIM", 0) != RTNORM) return;
  if (sendDimension(values, request, *first, *last, at, textFor(values, distance2d(first->point, last->point))) ==
      RTNORM) {
    (void)acedCommand(RTSTR, "_EXIT", 0);  // the mode is closed either way
  }
}

}  // namespace

void drawDimensionChain(std::string& styleName, const DimensionChainRequest& request) {
  ChainValues values;
  values.angle = request.angle;
  if (startsWithNoCase(request.keyword, "_VER")) values.angle += piValue;
  const ChainSettings settings(styleName, request.layerName, request.elevation);
  values.associative = startsWithNoCase(styleName, kAssociativePrefix) && !startsWithNoCase(request.keyword, "_ALI");
  values.textMoveThreshold = setupReal(kTextMoveThresholdIndex);
  values.textMove = setupReal(kTextMoveIndex);
  values.overallDistance = setupReal(kOverallDistanceIndex);
  int ownText = 0;
  (void)getSetupInt(kOwnTextIndex, ownText);  // false leaves 0: the host's measured text
  values.ownText = ownText != 0;
  drawChain(values, request);
  drawOverall(values, request);
}

}  // namespace trlv
