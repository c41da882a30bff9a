// A drawing of wall LINEs written by ezdxf for the wall editing scripts: each LINE on the
// floor-0 wall layer carries a wall type; openings are block references with their
// parameters and a tag whose jambs run across the wall.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "wall_script_run.h"

namespace trlv::test {

struct PlanLine {
  double x1, y1, x2, y2;
};

// A straight-wall opening whose jambs run from (x, y) to (x, y + thickness) at x = from and x = to.
struct PlanOpening {
  double from, to, y, thickness;
};

// extra: Python statements that add more to msp before the drawing is saved.
inline std::string planProgram(const std::vector<PlanLine>& lines, const std::vector<PlanOpening>& openings,
                               const std::string& extra) {
  std::ostringstream out;
  out << "import sys\n"
         "doc = ezdxf.new('R2000')\n"
         "for app in ('TRLV5$_$DATITIPOMURO-', 'TRLV5$_$PARAMETRI-', 'TRLV5$_$TAG3DISTR-'):\n"
         "    doc.appids.new(app)\n"
         "for name in ('TRLV2DWALLS$0', 'TRLV2DOBJECTS$0'):\n"
         "    doc.layers.add(name)\n"
         "doc.blocks.new('OBJECT').add_line((0, 0), (1, 0))\n"
         "msp = doc.modelspace()\n";
  for (const PlanLine& l : lines) {
    out << "msp.add_line((" << l.x1 << ", " << l.y1 << ", 0), (" << l.x2 << ", " << l.y2
        << ", 0), dxfattribs={'layer': 'TRLV2DWALLS$0'}).set_xdata('TRLV5$_$DATITIPOMURO-', "
           "[(1000, 'Brick'), (1070, 0)])\n";
  }
  for (const PlanOpening& o : openings) {
    out << "o = msp.add_blockref('OBJECT', (" << (o.from + o.to) / 2 << ", " << o.y + o.thickness / 2
        << ", 0), dxfattribs={'layer': 'TRLV2DOBJECTS$0'})\n"
           "o.set_xdata('TRLV5$_$PARAMETRI-', [(1000, 'window'), (1070, 11)])\n"
           "o.set_xdata('TRLV5$_$TAG3DISTR-', [(1070, 11), (1070, 1), (1040, 1.2), (1040, 1.2), "
           "(1040, 0.0), (1070, 0), (1040, "
        << o.thickness << "), (1040, 1.2), (1011, (0, 0, 0)), (1011, (0, 0, 0)), "
        << "(1002, '{'), (1011, (" << o.from << ", " << o.y << ", 0)), (1011, (" << o.from << ", "
        << o.y + o.thickness << ", 0)), (1002, '}'), (1002, '{'), (1011, (" << o.to << ", " << o.y
        << ", 0)), (1011, (" << o.to << ", " << o.y + o.thickness << ", 0)), (1002, '}')])\n";
  }
  out << extra << "doc.saveas(sys.argv[1])\n";
  return out.str();
}

struct PlanRun {
  std::string transcript;
  std::vector<std::string> entities;  // what data/wall_plan.py printed, sorted
};

// Runs the commands on the drawing; the shell must end cleanly. extra as planProgram's;
// shellArgs go to the shell before the drawing.
inline PlanRun runOnPlan(const std::vector<PlanLine>& lines, const std::vector<PlanOpening>& openings,
                         const std::string& commands, const std::string& extra = "",
                         std::vector<std::string> shellArgs = {}) {
  trlvhost::test::TempFolder folder;
  const std::string drawing = folder.file("plan.dxf");
  const std::string saved = folder.file("saved.dxf");
  const auto written = trlvhost::test::runEzdxf(planProgram(lines, openings, extra), {drawing});
  EXPECT_EQ(written.status, 0) << written.output;
  shellArgs.insert(shellArgs.end(), {"--save", saved, drawing});
  auto run = trlvhost::test::runShellScript(commands, shellArgs);
  EXPECT_EQ(run.exitStatus, trlvhost::kExitOk) << run.err << run.out;
  std::istringstream in(readByEzdxf("wall_plan.py", saved));
  PlanRun result{run.out, {}};
  for (std::string line; std::getline(in, line);) result.entities.push_back(line);
  std::sort(result.entities.begin(), result.entities.end());
  return result;
}

// "LINE TRLV2DWALLS$0 (x1,y1,0) (x2,y2,0) Brick" for a wall line as the reader prints it.
inline std::string wallLine(const PlanLine& l) {
  std::ostringstream out;
  out << "LINE TRLV2DWALLS$0 (" << l.x1 << "," << l.y1 << ",0) (" << l.x2 << "," << l.y2 << ",0) Brick";
  return out.str();
}

inline std::vector<std::string> wallLines(const std::vector<PlanLine>& lines) {
  std::vector<std::string> out;
  for (const PlanLine& l : lines) out.push_back(wallLine(l));
  std::sort(out.begin(), out.end());
  return out;
}

// The entities of the run whose line starts with the kind ("LINE ", "INSERT ", "3DFACE "), or,
// with keep false, all the others.
inline std::vector<std::string> entitiesOf(const PlanRun& run, const char* kind, bool keep = true) {
  std::vector<std::string> out;
  for (const std::string& e : run.entities) {
    if ((e.rfind(kind, 0) == 0) == keep) out.push_back(e);
  }
  return out;
}

inline std::vector<std::string> linesOf(const PlanRun& run) { return entitiesOf(run, "LINE "); }

}  // namespace trlv::test
