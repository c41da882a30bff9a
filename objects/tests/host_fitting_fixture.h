// A drawing of wall lines and arcs on one wall layer (single floor), a document's tolerance,
// the plot scale's chord, dialogs driven by the test, and test doubles installed in the host fitting services: faces as
// the test gives them, slab contours and slopes from a plane, recorded rejoins and erases.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/geometry/point3.h"
#include "objects/placement/host_fitting_services.h"
#include "objects/tests/objects_dialog_fixture.h"

namespace trlv::test {

inline constexpr const char* kWallLayer = "WALLS";

// What was printed since startTranscript, without the prompt lines (each prompt ends with a
// colon and the answer's echo).
std::string messages();

class HostFittingTest : public ObjectsDialogTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Entities on the wall layer (or another layer), named.
  void line(const Point3& a, const Point3& b, ads_name name, const char* layer = kWallLayer);
  void arc(const Point3& centre, double radius, double start, double end, ads_name name,
           const char* layer = kWallLayer);
  // An entity with the covering data (kind, thickness) whose slab plane is z = slope x.
  void slab(int kind, double thickness, double slopeX, ads_name name);
  // Value 0 (the chord) of the current plot scale.
  void setChord(double chord);
  double parameter(int number, ObjectContext& context);
  // The entity's erase state.
  bool erased(const ads_name name);

  // Between the cases of a table: an empty drawing and a fresh context.
  void freshDrawing() {
    TearDown();
    SetUp();
  }

  ObjectContextPtr context;
  std::vector<std::string> calls;  // the services called, in order
  std::map<std::int64_t, std::vector<Point3>> lineFaces;  // by entity slot
  std::map<std::int64_t, ArcData> arcFaces;
  std::map<std::int64_t, double> slabSlopes;  // slope in x by slab slot

 private:
  double m_savedTolerance = 0.0;
};

}  // namespace trlv::test
