// A railing along its path.
#include "coverings/fullonly/railing.h"

#include "core/records/setup_record.h"
#include "coverings/fullonly/railing_blocks.h"
#include "coverings/profiles/path_entities.h"
#include "coverings/profiles/profile_prompts.h"
#include "coverings/profiles/profile_sweep.h"
#include "coverings/profiles/profile_variables.h"
#include "dbentities.h"

namespace trlv {

namespace {

constexpr int kInvisibleBits = 4;

// The faces of a railing as face objects of its block, on the profiles' layer.
class BlockFaces : public FaceSink {
 public:
  // The layer name is kept by reference, so the string must outlive the sink; sweepRailingProfile
  // passes the railing's own member, which does.
  BlockFaces(AcDbBlockTableRecord* block, const std::string& layer)
      : m_block(block), m_layer(layer) {}
  // Bit i of invisibleEdges hides edge i, the one that starts at corner i: a value of 5 hides
  // edges 0 and 2 and leaves 1 and 3 visible. False tells the sweep that the face was not added.
  bool face(const Point3 corners[4], int invisibleEdges) override {
    AcGePoint3d c[4];
    for (int i = 0; i < 4; ++i) c[i] = AcGePoint3d(corners[i].x, corners[i].y, corners[i].z);
    auto* face = new AcDbFace(c[0], c[1], c[2], c[3]);
    for (std::uint16_t i = 0; i < kInvisibleBits; ++i) {
      face->setEdgeVisibilityAt(i, (invisibleEdges & (1 << i)) == 0);
    }
    face->setLayer(m_layer.c_str());
    // Colour 256 is ByLayer, so the faces follow the colour of their layer.
    face->setColorIndex(256);
    // Until the append succeeds the face belongs to this code and must be deleted; afterwards the
    // database owns it and it may only be closed.
    if (m_block->appendAcDbEntity(face) != Acad::eOk) {
      delete face;
      return false;
    }
    face->close();
    return true;
  }

 private:
  AcDbBlockTableRecord* m_block;
  const std::string& m_layer;
};

}  // namespace

CRINGHIERE::CRINGHIERE() {
  getSetupText(var::kRailingLayer, layer);
  getSetupText(var::kRailingBlock, blockName);
  getSetupReal(var::kRailingPitch, pitch);
  getSetupReal(var::kRailingEndDistance, endDistance);
  int onFloor = 0;
  getSetupInt(var::kRailingOnFloor, onFloor);
  relatedToFloor = onFloor != 0;
}

int CRINGHIERE::selectPathEntities(double arcsApproximation) {
  // The qualifier is needed: inside the class the plain name finds this method, not the free
  // function. Every status but RTNORM is reported as RTCAN.
  return trlv::selectPathEntities(arcsApproximation, path, &curves) == RTNORM ? 0 : RTCAN;
}

// The id is cleared first and again when the lookup fails, so an earlier block never lingers and
// blockFound agrees with the id. It has to run before PlaceRailingBlocks, which uses the id
// unchecked.
void CRINGHIERE::findPlacedBlock() {
  placedBlockId = AcDbObjectId();
  AcDbBlockTable* table = nullptr;
  AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
  if (!blockName.empty() && db->getBlockTable(table, AcDb::kForRead) == Acad::eOk) {
    if (table->getAt(blockName.c_str(), placedBlockId) != Acad::eOk) placedBlockId = AcDbObjectId();
    table->close();
  }
  blockFound = !placedBlockId.isNull();
}

// A refused insert is deleted and the loop goes on, so the other blocks are still placed and only
// the result records the loss. The pitch must be above 0, as railingPlacements divides by it.
bool CRINGHIERE::PlaceRailingBlocks() {
  bool made = true;
  for (const RailingPlacement& p : railingPlacements(curves.get(), pitch, endDistance)) {
    auto* insert = new AcDbBlockReference(p.at, placedBlockId);
    insert->setRotation(p.rotation);
    if (block->appendAcDbEntity(insert) != Acad::eOk) {
      delete insert;
      made = false;
      continue;
    }
    insert->close();
  }
  return made;
}

bool CRINGHIERE::sweepRailingProfile(const PointNode* profile) {
  // The base point is applied to a copy, which leaves the caller's profile as it was picked.
  PointList placed(copyPointList(profile));
  placeAtBase(placed, basePoint);
  SectionRules rules;
  rules.verticalAxis = true;
  rules.verticalEnds = true;
  BlockFaces faces(block, layer);
  return sweepAlongPath(path.get(), closed, placed.get(), rules, faces);
}

}  // namespace trlv
