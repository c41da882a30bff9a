// GENRFR: a railing of profiles and blocks along points or a chain of entities.
#include "core/fullonly/full_command_handlers.h"
#include "core/geometry/host_services.h"
#include "core/geometry/polygon_orientation.h"
#include "core/layers/catalogue_layer.h"
#include "core/records/setup_record.h"
#include "coverings/fullonly/railing.h"
#include "coverings/fullonly/railing_dialog.h"
#include "coverings/profiles/profile_prompts.h"
#include "coverings/profiles/profile_variables.h"
#include "coverings/profiles/sweep_path.h"
#include "dbentities.h"
#include "edapi.h"
#include "walls/model/contour_pickers.h"

namespace trlv {

namespace {

constexpr const char* kFirstPointPrompt = "\nSpecify path start point or [Select entity]:";
constexpr const char* kFirstProfilePrompt = "\nSelect the first profile or Enter for none:";
constexpr const char* kNextProfilePrompt = "\nSelect next profile or Enter to exit:";
constexpr const char* kBasePointPrompt =
    "\nCorresponding point of the profiles related to the path line:";
constexpr const char* kCatalogueFile = "LAYERC.DEF";
constexpr int kChordSegments = 0;
constexpr int kProfileColour = 8;

// The straight curves of a path by points, each pair put at the head of the list.
void curvesOfPoints(CRINGHIERE& railing) {
  // Points A, B, C give the curves B-C, A-B. The reversed order does no harm, since the blocks are
  // placed on each curve by itself, and each curve still runs along the path.
  for (const PointNode* p = railing.path.get(); p != nullptr && p->next != nullptr; p = p->next) {
    // Start in values 0 to 2, end in 3 to 5: the layout moveBy relies on when it shifts both
    // points of a line.
    const double values[6] = {p->point.x,       p->point.y,       p->point.z,
                              p->next->point.x, p->next->point.y, p->next->point.z};
    railing.curves.reset(newCurveNode(values, nullptr, kCurveLine, railing.curves.release()));
  }
}

// Both ways must leave path and curves filled: the sweep follows the path, while the blocks follow
// the curves. Picked entities fill both at once; typed points fill only the path, so their curves
// are built here.
bool askPath(CRINGHIERE& railing) {
  const int status = inputPathPoints("Select", kFirstPointPrompt, railing.path);
  if (status == RTKWORD) {
    double approximation = 0.0;
    getSetupReal(var::kArcsApproximation, approximation);
    return railing.selectPathEntities(approximation) == 0;
  }
  if (status != RTNORM) return false;
  curvesOfPoints(railing);
  return true;
}

// The profiles until Enter, each drawn as it comes; false on cancel.
bool askProfiles(CRINGHIERE& railing) {
  for (;;) {
    int ok = 0;
    PointList profile(selectContourEntities(ok,
                             railing.profiles.empty() ? kFirstProfilePrompt : kNextProfilePrompt,
                             kChordSegments, false));
    // ok at 0 is a cancel and ends the command, while an empty profile with ok set is Enter and
    // ends only the asking; the two tests must stay in this order.
    if (ok == 0) return false;
    if (!profile) return true;
    // Gives every profile the same turning sense before the sweep, however its contour was drawn.
    profile.reset(orientPolygon(kOrientCounterClockwise, profile.release(), nullptr));
    drawPolygon(profile.get(), kProfileColour);
    railing.profiles.insert(railing.profiles.begin(), std::move(profile));
  }
}

// Path and curves must be moved by the same base, or the swept profiles and the placed blocks
// would part. The block is then drawn about the origin, and its insertion at the base brings it
// back into place.
void moveBy(CRINGHIERE& railing, const Point3& base) {
  movePathToOrigin(railing.path.get(), base);
  for (CurveNode* c = railing.curves.get(); c != nullptr; c = c->next) {
    // Values 3 to 5 of an arc are its radius and its two angles, which a shift must leave alone.
    const int moved = c->kind == kCurveLine ? 2 : 1;  // an arc moves only its centre
    for (int k = 0; k < moved; ++k) {
      c->values[3 * k] -= base.x;
      c->values[3 * k + 1] -= base.y;
      c->values[3 * k + 2] -= base.z;
    }
  }
}

// A new anonymous block open for write; null when the drawing refused it.
AcDbBlockTableRecord* newRailingBlock(AcDbObjectId& id) {
  AcDbBlockTable* table = nullptr;
  if (acdbHostApplicationServices()->workingDatabase()->getBlockTable(table, AcDb::kForWrite) !=
      Acad::eOk) {
    return nullptr;
  }
  auto* record = new AcDbBlockTableRecord();
  // The name *U asks the database for an anonymous block; it completes the name with a number of
  // its own when the record is added.
  record->setName("*U");
  const Acad::ErrorStatus es = table->add(id, record);
  table->close();
  // A record the table refused still belongs to this code and is deleted. One that was added is
  // returned open, and the caller has to close it.
  if (es != Acad::eOk) {
    delete record;
    return nullptr;
  }
  return record;
}

// Fills the railing's block; false when something was not made (the block then stays
// unreferenced).
bool fillRailingBlock(CRINGHIERE& railing, AcDbObjectId& blockId) {
  railing.block = newRailingBlock(blockId);
  if (railing.block == nullptr) return false;
  // A railing without a found block counts as made so far, since profiles alone are enough.
  bool made = !railing.blockFound || railing.PlaceRailingBlocks();
  for (const PointList& profile : railing.profiles) {
    // The sweep stands left of the && so that it runs even after an earlier failure; swapped
    // round, the first failure would skip all later profiles.
    made = railing.sweepRailingProfile(profile.get()) && made;
  }
  // The pointer is cleared together with the close, because a closed record must no longer be
  // written through it.
  railing.block->close();
  railing.block = nullptr;
  return made;
}

void insertRailing(CRINGHIERE& railing, AcDbObjectId blockId, Point3 at,
                   const PXR_LAYERC& catalogue) {
  auto* insert = new AcDbBlockReference(AcGePoint3d(at.x, at.y, at.z), blockId);
  AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
  // Has to come before setLayer, as the defaults include the current layer and would overwrite the
  // floor layer. A railing not related to the floor keeps these defaults.
  insert->setDatabaseDefaults(db);
  if (railing.relatedToFloor) {
    double elevation = 0.0;
    getSetupReal(var::kCurrentFloor, elevation);
    // The floor's elevation replaces the z of the path's first point; x and y stay.
    insert->setPosition(AcGePoint3d(at.x, at.y, elevation));
    // A copy, so that the floor's layer name goes to the insert only and railing.layer keeps the
    // name the faces were given.
    std::string floorLayer = railing.layer;
    makeCatalogueLayer(floorLayer, catalogue, true, elevation, true, nullptr);
    insert->setLayer(floorLayer.c_str());
  }
  AcDbBlockTableRecord* space = nullptr;
  if (acdbOpenObject(space, db->modelSpaceId(), AcDb::kForWrite) != Acad::eOk) {
    delete insert;
    return;
  }
  // The insert changes owner only when the append succeeds, so each way out of this function
  // either closes or deletes it, and the space is closed in both cases.
  if (space->appendAcDbEntity(insert) == Acad::eOk) {
    insert->close();
  } else {
    delete insert;
  }
  space->close();
}

}  // namespace

void cmd_GENRFR() {
  if (!showRailingSettings()) return;
  // Constructed after the settings dialog has returned, because the constructor reads the
  // railing's values from the drawing variables at that moment.
  CRINGHIERE railing;
  if (!askPath(railing)) return;
  if (!preparePath(railing.path, railing.closed)) return;
  {
    TemporaryVectors vectors;
    drawPath(railing.path.get(), railing.closed);
    if (!askProfiles(railing)) return;
  }
  railing.findPlacedBlock();
  // Only the profile sweep uses the base point, so a railing of blocks alone is not asked for it.
  // With neither a profile nor a found block there is nothing to build, and the command ends
  // before the drawing gets a new block.
  if (!railing.profiles.empty()) {
    if (!askBasePoint(kBasePointPrompt, railing.basePoint)) return;
  } else if (!railing.blockFound) {
    return;
  }
  // Copied before moveBy, which shifts this very point; the copy is both the amount of the shift
  // and the place of the insert.
  const Point3 insertion = railing.path->point;
  moveBy(railing, insertion);
  PXR_LAYERC catalogue;
  catalogue.load(kCatalogueFile);
  // Runs before the block is filled because railing.layer goes in as the catalogue key and comes
  // out as the layer name, which the faces then take.
  makeCatalogueLayer(railing.layer, catalogue, false, 0.0, true, nullptr);
  AcDbObjectId blockId;
  if (!fillRailingBlock(railing, blockId)) return;
  insertRailing(railing, blockId, insertion, catalogue);
}

}  // namespace trlv
