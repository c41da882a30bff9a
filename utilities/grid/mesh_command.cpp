// TRLVMESH2D: the structural grid of a floor, grid lines on the floor's layer of 2DMESH with
// a tag at the chosen ends of every line.
#include <string>

#include "core/commands/command_handlers.h"
#include "core/geometry/quiet_command.h"
#include "core/geometry/sysvar_helpers.h"
#include "core/layers/catalogue_layer.h"
#include "core/records/setup_record.h"
#include "edapi.h"
#include "objects/draw/text_styles.h"
#include "utilities/grid/mesh_dialog.h"
#include "utilities/grid/mesh_settings.h"
#include "utilities/grid/mesh_tag.h"

namespace trlv {
namespace {

constexpr const char* kGridLayerKey = "2DMESH";
constexpr const char* kDefaultStyle = "STANDARD";
constexpr int kByLayer = 256;
constexpr int kFirstColour = 1;
constexpr int kLastColour = 255;

// The labels of one direction: numbered from a digit, lettered on through the character
// codes from anything else.
class TagLabels {
 public:
  TagLabels(std::string prefix, int code)
      : m_prefix(std::move(prefix)), m_numbered(code >= '0' && code <= '9'), m_value(m_numbered ? code - '0' : code) {}
  std::string next() {
    const std::string label =
        m_numbered ? m_prefix + std::to_string(m_value) : m_prefix + std::string(1, static_cast<char>(m_value));
    ++m_value;
    return label;
  }

 private:
  std::string m_prefix;
  bool m_numbered;
  int m_value;
};

struct GridSettings {
  int columns = 0;
  int rows = 0;
  double columnSpacing = 0.0;
  double rowSpacing = 0.0;
  double overhang = 0.0;
  int colour = 0;
  std::string columnPrefix;
  std::string rowPrefix;
  int firstColumnTag = 0;
  int firstRowTag = 0;
  bool left = false, right = false, bottom = false, top = false;
  std::string style;
  double textHeight = 0.0;
};

GridSettings readSettings() {
  GridSettings s;
  s.columns = setupInt(meshvar::kColumns);
  s.rows = setupInt(meshvar::kRows);
  s.columnSpacing = setupReal(meshvar::kColumnSpacing);
  s.rowSpacing = setupReal(meshvar::kRowSpacing);
  s.overhang = setupReal(meshvar::kOverhang);
  s.colour = setupInt(meshvar::kColour);
  s.columnPrefix = setupText(meshvar::kColumnPrefix);
  s.rowPrefix = setupText(meshvar::kRowPrefix);
  s.firstColumnTag = setupInt(meshvar::kFirstColumnTag);
  s.firstRowTag = setupInt(meshvar::kFirstRowTag);
  s.left = setupInt(meshvar::kTagsLeft) != 0;
  s.right = setupInt(meshvar::kTagsRight) != 0;
  s.bottom = setupInt(meshvar::kTagsBottom) != 0;
  s.top = setupInt(meshvar::kTagsTop) != 0;
  s.style = setupText(meshvar::kTextStyle);
  s.textHeight = setupReal(meshvar::kTextHeight);
  ResbufPtr style(acdbTblSearch("STYLE", s.style.c_str(), 0));
  if (!style) s.style = kDefaultStyle;
  return s;
}

// The width of the host's text box of the prefix followed by "AI" in the grid's text look.
double labelWidth(const std::string& prefix, const GridSettings& s) {
  const std::string text = prefix + "AI";
  ResbufPtr entity(acutBuildList(RTDXF0, "TEXT", 1, text.c_str(), 40, s.textHeight, 50, 0.0, 7, s.style.c_str(), 41,
                                 getTextStyleWidth(s.style.c_str()), 51, getTextStyleOblique(s.style.c_str()), 0));
  ads_point low, high;
  if (acedTextBox(entity.get(), low, high) != RTNORM) return 0.0;
  return high[0] - low[0];
}

// The floor's grid layer, locked and, for a colour the layer can take, in the grid colour.
std::string makeGridLayer(const GridSettings& s, double floorElevation) {
  PXR_LAYERC catalogue;
  (void)catalogue.load(kLayerCatalogueFile);  // without a catalogue the layer gets defaults
  std::string layer = kGridLayerKey;
  (void)makeCatalogueLayer(layer, catalogue, true, floorElevation, false, nullptr);  // always true
  ScopedIntSysVar regen("REGENMODE", 0);
  const std::string colour = std::to_string(s.colour);
  // A refused answer leaves the layer as it was; the grid is drawn all the same.
  if (s.colour >= kFirstColour && s.colour <= kLastColour) {
    (void)runQuietCommand(RTSTR, "_-LAYER", RTSTR, "_LO", RTSTR, layer.c_str(), RTSTR, "_C", RTSTR, colour.c_str(),
                          RTSTR, layer.c_str(), RTSTR, "");
  } else {
    (void)runQuietCommand(RTSTR, "_-LAYER", RTSTR, "_LO", RTSTR, layer.c_str(), RTSTR, "");
  }
  return layer;
}

void makeLine(const std::string& layer, const Point3& from, const Point3& to) {
  ResbufPtr line(acutBuildList(RTDXF0, "LINE", 8, layer.c_str(), 39, 0.0, 62, kByLayer, 10, &from.x, 11, &to.x, 0));
  (void)acdbEntMake(line.get());  // a refused segment leaves the others
}

// One family of parallel grid lines: the columns (lines along y) or the rows (along x).
struct LineFamily {
  int axis;           // the axis the lines run along: 0 x, 1 y
  int lines;          // how many lines, spacing apart across
  double spacing;
  int nodes;          // the nodes of each line, step apart along it
  double step;
  std::string prefix;  // the labels of the lines
  int firstTag;
  bool tagsAtStart;    // at the ends before the first node
  bool tagsAtEnd;      // at the ends beyond the last node
  MeshTagSide startSide;
  MeshTagSide endSide;
};

struct Grid {
  GridSettings s;
  Point3 origin;
  std::string layer;
  double elevation = 0.0;

  // The point at the distances along the family's lines and across them from the origin.
  Point3 at(const LineFamily& f, double along, double across) const {
    return f.axis == 0 ? Point3{origin.x + along, origin.y + across, elevation}
                       : Point3{origin.x + across, origin.y + along, elevation};
  }
};

// Each line in segments node to node, the first starting and the last ending the overhang
// beyond the end nodes, then its tags.
void drawFamily(const Grid& g, const LineFamily& f) {
  const double overhang = g.s.overhang;
  const double last = (f.nodes - 1) * f.step;
  const MeshTagLook look{g.s.style, g.s.textHeight, labelWidth(f.prefix, g.s)};
  TagLabels labels(f.prefix, f.firstTag);
  for (int i = 0; i < f.lines; ++i) {
    const double across = i * f.spacing;
    for (int k = 0; k + 1 < f.nodes; ++k) {
      const double from = k * f.step - (k == 0 ? overhang : 0.0);
      const double to = (k + 1) * f.step + (k + 2 == f.nodes ? overhang : 0.0);
      makeLine(g.layer, g.at(f, from, across), g.at(f, to, across));
    }
    const std::string label = labels.next();
    if (f.tagsAtStart) makeMeshTag(g.at(f, -overhang, across), f.startSide, label, look, g.elevation);
    if (f.tagsAtEnd) makeMeshTag(g.at(f, last + overhang, across), f.endSide, label, look, g.elevation);
  }
}

LineFamily columnsOf(const GridSettings& s) {
  return {1, s.columns, s.columnSpacing, s.rows, s.rowSpacing, s.columnPrefix, s.firstColumnTag,
          s.bottom, s.top, MeshTagSide::Bottom, MeshTagSide::Top};
}

LineFamily rowsOf(const GridSettings& s) {
  return {0, s.rows, s.rowSpacing, s.columns, s.columnSpacing, s.rowPrefix, s.firstRowTag,
          s.left, s.right, MeshTagSide::Left, MeshTagSide::Right};
}

}  // namespace

void cmd_MESH2D() {
  Grid g;
  if (!askMeshSettings(g.elevation)) return;
  g.s = readSettings();
  g.layer = makeGridLayer(g.s, g.elevation);
  ads_point origin = {0, 0, 0};
  const int status = acedGetPoint(
      nullptr, "\nSpecify the insertion point of the first node at the bottom left, Enter if you want it in the origin:",
      origin);
  if (status != RTNORM && status != RTNONE) return;
  g.origin = {status == RTNORM ? origin[0] : 0.0, status == RTNORM ? origin[1] : 0.0, g.elevation};
  drawFamily(g, columnsOf(g.s));
  drawFamily(g, rowsOf(g.s));
}

}  // namespace trlv
