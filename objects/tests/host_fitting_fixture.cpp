/*
 * Builds the small drawings on which host fitting is tested and replaces the services it calls by
 * doubles that answer from maps the test fills. SetUp installs the doubles, which record their
 * names in calls and look up faces and slopes by entity slot. The entity helpers then add lines,
 * arcs and slabs, and slab also enters the slope that the contour double reads later. The
 * tolerance and the services are shared by the whole process, so TearDown must put both back
 * before the next test.
 */
#include "objects/tests/host_fitting_fixture.h"

#include <cmath>
#include <sstream>

#include "core/geometry/tolerance.h"
#include "core/geometry/xdata_names.h"
#include "core/layers/multi_floor.h"
#include "core/records/setup_record.h"
#include "objects/tests/transcript_marks.h"

namespace trlv::test {

std::string messages() {
  std::string out, line;
  std::istringstream lines(printed());
  while (std::getline(lines, line)) {
    // A message that contains a colon is dropped together with the prompts; such a text has to be
    // compared through printed().
    if (!line.empty() && line.find(':') == std::string::npos) out += "\n" + line;
  }
  return out;
}

void HostFittingTest::SetUp() {
  ObjectsDialogTest::SetUp();
  // The tolerance is a global that outlives the fixture, so its old value is kept for TearDown.
  m_savedTolerance = drawingTolerance;
  drawingTolerance = 0.001;
  context = createObjectContext("x");
  setSetupInt(kMultiFloorOffIndex, 1);
  setWallLayers({kWallLayer});
  addLayer(kWallLayer);
  addLayer("OTHER");
  HostFittingServices& s = hostFittingServices();
  s.lineFace = [this](double, const ads_name line, Point3 ends[2]) {
    calls.push_back("lineFace");
    auto found = lineFaces.find(line[0]);
    // Without an entry the service reports no face, and the code under test falls back on the
    // line's own ends.
    if (found == lineFaces.end()) return false;
    ends[0] = found->second[0];
    ends[1] = found->second[1];
    return true;
  };
  s.arcFace = [this](double, const ads_name arc, ArcData& face) {
    calls.push_back("arcFace");
    auto found = arcFaces.find(arc[0]);
    if (found == arcFaces.end()) return false;
    face = found->second;
    return true;
  };
  // The slab's contour: a 10 x 10 square on the plane z = slope x, kept by the slab's slot
  // in its covering data (the 1071 item).
  s.readSlabContours = [this](const resbuf* data) -> ContourNode* {
    calls.push_back("readSlabContours");
    std::int64_t slot = 0;
    for (const resbuf* rb = data; rb != nullptr; rb = rb->rbnext) {
      if (rb->restype == 1071) slot = rb->resval.rlong;
    }
    // A slot without an entry, including 0 when the data has no 1071 item, reads as slope 0 and
    // gives a flat slab.
    const double slope = slabSlopes[slot];
    PointNode* points = nullptr;
    for (const Point3 p : {Point3{0, 0, 0}, Point3{10, 0, 0}, Point3{10, 10, 0}, Point3{0, 10, 0}}) {
      appendPoint(&points, {p.x, p.y, slope * p.x}, kEdgeStraight, 0, 0);
    }
    return newContour(points);
  };
  s.planeSlopePercent = [](const PointNode* contour, int& kind) {
    // This relies on the contour made above, whose first edge runs 10 along x: slope 1 rises by
    // 10, which is 100 percent.
    const double rise = contour->next->point.z - contour->point.z;
    kind = rise == 0.0 ? 2 : 1;
    return std::fabs(rise) / 10.0 * 100.0;
  };
}

bool HostFittingTest::erased(const ads_name name) {
  AcDbObjectId id;
  AcDbObject* object = nullptr;
  EXPECT_EQ(acdbGetObjectId(id, name), Acad::eOk);
  // The last argument also opens erased objects. Without it the open would fail in just the case
  // this function has to report.
  EXPECT_EQ(acdbOpenObject(object, id, AcDb::kForRead, true), Acad::eOk);
  if (object == nullptr) return false;
  const bool gone = object->isErased();
  object->close();
  return gone;
}

void HostFittingTest::TearDown() {
  // The doubles capture this fixture, so they are removed before its members are cleared and
  // before it is destroyed.
  hostFittingServices() = HostFittingServices{};
  calls.clear();
  lineFaces.clear();
  arcFaces.clear();
  slabSlopes.clear();
  context = freeObjectContext(std::move(context));
  drawingTolerance = m_savedTolerance;
  ObjectsDialogTest::TearDown();
}

void HostFittingTest::line(const Point3& a, const Point3& b, ads_name name, const char* layer) {
  const ads_point from = {a.x, a.y, a.z}, to = {b.x, b.y, b.z};
  ASSERT_TRUE(makeEntity(ResbufPtr(acutBuildList(RTDXF0, "LINE", 8, layer, 10, from, 11, to, 0)),
                         name));
}

void HostFittingTest::arc(const Point3& centre, double radius, double start, double end,
                          ads_name name, const char* layer) {
  const ads_point c = {centre.x, centre.y, centre.z};
  // The angles are in radians and the arc runs counterclockwise from start to end.
  ASSERT_TRUE(makeEntity(ResbufPtr(acutBuildList(RTDXF0, "ARC", 8, layer, 10, c, 40, radius, 50,
                                                 start, 51, end, 0)),
                         name));
}

void HostFittingTest::slab(int kind, double thickness, double slopeX, ads_name name) {
  const ads_point at = {0, 0, 0};
  // The number keeps rising across tests and fresh drawings, so a slab never shares a slot with an
  // earlier one.
  static int serial = 0;
  ++serial;
  // The list takes its values untyped, so the serial is cast to the long that group 1071 expects.
  ASSERT_TRUE(makeEntity(ResbufPtr(acutBuildList(RTDXF0, "POINT", 8, "0", 10, at, -3, 1001,
                                                 xdata::kCovering, 1070, kind, 1040, thickness,
                                                 1071, static_cast<long>(serial), 0)),
                         name));
  slabSlopes[serial] = slopeX;
}

void HostFittingTest::setChord(double chord) {
  int current = 0;
  getSetupInt(95, current);
  TRLV_FSCALA* table = openScaleTable();
  ASSERT_NE(table, nullptr);
  for (PX_FSCALA& record : table->records()) {
    // If no record has the current scale, nothing is changed and the chord stays as it was.
    if (record.scale == current) record.values[0] = chord;
  }
  table->close();
}

double HostFittingTest::parameter(int number, ObjectContext& c) {
  const ParameterRecord* record = findParameter(number, c.parameters);
  EXPECT_NE(record, nullptr) << "parameter " << number;
  // A missing parameter fails the test but yields 0, so the remaining checks still run.
  return record ? record->value : 0.0;
}

}  // namespace trlv::test
