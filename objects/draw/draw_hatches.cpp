// The hatches of a finished object block: each waiting hatch built in the plane of its
// boundary and appended to the block.
#include <memory>
#include <vector>

#include "adsapi.h"
#include "core/geometry/points.h"
#include "core/geometry/polygon_area.h"
#include "core/geometry/polygon_frames.h"
#include "core/geometry/sysvar_helpers.h"
#include "core/geometry/working_database.h"
#include "dbapi.h"
#include "edapi.h"
#include "objects/draw/draw_block.h"

namespace trlv {
namespace {

// Builds the queued hatches into an existing block found by name. Each boundary is brought into
// the flat coordinates of its own plane, the hatch is evaluated there, and the result is moved
// back into space before it is appended. A hatch that fails along the way is dropped without
// stopping the others.
constexpr double kShortestEdge = 1.1920928955078125e-7;  // the first edge must not vanish

void ensureLayer(const std::string& name) {
  ResbufPtr entry(acdbTblSearch("LAYER", name.c_str(), 0));
  if (entry != nullptr) return;
  // Both variables are held at 0 only for the command and return to their former values when the
  // scope ends.
  ScopedIntSysVar regen("REGENMODE", 0);
  ScopedIntSysVar echo("CMDECHO", 0);
  acedCommand(RTSTR, "_-LAYER", RTSTR, "_N", RTSTR, name.c_str(), RTSTR, "", 0);
}

AcDbHatch::HatchPatternType patternType(const std::string& pattern) {
  char found[1024];
  // For a pattern ABC the search is for ABC.pat; if no such file is found, the name is taken as
  // one of the host's predefined patterns.
  std::string file = pattern + ".pat";
  return acedFindFile(file.c_str(), found, sizeof found) == RTNORM ? AcDbHatch::kCustomDefined
                                                                    : AcDbHatch::kPreDefined;
}

bool appendToBlock(const char* blockName, AcDbHatch* hatch) {
  AcDbDatabase* db = workingDatabase();
  AcDbBlockTable* table = nullptr;
  if (db == nullptr || db->getBlockTable(table, AcDb::kForRead) != Acad::eOk) return false;
  AcDbBlockTableRecord* record = nullptr;
  Acad::ErrorStatus es = table->getAt(blockName, record, AcDb::kForWrite);
  // Closed before the status is tested, so the table is not left open when the block is missing.
  table->close();
  if (es != Acad::eOk) return false;
  bool added = record->appendAcDbEntity(hatch) == Acad::eOk;
  record->close();
  // After a successful append the database owns the hatch, so it is closed, not deleted. On
  // failure it still belongs to the caller.
  if (added) hatch->close();
  return added;
}

void buildHatch(const HatchPrimitive& node, const char* blockName) {
  PointNode* first = node.boundary.get();
  double a = 0.0, b = 0.0, c = 0.0, d = 0.0;
  // The first edge fixes the direction of the plane's axes, so it needs two points that are
  // measurably apart.
  if (first == nullptr || first->next == nullptr || !polygonPlane(first, a, b, c, d) ||
      distance3d(first->point, first->next->point) < kShortestEdge) {
    return;
  }
  AcGeMatrix3d plane;
  if (!edgeCoordSystem(first, plane, a, b, c)) return;
  AcGeMatrix3d toPlane = plane.inverse();
  auto hatch = std::make_unique<AcDbHatch>();
  hatch->setPatternScale(node.scale);
  hatch->setPatternAngle(node.angle);
  hatch->setHatchStyle(AcDbHatch::kNormal);
  hatch->setLayer(node.layer.c_str());
  hatch->setAssociative(false);
  hatch->setPattern(patternType(node.pattern), node.pattern.c_str());
  std::vector<AcGePoint2d> loop;
  for (const PointNode* p = first; p != nullptr; p = p->next) {
    AcGePoint3d local(p->point.x, p->point.y, p->point.z);
    local.transformBy(toPlane);
    // In plane coordinates the boundary lies at z 0, so z can be dropped.
    loop.emplace_back(local.x, local.y);
  }
  // The loop is closed by repeating its first point: a square of 4 vertices becomes 5 points.
  loop.push_back(loop.front());
  hatch->appendLoop(AcDbHatch::kExternal, loop, {});
  if (hatch->evaluateHatch() != Acad::eOk) {
    acutPrintf("\nHatch is too tight, use a bigger scale factor");
    return;
  }
  hatch->transformBy(plane);
  // Ownership is given up only once the block has the hatch; otherwise the unique_ptr deletes it.
  if (appendToBlock(blockName, hatch.get())) hatch.release();
}

}  // namespace

void buildBlockHatches(const ObjectContext& context, const char* blockName) {
  // All layers are made before the first hatch, because setLayer needs a layer that exists.
  for (const HatchPrimitive& node : context.hatches) ensureLayer(node.layer);
  for (const HatchPrimitive& node : context.hatches) buildHatch(node, blockName);
}

}  // namespace trlv
