// The floor walls model seen from the drafting utilities: rooms traced around a point and
// wall faces as plain records.
#include "wiring/facade_services.h"

#include "core/floors/floor_table.h"
#include "utilities/faces/floor_walls_services.h"
#include "core/geometry/resource_strings.h"
#include "walls/drawing/wall_layer_chooser.h"
#include "walls/model/face_walks.h"
#include "walls/model/floor_walls_model.h"
#include "walls/wall_picker.h"

namespace trlv {
namespace {

// The rooms of the current floor, on the model the room commands build.
class ModelRooms : public FloorRooms {
 public:
  // The model is built once here and outlineAt does not build it again, so one object answers
  // every point from the walls as they stood at construction.
  ModelRooms() {
    m_model.build(false, false, nullptr);
    m_model.addPillars();
    m_model.splitFacesAtJunctions();
    m_model.addFunctionalLines();
  }

  double elevation() const override { return m_model.elevation; }

  RoomOutline outlineAt(const Point3& point) override {
    RoomOutline room;
    double angle = 0.0, correction = 0.0;
    WallFace* face = m_model.nearestFace(point, angle);
    if (face == nullptr) return room;
    room.points.reset(m_model.traceClosedContour(face, angle, correction, true));
    // A trail left on the model is what marks the contour as closed. It is read before the next
    // line frees it, and freed so that the next call does not test a leftover.
    room.kind = m_model.contourTrail != nullptr ? RoomOutline::Kind::Closed : RoomOutline::Kind::Open;
    m_model.contourTrail = freeFaceRefList(m_model.contourTrail);
    return room;
  }

 private:
  CFACCIATE m_model;
};

FacadeFace facadeOf(const WallFace& face) {
  FacadeFace out;
  out.curved = face.kind == kFaceCurved;
  out.start = face.start;
  out.end = face.end;
  out.arc = face.arc;
  // An entity behind several pieces is listed once for each, segments before arcs; only a name
  // with both halves zero is left out.
  auto add = [&out](const ads_name name) {
    if (name[0] != 0 || name[1] != 0) out.entities.push_back({{name[0], name[1]}});
  };
  for (const FaceSegment* s = face.segments; s != nullptr; s = s->next) add(s->entity);
  for (const FaceArc* a = face.arcs; a != nullptr; a = a->next) add(a->entity);
  return out;
}

// False means no face was found for the entity, and faces is then untouched. Pass faces empty: the
// perimeter walk appends, and the single face is added only to an empty list.
bool facadeFaces(const ads_name entity, double elevation, bool wholePerimeter, std::vector<FacadeFace>& faces) {
  CFACCIATE model(getFloorHeight(elevation), elevation, getFloorOption(elevation));
  model.build(false, false, nullptr);
  model.addPillars();
  WallFace* face = model.findFace(entity);
  if (face == nullptr) return false;
  if (wholePerimeter) {
    double area = 0.0;
    PointList chain(model.traceFaceChain(face, area, 0, true, -1.0));  // only its faces are used
    for (const WallFace* f = model.chainScratch; f != nullptr; f = f->next) faces.push_back(facadeOf(*f));
  }
  // Covers both a request for one face and a perimeter trace that left no faces in chainScratch.
  if (faces.empty()) faces.push_back(facadeOf(*face));
  return true;
}

bool chooseWallLayer(bool list2D, std::string& chosen) {
  // Declared before the dialog so that it is destroyed after it.
  ModuleResourceScope resources;
  CDlgSelezLayer dialog;
  dialog.setList2D(list2D);
  // Cancelling leaves chosen as it was; OK with no layer name empties it and still returns false.
  if (dialog.DoModal() != IDOK) return false;
  chosen = dialog.chosenLayer();
  return !chosen.empty();
}

}  // namespace

void installFacadeServices() {
  // The picker's result is returned below as a plain number, without translation, so the two sets
  // of codes must agree value by value.
  static_assert(kWallFound == kPickFound && kWallNone == kPickNoWall && kWallKeyword == kPickKeyword &&
                kWallCancelled == kPickCancelled && kWallError == kPickError);
  FloorWallsServices& services = floorWallsServices();
  services.pickWallEntity = [](const char* kind, const char* prompt, ads_name entity, double& elevation,
                               std::string* keywords) {
    return pickWallEntity(kind, prompt, entity, elevation, false, keywords, nullptr);
  };
  services.currentFloorRooms = []() -> std::unique_ptr<FloorRooms> { return std::make_unique<ModelRooms>(); };
  services.facadeFaces = facadeFaces;
  services.chooseWallLayer = chooseWallLayer;
  services.drawContour = drawContour;
}

}  // namespace trlv
