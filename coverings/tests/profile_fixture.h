// A drawing for the profile commands run in the test's process: the shipped layer
// catalogue on the support path, the contour input replaced by doubles that hand out the
// profiles the test gives, and readers of what model space and a block hold.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "core/geometry/tests/module_drawing_fixture.h"
#include "coverings/profile_input_services.h"
#include "sweep_recorder.h"
#include "testing/ui_dialog_script.h"

namespace trlv::test {

// One entity as the tests compare it.
struct Drawn {
  std::string type;
  std::string layer;
  AcGePoint3d position;              // an INSERT's insertion point
  std::string block;                 // an INSERT's block
  double rotation = 0.0;             // an INSERT's rotation
  std::vector<AcGePoint3d> corners;  // a face's four corners
  int invisible = 0;                 // a face's invisible-edge bits
};

class ProfileCommandTest : public ModuleDrawingTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  trlvhost::DialogScript dialogs;
  // The profiles the contour picker answers in turn; an empty queue answers Enter (none).
  std::deque<PointList> profiles;
  // The prompts the contour picker was called with.
  std::vector<std::string> profilePrompts;

  std::vector<Drawn> modelSpace();
  std::vector<Drawn> blockContents(const std::string& name);
  // Entities of the list of that type.
  static std::vector<Drawn> ofType(const std::vector<Drawn>& all, const std::string& type);
  bool shown(const std::string& text) const;
  // The drawing saved as DXF and its INSERTs as ezdxf reads them (data/profile_blocks.py).
  std::string readByEzdxf();
  // The contour input's curves of a selection, stood in by the lines and arcs of the set
  // with the picked entity first.
  static CurveNode* curvesOfSelection(const ads_name picked, const ads_name selection);
  // A LINE in model space on layer 0.
  static void addLine(Point3 a, Point3 b);
  // A drawing variable's value, empty or 0 when it has another type.
  static std::string textVariable(int index);
  static double realVariable(int index);
};

}  // namespace trlv::test
