// A floor of two rooms side by side for the room calculator, in centimetres: the walls of a
// house 800 by 500 drawn as single face lines, a middle wall at x 400 splitting the south
// wall, openings in the south wall carrying their schedule data, and the objects a room
// deducts or counts (pillars, stairs, marked polylines, objects standing on slabs).
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "core/geometry/resbuf_helpers.h"
#include "core/geometry/xdata_names.h"
#include "objects/parameters/stored_parameters.h"
#include "rooms/room_calculator.h"
#include "rooms/schedules/opening_schedule.h"
#include "walls/tests/floor_walls_fixture.h"

namespace trlv::test {

// Room A lies west of the middle wall, room B east of it.
inline const Point3 kInRoomA{200, 250, 0};
inline constexpr double kRoomAArea = 400.0 * 500.0;
inline constexpr double kRoomAPerimeter = 1800.0;

// An opening of the south wall (y = 0) from x0 to x1. Its jambs start on the room's face
// (side A of the room) or on the wall's far face 30 below (side B).
struct OpeningSpec {
  double x0 = 100, x1 = 200;
  bool sideB = false;
  int count = 2;
  double elementArea = 0.75;
  double windowArea = 1.5;
  double ventilationArea = 2.5;
};

using FieldValues = std::vector<std::pair<int, std::string>>;

// A polyline vertex with the bulge of the segment it starts.
struct BulgedVertex {
  double x, y, bulge;
};

class RoomCalculationTest : public FloorWallsTest {
 protected:
  void twoRooms() {
    wallLine({0, 0, 0}, {800, 0, 0});
    wallLine({800, 0, 0}, {800, 500, 0});
    wallLine({800, 500, 0}, {0, 500, 0});
    wallLine({0, 500, 0}, {0, 0, 0});
    wallLine({400, 0, 0}, {400, 500, 0});
  }

  void scheduledOpening(const OpeningSpec& spec, ads_name name) {
    TagSpec tag = window(spec.x0, spec.x1, -30.0);
    if (spec.sideB) {
      tag.jambA = {{spec.x0, -30, 0}, {spec.x0, 0, 0}};
      tag.jambB = {{spec.x1, -30, 0}, {spec.x1, 0, 0}};
    }
    tag.count = spec.count;
    tag.elementArea = spec.elementArea;
    tag.value11015 = spec.windowArea;
    tag.value11016 = spec.ventilationArea;
    Groups schedule;
    schedule.text(1001, xdata::kOpeningInSchedule).text(1000, "WINDOW").text(1000, "FINESTRE");
    schedule.text(1000, "Set").text(1000, "old").text(1000, "").real(1040, 1.0).text(1000, "W-");
    schedule.integer(1070, 3).real(1040, spec.x1 - spec.x0).real(1040, 0.0).real(1040, 0.0);
    schedule.integer(1070, 1).real(1040, 0.0).real(1040, 0.0).real(1040, 0.0);
    schedule.integer(1070, 0).text(1000, "").integer(1070, 0).text(1000, "").text(1000, "");
    schedule.real(1040, 30.0).integer(1070, 3).real(1040, 0.0);
    ResbufPtr data = tagXData(tag);
    resbuf* last = data.get();
    while (last->rbnext != nullptr) last = last->rbnext;
    last->rbnext = schedule.take().release();
    objectInsert({(spec.x0 + spec.x1) / 2, 0, 0}, std::move(data), name);
  }
  void scheduledOpening(const OpeningSpec& spec) {
    ads_name ignored;
    scheduledOpening(spec, ignored);
  }

  // The opening's copied text and number and the rooms of its sides, as
  // "text number | codeA textA | codeB textB".
  std::string roomFields(const ads_name opening) {
    ResbufPtr data = readAllData(opening);
    resbuf* app = findXDataApp(data.get(), xdata::kOpeningInSchedule);
    if (app == nullptr) return "no schedule data";
    auto item = [app](int n) { return scheduleItem(app, n)->resval; };
    char out[200];
    std::snprintf(out, sizeof out, "%s %g | %d %s | %d %s", item(4).rstring, item(6).rreal,
                  item(16).rint, item(17).rstring, item(18).rint, item(19).rstring);
    return out;
  }

  // The model built as the room commands build it, and the room measured around the point.
  bool measure(CCALCVANI& calculator, const Point3& at) {
    CFACCIATE model;
    model.build(false, false, nullptr);
    model.addPillars();
    model.splitFacesAtJunctions();
    model.addFunctionalLines();
    return calculator.computeRoom(at, model);
  }

  // A closed lightweight polyline at elevation 0 on the layer, with the extended data given.
  void polyline(const std::vector<BulgedVertex>& vertices, ads_name name, ResbufPtr xdata = nullptr,
                const char* layer = "0") {
    Groups g;
    g.text(RTDXF0, "LWPOLYLINE").text(100, "AcDbEntity").text(8, layer).text(100, "AcDbPolyline");
    g.integer(90, static_cast<int>(vertices.size())).integer(70, 1);
    for (const BulgedVertex& v : vertices) g.point(10, {v.x, v.y, 0}).real(42, v.bulge);
    if (xdata) g.integer(-3, 0).append(xdata.release());
    ASSERT_TRUE(makeEntity(g.take(), name));
  }
  void markedPolyline(const std::vector<BulgedVertex>& vertices) {
    Groups mark;
    mark.text(1001, xdata::kRoomDeduction).text(1000, "");
    ads_name ignored;
    polyline(vertices, ignored, mark.take());
  }
  static std::vector<BulgedVertex> squareLoop(double x0, double y0, double x1, double y1) {
    return {{x0, y0, 0}, {x1, y0, 0}, {x1, y1, 0}, {x0, y1, 0}};
  }

  // A stair block inserted at the point on the floor layer, its plan outline in its data.
  void stair(const Point3& at, const Points& outline, const char* layer = "TRLV2DSTAIRS$0") {
    Groups g;
    g.text(1001, xdata::kDeductionPolygon).points(outline);
    ads_name ignored;
    objectInsert(at, g.take(), ignored, layer);
  }

  // An object of the type standing on a slab, with its hole and its window and ventilation
  // areas.
  void slabObject(int type, const Points& hole, double window, double vent,
                  const char* layer = "TRLV2DOBJECTS$0") {
    Groups g;
    g.text(1001, xdata::kParameters).text(1000, "skylight").text(1000, "Set").integer(1070, type);
    g.text(1001, xdata::kSlabHole).integer(1070, 0);
    for (const Point3& p : hole) g.integer(1070, 1).point(1011, p);
    g.text(1001, xdata::kTypeValues).integer(1070, 11015).real(1040, window);
    g.integer(1070, 34).text(1000, "other").integer(1070, 11016).real(1040, vent);
    ads_name ignored;
    objectInsert(hole.front(), g.take(), ignored, layer);
  }

  // The room's definition fields (number, value).
  static CArrayDefEti fields(const FieldValues& values) {
    CArrayDefEti definition;
    for (const auto& [number, value] : values) {
      CDefEti field;
      field.setToken("$" + std::to_string(number));
      field.value = value;
      definition.push_back(field);
    }
    return definition;
  }
};

}  // namespace trlv::test
