// Roof pitches as coverings.
#include "coverings/roofs/roof_pitches.h"

#include <cmath>
#include <numbers>
#include <string>

#include "core/geometry/bridge_holes.h"
#include "core/geometry/resbuf_chain.h"
#include "core/geometry/working_database.h"
#include "core/records/scale_table.h"
#include "core/records/setup_record.h"
#include "coverings/model/covering_settings.h"
#include "utilities/hatch/hatch_engine.h"

namespace trlv {

namespace {

// Turns the faces of a roof into INSERTs in two passes over the same list: the first makes a block
// per face, the second inserts it and may hatch it. The passes are tied by index, so blocks[i] has
// to belong to faces[i]. The one CFALDA carries the settings through both, while its contour is
// replaced for each face.
constexpr int kRoofHatchScaleValue = 8;

struct PitchBlock {
  std::string name;
  ResbufPtr data;
};

ContourNode* faceContour(const RoofFace& face) {
  PointNode* points = nullptr;
  for (const Point3& p : face) appendPoint(&points, p, kEdgeStraight, 0, 0);
  return newContour(points);
}

// The previous contour is freed before the pointer is overwritten; the new one stays with the roof
// until the next face replaces it.
void setOnlyContour(CFALDA& roof, const RoofFace& face) {
  freeContours(roof.contours);
  roof.contours = faceContour(face);
}

// The anonymous blocks of a roof that was broken off: none of them is referenced yet.
void eraseBlocks(const std::vector<PitchBlock>& blocks) {
  AcDbBlockTable* table = nullptr;
  if (workingDatabase()->getBlockTable(table, AcDb::kForRead) != Acad::eOk) return;
  for (const PitchBlock& b : blocks) {
    AcDbBlockTableRecord* record = nullptr;
    if (table->getAt(b.name.c_str(), record, AcDb::kForWrite) != Acad::eOk) continue;
    record->erase();
    record->close();
  }
  table->close();
}

// Moves the block's data to the end of the INSERT list, so a PitchBlock can be inserted only once.
bool insertPitch(const CFALDA& roof, PitchBlock& block) {
  ResbufChain insert;
  insert.text(RTDXF0, "INSERT").text(2, block.name.c_str()).text(8, roof.layerPrefix.c_str());
  insert.point(10, Point3{}).real(50, 0.0).append(std::move(block.data));
  ResbufPtr list = insert.release();
  return acdbEntMake(list.get()) == RTNORM;
}

}  // namespace

void setRoofTemplate(CFALDA& roof) {
  roof.edgeKey = kKeyNone;
  freeContours(roof.contours);
  roof.contours = nullptr;
  roof.hatchKind = 0;
  roof.hatchPattern = setupText(var::kRoofPattern);
  roof.layerPrefix = setupText(var::kRoofLayer);
  roof.thickness = setupNumber(var::kRoofThickness);
  roof.hatchAngle = setupNumber(var::kRoofHatchAngle);
  roof.hatchScale = getScaleValue(kRoofHatchScaleValue);
  // The setting is in percent, the template in degrees: 100 percent gives atan(1), which is 45
  // degrees.
  roof.slope = std::atan(setupNumber(var::kSlopePercent) / 100.0) * 180.0 / std::numbers::pi;
  roof.representation2d = setupOn(var::kLines2d);
}

bool makeRoofPitches(CFALDA& roof, const std::vector<RoofFace>& faces, bool hatch) {
  roof.makeLayerNames();
  std::vector<PitchBlock> blocks;
  for (const RoofFace& face : faces) {
    setOnlyContour(roof, face);
    PitchBlock block;
    block.data = roof.makeBlock(block.name, bridgeHoles(roof.contours), 0.0);
    if (!block.data) {
      // The failed face is not in the list yet, so this erases the blocks of the faces before it.
      eraseBlocks(blocks);
      return false;
    }
    blocks.push_back(std::move(block));
  }
  const double offset = roof.verticalThickness();
  for (std::size_t i = 0; i < faces.size(); ++i) {
    // A pitch that fails here goes without its hatch too, but the remaining pitches are still
    // inserted and the result stays true.
    if (!insertPitch(roof, blocks[i])) continue;  // the host said why
    if (!hatch) continue;
    // The loop is built anew from the face, because roof.contours holds only the last face by now.
    ContourList loops(faceContour(faces[i]));
    createHatch3D(loops.get(), roof.layerPrefix.c_str(), &roof.hatchAngle, &roof.hatchScale, &offset,
                  roof.hatchPattern.c_str(), kHatchRoofPitch);
  }
  return true;
}

}  // namespace trlv
