// A drawing for the profile commands run in the test's process, with the shipped layer
// catalogue on the support path: a profile drawn as a closed polyline for the contour
// picker, and readers of what model space and a block hold.
#pragma once

#include <string>
#include <vector>

#include "core/geometry/tests/module_drawing_fixture.h"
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
  // A closed polyline 2 wide and 1 high with its lower left corner at kProfileBase: the
  // answers kPickProfile pick it and kProfileBasePoint gives its base point.
  static void drawProfile();
  static constexpr const char* kPickProfile = "501,0\n";
  static constexpr const char* kProfileBasePoint = "500,0\n";

  // Model space without the profiles' polylines.
  std::vector<Drawn> modelSpace();
  std::vector<Drawn> blockContents(const std::string& name);
  // Entities of the list of that type.
  static std::vector<Drawn> ofType(const std::vector<Drawn>& all, const std::string& type);
  bool shown(const std::string& text) const;
  // The drawing saved as DXF and its INSERTs as ezdxf reads them (data/profile_blocks.py).
  std::string readByEzdxf();
  // A LINE in model space on the layer.
  static void addLine(Point3 a, Point3 b, const char* layer = "0");
  // A drawing variable's value, empty or 0 when it has another type.
  static std::string textVariable(int index);
  static double realVariable(int index);
};

}  // namespace trlv::test
